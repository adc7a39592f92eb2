// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/mainwindow.h"

#include "model/form1.h"
#include "ui/handlers.h"
#include "ui/qt/adapters.h"
#include "ui/qt/appicon.h"
#include "ui/qt/fonts.h"
#include "ui/qt/graphwidget.h"
#include "ui/qt/spinbutton.h"
#include "ui/qt/spokenplot.h"
#include "ui/qt/windowplacement.h"
#include "ui_mainwindow.h"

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

using handlers::Press;

// Calls handler with the press, up or down, that the spin button gives.
template <class Handler>
void onPress(SpinButton* spin, QObject* context, Handler handler)
{
    QObject::connect(spin, &SpinButton::upPressed, context, [handler] { handler(Press::Up); });
    QObject::connect(spin, &SpinButton::downPressed, context, [handler] { handler(Press::Down); });
}

}  // namespace

QString MainWindow::arrayName(const QString& name, int index)
{
    const bool endsInDigit = !name.isEmpty() && name.back().isDigit();
    return name + (endsInDigit ? QStringLiteral("_") : QString()) + QString::number(index);
}

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, WindowFlags),
      ui_(std::make_unique<Ui::MainWindow>()),
      state_(std::make_unique<Form1>())
{
    fonts::installSubstitutions();
    ui_->setupUi(this);
    fonts::finishFormFonts(*this);
    setWindowIcon(appIcon());

    connectCoefficients();
    connectDomain();
    connectExtremes();
    connectGeneralSettings();
    connectSpeech();
    // The focus starts on the plot, the first of the tab stops.
    ui_->Graph->setFocus();

    handlers::formLoad(*state_);
}

MainWindow::~MainWindow()
{
    // The controls go first, while the state record and the adapters their
    // connections reach still exist.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

GraphWidget* MainWindow::graph() const { return ui_->Graph; }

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

// Frame1: the six coefficient boxes with their spin buttons, the step of the
// spins and the initialise button.
void MainWindow::connectCoefficients()
{
    Form1& form = *state_;
    const std::array Value{ui_->Value0, ui_->Value1, ui_->Value2,
                           ui_->Value3, ui_->Value4, ui_->Value5};
    const std::array Spin1{ui_->Spin1_0, ui_->Spin1_1, ui_->Spin1_2,
                           ui_->Spin1_3, ui_->Spin1_4, ui_->Spin1_5};
    for (int i = 0; i < int(Value.size()); ++i) {
        form.controls.Value[i] = adapt(Value[i]);
        connect(Value[i], &LineEdit::keyDown, this,
                [&form, i](std::int16_t key) { handlers::valueKeyDown(form, i, key); });
        onPress(Spin1[i], this, [&form, i](Press press) { handlers::spin1Press(form, i, press); });
    }
    form.controls.intervalText = adapt(ui_->intervalText);
    connect(ui_->valueInitButton, &QPushButton::clicked, this,
            [&form] { handlers::valueInitButtonClick(form); });
}

// Frame2: the domain's ends with their spin buttons, its shift and its step,
// whether it is in force and whether it is shown.
void MainWindow::connectDomain()
{
    Form1& form = *state_;
    const std::array rangeText{ui_->rangeText0, ui_->rangeText1};
    const std::array spin2{ui_->spin2_0, ui_->spin2_1};
    for (int i = 0; i < int(rangeText.size()); ++i) {
        form.controls.rangeText[i] = adapt(rangeText[i]);
        connect(rangeText[i], &LineEdit::keyDown, this,
                [&form, i](std::int16_t key) { handlers::rangeTextKeyDown(form, i, key); });
        onPress(spin2[i], this, [&form, i](Press press) { handlers::spin2Press(form, i, press); });
    }
    onPress(ui_->rangeMoveSpin, this,
            [&form](Press press) { handlers::rangeMoveSpinPress(form, press); });
    form.controls.intervalText2 = adapt(ui_->intervalText2);
    form.controls.rangeEnableCheck = adapt(ui_->rangeEnableCheck);
    connect(ui_->rangeEnableCheck, &QCheckBox::clicked, this,
            [&form] { handlers::rangeEnableCheckClick(form); });
    form.controls.dispRangeCheck = adapt(ui_->dispRangeCheck0);
}

// Frame4: showing the maximum and the minimum, and keeping their trails.
void MainWindow::connectExtremes()
{
    Form1& form = *state_;
    const std::array maxMinCheck{ui_->maxMinCheck0, ui_->maxMinCheck1};
    const std::array remainMaxMinCheck{ui_->remainMaxMinCheck0, ui_->remainMaxMinCheck1};
    for (int i = 0; i < int(maxMinCheck.size()); ++i) {
        form.controls.maxMinCheck[i] = adapt(maxMinCheck[i]);
        form.controls.remainMaxMinCheck[i] = adapt(remainMaxMinCheck[i]);
        connect(maxMinCheck[i], &QCheckBox::clicked, this,
                [&form, i] { handlers::maxMinCheckClick(form, i); });
        connect(remainMaxMinCheck[i], &QCheckBox::clicked, this,
                [&form, i] { handlers::remainMaxMinCheckClick(form, i); });
    }
}

// Frame3 and the window itself: keeping earlier curves, the density, the
// drawing surface, the two buttons below the frames and the program's end.
void MainWindow::connectGeneralSettings()
{
    Form1& form = *state_;
    form.controls.remainOldCheck = adapt(ui_->remainOldCheck);
    connect(ui_->remainOldCheck, &QCheckBox::clicked, this,
            [&form] { handlers::remainOldCheckClick(form); });
    slider_ = std::make_unique<SliderAdapter>(ui_->densityBar);
    form.controls.densityBar = slider_.get();
    form.controls.Graph = &ui_->Graph->surface();
    connect(ui_->ClearButton, &QPushButton::clicked, this,
            [&form] { handlers::clearButtonClick(form); });
    connect(ui_->ExitButton, &QPushButton::clicked, this,
            [&form] { handlers::exitButtonClick(form); });
    programEnd_ = std::make_unique<WindowProgramEnd>(this);
    form.controls.program = programEnd_.get();
}

// The plot and the controls that move it, told to a screen reader: each spin
// button's value is the box it steps (the shift's, the left end), and every
// box and spin button carries where the curve lies.
void MainWindow::connectSpeech()
{
    const std::pair<SpinButton*, QLineEdit*> steps[] = {
        {ui_->Spin1_0, ui_->Value0},          {ui_->Spin1_1, ui_->Value1},
        {ui_->Spin1_2, ui_->Value2},          {ui_->Spin1_3, ui_->Value3},
        {ui_->Spin1_4, ui_->Value4},          {ui_->Spin1_5, ui_->Value5},
        {ui_->spin2_0, ui_->rangeText0},      {ui_->spin2_1, ui_->rangeText1},
        {ui_->rangeMoveSpin, ui_->rangeText0}};
    QList<QWidget*> controls;
    for (const auto& [spin, box] : steps) {
        spin->setSteppedBox(box);
        if (!controls.contains(box))
            controls << box;
        controls << spin;
    }
    new SpokenPlot(*state_, ui_->Graph, controls, this);
}
