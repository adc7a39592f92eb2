// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/mainwindow.h"

#include "model/windowstate.h"
#include "plot/plotstate.h"
#include "ui/handlers.h"
#include "ui/stepsound.h"
#include "ui/qt/adapters.h"
#include "ui/qt/appicon.h"
#include "ui/qt/enterlineedit.h"
#include "ui/qt/fonts.h"
#include "ui/qt/graphwidget.h"
#include "ui/qt/imposedstates.h"
#include "ui/qt/reachablelayout.h"
#include "ui/qt/spinbutton.h"
#include "ui/qt/spokenplot.h"
#include "ui/qt/tactilesave.h"
#include "ui/qt/tracekeys.h"
#include "ui/qt/windowplacement.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <array>

namespace {

// A fixed window: a title bar with the close box only.
constexpr Qt::WindowFlags WindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                        | Qt::WindowCloseButtonHint;

using handlers::Direction;

// Calls handler with the press, up or down, that the spin button gives.
template <class Handler>
void onPress(SpinButton* spin, QObject* context, Handler handler)
{
    QObject::connect(spin, &SpinButton::upPressed, context, [handler] { handler(Direction::Up); });
    QObject::connect(spin, &SpinButton::downPressed, context,
                     [handler] { handler(Direction::Down); });
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, WindowFlags),
      ui_(std::make_unique<Ui::MainWindow>()),
      state_(std::make_unique<WindowState>()),
      plot_(std::make_unique<PlotState>())
{
    fonts::installSubstitutions();
    ui_->setupUi(this);
    fonts::finishFormFonts(*this);
    setWindowIcon(appIcon());
    keepWholeOnEveryDesktop();

    connectCoefficients();
    connectDomain();
    connectExtremes();
    connectGeneralSettings();
    connectSpeech();
    connectTrace();
    connectPlotKey();
    new TactileSave(*plot_, ui_->saveTactileAction, ui_->saveLargePrintAction, this);
    // The focus starts on the plot, the first of the tab stops.
    ui_->plot->setFocus();

    report(handlers::onStart(*state_, *plot_));
}

MainWindow::~MainWindow()
{
    // The controls go first, while the state and the adapters their
    // connections reach still exist.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Closing the window ends the program at once, whatever else is open.
    QCoreApplication::quit();
}

void MainWindow::setClientPosition(QPoint position)
{
    designedPosition_ = position;
    setGeometry(QRect(position, size()));
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        fitOnScreen();
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Under X11 the window manager tells the frame's size only once the
    // window is on the screen, before its first activation: the window is
    // fitted once more with the real frame, before the user can move it.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || refitted_)
        return;
    refitted_ = true;
    if (frameMargins() != fittedMargins_)
        fitOnScreen();
}

QMargins MainWindow::frameMargins() const
{
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

// Puts the window at its designed place, or as near to it as keeps the
// whole frame on the available area of the screen that holds that place.
void MainWindow::fitOnScreen()
{
    const QMargins frame = frameMargins();
    const QScreen* screen = QGuiApplication::screenAt(designedPosition_);
    if (!screen)
        screen = this->screen();
    const QRect designedFrame = QRect(designedPosition_, size()).marginsAdded(frame);
    const QPoint corner = placeInside(designedFrame, screen->availableGeometry());
    setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
    fittedMargins_ = frame;
}

// The window keeps its designed layout whole in what a desktop imposes: a
// maximised or full-screen state, a tile or a forced size.
void MainWindow::keepWholeOnEveryDesktop()
{
    new ImposedStates(this, ui_->designedLayout->size());
    new ReachableLayout(ui_->layoutArea);
}

// After each handler: the boxes it wrote are painted at once (the plot's
// surface repaints itself when a plot is finished), then its followers
// hear what it drew.
void MainWindow::report(PlotChange change)
{
    for (const auto& box : textBoxes_)
        box->showWritten();
    if (change != PlotChange::Unchanged)
        emit plotChanged(change);
}

// A step of the coefficients: reported, and, with 「変化を音で聞く」 ticked,
// heard as the vertex's old place and then its new one. The sound starts
// once the handler is done, outside the spin button's press.
void MainWindow::reportStep(const Coefficients& before, PlotChange change)
{
    report(change);
    if (change != PlotChange::NewCurve || !ui_->stepSoundAction->isChecked())
        return;
    const Score sound = stepSound(before, state_->coefficients);
    QMetaObject::invokeMethod(trace_, [trace = trace_, sound] { trace->playBeside(sound); },
                              Qt::QueuedConnection);
}

TextBox* MainWindow::adapt(QLineEdit* edit)
{
    textBoxes_.push_back(std::make_unique<LineEditTextBox>(edit));
    return textBoxes_.back().get();
}

CheckBox* MainWindow::adapt(QCheckBox* box)
{
    checkBoxes_.push_back(std::make_unique<CheckBoxAdapter>(box));
    return checkBoxes_.back().get();
}

// The coefficients' frame: the six coefficient boxes with their spin
// buttons, the step of the spins and the reset button.
void MainWindow::connectCoefficients()
{
    WindowState& state = *state_;
    PlotState& plot = *plot_;
    const std::array boxes{ui_->generalABox, ui_->generalBBox, ui_->generalCBox,
                           ui_->vertexABox,  ui_->vertexPBox,  ui_->vertexQBox};
    const std::array spins{ui_->generalASpin, ui_->generalBSpin, ui_->generalCSpin,
                           ui_->vertexASpin,  ui_->vertexPSpin,  ui_->vertexQSpin};
    for (int i = 0; i < int(boxes.size()); ++i) {
        state.controls.coefficientBoxes[i] = adapt(boxes[i]);
        connect(boxes[i], &EnterLineEdit::entered, this, [this, &state, &plot, i] {
            const Coefficients before = state.coefficients;
            reportStep(before, handlers::onCoefficientEntered(state, plot, i));
        });
        onPress(spins[i], this, [this, &state, &plot, i](Direction direction) {
            const Coefficients before = state.coefficients;
            reportStep(before, handlers::onCoefficientStep(state, plot, i, direction));
        });
    }
    state.controls.coefficientStepBox = adapt(ui_->coefficientStepBox);
    connect(ui_->resetCoefficientsButton, &QPushButton::clicked, this,
            [this, &state, &plot] { report(handlers::onResetCoefficients(state, plot)); });
}

// The domain's frame: its ends with their spin buttons, its shift and its
// step, whether it is in force and whether it is shown.
void MainWindow::connectDomain()
{
    WindowState& state = *state_;
    PlotState& plot = *plot_;
    const std::array ends{ui_->domainLeftBox, ui_->domainRightBox};
    const std::array spins{ui_->domainLeftSpin, ui_->domainRightSpin};
    for (int i = 0; i < int(ends.size()); ++i) {
        state.controls.domainEndBoxes[i] = adapt(ends[i]);
        connect(ends[i], &EnterLineEdit::entered, this,
                [this, &state, &plot] { report(handlers::onDomainEndEntered(state, plot)); });
        onPress(spins[i], this, [this, &state, &plot, i](Direction direction) {
            report(handlers::onDomainEndStep(state, plot, i, direction));
        });
    }
    onPress(ui_->domainShiftSpin, this, [this, &state, &plot](Direction direction) {
        report(handlers::onDomainShift(state, plot, direction));
    });
    state.controls.domainStepBox = adapt(ui_->domainStepBox);
    state.controls.domainInForceCheck = adapt(ui_->domainInForceCheck);
    connect(ui_->domainInForceCheck, &QCheckBox::clicked, this,
            [this, &state, &plot] { report(handlers::onDomainInForceToggled(state, plot)); });
    state.controls.showDomainCheck = adapt(ui_->showDomainCheck);
}

// The extremes' frame: showing the maximum and the minimum, and keeping
// their trails.
void MainWindow::connectExtremes()
{
    WindowState& state = *state_;
    PlotState& plot = *plot_;
    const std::array showChecks{ui_->showMaximumCheck, ui_->showMinimumCheck};
    const std::array keepChecks{ui_->keepMaximumCheck, ui_->keepMinimumCheck};
    for (int i : {index(ExtremeBox::Maximum), index(ExtremeBox::Minimum)}) {
        state.controls.showExtremeChecks[i] = adapt(showChecks[i]);
        state.controls.keepTrailChecks[i] = adapt(keepChecks[i]);
        connect(showChecks[i], &QCheckBox::clicked, this,
                [this, &state, &plot, i] { report(handlers::onShowExtremeToggled(state, plot, i)); });
        connect(keepChecks[i], &QCheckBox::clicked, this,
                [this, &state, &plot] { report(handlers::onKeepTrailToggled(state, plot)); });
    }
}

// The general settings' frame and the window itself: keeping earlier
// curves, the density, the plot, the two buttons below the frames and the
// program's end.
void MainWindow::connectGeneralSettings()
{
    WindowState& state = *state_;
    PlotState& plot = *plot_;
    state.controls.keepCurvesCheck = adapt(ui_->keepCurvesCheck);
    connect(ui_->keepCurvesCheck, &QCheckBox::clicked, this,
            [this, &state, &plot] { report(handlers::onKeepCurvesToggled(state, plot)); });
    slider_ = std::make_unique<SliderAdapter>(ui_->densitySlider);
    state.controls.densitySlider = slider_.get();
    plot.surface = &ui_->plot->surface();
    connect(ui_->clearButton, &QPushButton::clicked, this,
            [this, &state, &plot] { report(handlers::onClear(state, plot)); });
    connect(ui_->exitButton, &QPushButton::clicked, this, [&state] { handlers::onExit(state); });
    programEnd_ = std::make_unique<WindowProgramEnd>(this);
    state.controls.programEnd = programEnd_.get();
}

// The plot and the controls that move it, told to a screen reader: each spin
// button's value is the box it steps (the shift's, the left end), and the
// boxes and spin buttons carry where the curve lies, once for each change.
void MainWindow::connectSpeech()
{
    const std::pair<SpinButton*, QLineEdit*> steps[] = {
        {ui_->generalASpin, ui_->generalABox},     {ui_->generalBSpin, ui_->generalBBox},
        {ui_->generalCSpin, ui_->generalCBox},     {ui_->vertexASpin, ui_->vertexABox},
        {ui_->vertexPSpin, ui_->vertexPBox},       {ui_->vertexQSpin, ui_->vertexQBox},
        {ui_->domainLeftSpin, ui_->domainLeftBox}, {ui_->domainRightSpin, ui_->domainRightBox},
        {ui_->domainShiftSpin, ui_->domainLeftBox}};
    QList<QWidget*> controls;
    for (const auto& [spin, box] : steps) {
        spin->setSteppedBox(box);
        if (!controls.contains(box))
            controls << box;
        controls << spin;
    }
    auto* spoken = new SpokenPlot(plot_->record, ui_->plot, controls, this);
    connect(this, &MainWindow::plotChanged, spoken, &SpokenPlot::update);
}

// The audio trace on the plot, which starts over at each change of it.
void MainWindow::connectTrace()
{
    trace_ = new TraceKeys(*plot_, ui_->plot, ui_->listenAction, this);
    connect(this, &MainWindow::plotChanged, trace_, &TraceKeys::plotted);
}

// F6, the form's key for moving between the window's panes, takes the focus
// to the plot, where a screen reader reads the plot's whole description, and
// on the plot back to the control that had the focus before it. Nothing had
// it at start: F6 then goes on as Tab does. A box comes back with its text
// selected, as Tab leaves it, which is how a screen reader speaks its value.
// A key of its own, it leaves the focus order and every control's keys alone.
void MainWindow::connectPlotKey()
{
    GraphWidget* plot = ui_->plot;
    connect(qApp, &QApplication::focusChanged, this, [this, plot](QWidget* old, QWidget* now) {
        if (now == plot && old && old != plot && isAncestorOf(old))
            beforePlot_ = old;
    });
    connect(ui_->plotFocusAction, &QAction::triggered, this, [this, plot] {
        if (!plot->hasFocus())
            plot->setFocus(Qt::ShortcutFocusReason);
        else if (beforePlot_)
            beforePlot_->setFocus(Qt::ShortcutFocusReason);
        else
            focusNextChild();
    });
}
