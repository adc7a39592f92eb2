// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/mainwindow.h"

#include "model/form1.h"
#include "surface/frame.h"
#include "ui/handlers.h"
#include "ui/qt/appicon.h"
#include "ui/qt/adapters.h"
#include "ui/qt/fonts.h"
#include "ui/qt/graphwidget.h"
#include "ui/qt/spinbutton.h"
#include "ui/startvalues.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <utility>

namespace {

const QString Caption = QStringLiteral("２次関数のグラフ");

// Layout positions and sizes are twips; a device-independent pixel is 15 of
// them, so the window keeps its proportions at any device pixel ratio.
constexpr int px(int twips) { return twips / MainWindow::TwipsPerPixel; }
QRect twips(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// The drawing area of Graph: its layout size less the sunken border.
constexpr int GraphWidthTwips = 7605;
constexpr int GraphHeightTwips = 7575;

template <class W, class... Args>
W* make(QWidget* parent, const QString& name, QRect geometry, Args&&... args)
{
    auto* widget = new W(std::forward<Args>(args)..., parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QLabel* label(QWidget* parent, const QString& name, QRect geometry, const QString& text,
              const QFont* font = nullptr)
{
    auto* l = make<QLabel>(parent, name, geometry, text);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    if (font)
        l->setFont(*font);
    return l;
}

// The box is made empty and given its font before its text: a line edit
// made with a text lays that text out at once in the application's default
// font, before it takes the font it inherits, which would cost a font of its
// own and a second layout for nothing.
LineEdit* textBox(QWidget* parent, const QString& name, QRect geometry, const char* text,
                  const QFont* font = nullptr)
{
    auto* box = make<LineEdit>(parent, name, geometry);
    if (font)
        box->setFont(*font);
    box->setText(QString::fromUtf8(text));
    return box;
}

void setTextBlack(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, Qt::black);
    widget->setPalette(palette);
}

SpinButton* spin(QWidget* parent, const QString& name, QRect geometry, Qt::Orientation orientation,
                 SpinButton::Scheme scheme)
{
    return make<SpinButton>(parent, name, geometry, orientation, scheme);
}

void describe(QWidget* widget, const QString& name, const QString& description)
{
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

}  // namespace

QString MainWindow::arrayName(const QString& name, int index)
{
    const bool endsInDigit = !name.isEmpty() && name.back().isDigit();
    return name + (endsInDigit ? QStringLiteral("_") : QString()) + QString::number(index);
}

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent), state_(std::make_unique<Form1>())
{
    fonts::installSubstitutions();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Caption);
    setWindowIcon(appIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFont(fonts::windowFont());
    const QRect client = twips(345, 870, 12435, 7740);
    setGeometry(client);
    setFixedSize(client.size());

    buildControls();
    connectAdapters();
    wireEvents();
    setFocusOrder();
    describeControls();

    handlers::formLoad(*state_);
}

MainWindow::~MainWindow()
{
    // The controls go first, while the state record and the adapters their
    // connections reach still exist.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Closing the window ends the program at once, whatever else is open.
    QCoreApplication::quit();
}

void MainWindow::buildControls()
{
    const QFont f1 = fonts::f1();
    const QFont f2 = fonts::f2();
    const QFont f3 = fonts::f3();
    using Scheme = SpinButton::Scheme;

    Graph = new GraphWidget(QSize(px(GraphWidthTwips) - 2 * GraphWidget::BorderWidth,
                                  px(GraphHeightTwips) - 2 * GraphWidget::BorderWidth),
                            this);
    Graph->setObjectName(QStringLiteral("Graph"));
    Graph->setGeometry(twips(60, 60, GraphWidthTwips, GraphHeightTwips));

    Frame1 = make<QGroupBox>(this, QStringLiteral("Frame1"), twips(7830, 120, 4455, 1815),
                             QStringLiteral("係数の値"));
    Frame2 = make<QGroupBox>(this, QStringLiteral("Frame2"), twips(7830, 2070, 4455, 2265),
                             QStringLiteral("定義域・値域"));
    Frame4 = make<QGroupBox>(this, QStringLiteral("Frame4"), twips(7830, 4500, 4455, 945),
                             QStringLiteral("最大・最小値"));
    Frame3 = make<QGroupBox>(this, QStringLiteral("Frame3"), twips(7830, 5580, 4455, 1155),
                             QStringLiteral("一般設定"));
    Label11 = label(this, QStringLiteral("Label11"), twips(9600, 6900, 2655, 195),
                    QStringLiteral("Enterキーで値を反映します"));
    ClearButton = make<QPushButton>(this, QStringLiteral("ClearButton"),
                                    twips(9420, 7230, 1275, 315), QStringLiteral("画面消去"));
    ExitButton = make<QPushButton>(this, QStringLiteral("ExitButton"),
                                   twips(10920, 7230, 1275, 315), QStringLiteral("終了"));

    // Frame1: the two forms of the quadratic, each box followed by its spin
    // button, then the initialise button and the step of the six spins.
    const auto valueName = [](int i) { return arrayName(QStringLiteral("Value"), i); };
    const auto spin1Name = [](int i) { return arrayName(QStringLiteral("Spin1"), i); };
    QWidget* f = Frame1;
    label(f, QStringLiteral("Label1"), twips(180, 360, 435, 315), QStringLiteral("y ="), &f1);
    Value[0] = textBox(f, valueName(0), twips(600, 300, 555, 285), startvalues::Value[0], &f2);
    Spin1[0] = spin(f, spin1Name(0), twips(1170, 270, 225, 345), Qt::Vertical, Scheme::Coefficient);
    label(f, QStringLiteral("Label2"), twips(1440, 360, 555, 255),
                           QStringLiteral("x  +"), &f1);
    QLabel* label4 = label(f, QStringLiteral("Label4"), twips(1620, 240, 195, 255),
                           QStringLiteral("2"), &f3);
    Value[1] = textBox(f, valueName(1), twips(1980, 300, 555, 285), startvalues::Value[1], &f2);
    Spin1[1] = spin(f, spin1Name(1), twips(2550, 270, 225, 345), Qt::Vertical, Scheme::Coefficient);
    label(f, QStringLiteral("Label3"), twips(2820, 360, 495, 255), QStringLiteral("x +"), &f1);
    Value[2] = textBox(f, valueName(2), twips(3300, 300, 555, 285), startvalues::Value[2], &f2);
    Spin1[2] = spin(f, spin1Name(2), twips(3870, 270, 225, 345), Qt::Vertical, Scheme::Coefficient);

    const auto label5Name = [](int i) { return arrayName(QStringLiteral("Label5"), i); };
    label(f, label5Name(0), twips(180, 870, 435, 315), QStringLiteral("y ="), &f1);
    Value[3] = textBox(f, valueName(3), twips(600, 810, 555, 285), startvalues::Value[3], &f2);
    Spin1[3] = spin(f, spin1Name(3), twips(1170, 780, 225, 345), Qt::Vertical, Scheme::Coefficient);
    label(f, label5Name(1), twips(1440, 870, 675, 315), QStringLiteral("( x-"), &f1);
    Value[4] = textBox(f, valueName(4), twips(2040, 810, 555, 285), startvalues::Value[4], &f2);
    Spin1[4] = spin(f, spin1Name(4), twips(2610, 780, 225, 345), Qt::Vertical, Scheme::Coefficient);
    label(f, label5Name(2), twips(2880, 870, 555, 315), QStringLiteral(")  +"), &f1);
    QLabel* label6 = label(f, QStringLiteral("Label6"), twips(3000, 750, 195, 255),
                           QStringLiteral("2"), &f3);
    Value[5] = textBox(f, valueName(5), twips(3480, 810, 555, 285), startvalues::Value[5], &f2);
    Spin1[5] = spin(f, spin1Name(5), twips(4050, 780, 225, 345), Qt::Vertical, Scheme::Coefficient);
    setTextBlack(Value[0]);
    setTextBlack(Value[5]);
    // The exponents sit in the gaps of the labels they overlap; labels paint
    // no background, so raising them keeps both legible.
    label4->raise();
    label6->raise();

    valueInitButton = make<QPushButton>(f, QStringLiteral("valueInitButton"),
                                        twips(330, 1350, 915, 285), QStringLiteral("初期化"));
    label(f, QStringLiteral("Label7"), twips(1800, 1410, 1515, 195),
          QStringLiteral("スピンボタン増減幅"));
    intervalText = textBox(f, QStringLiteral("intervalText"), twips(3330, 1350, 885, 285),
                           startvalues::intervalText);

    // Frame2: the domain [x0, x1], its shift and its display.
    f = Frame2;
    rangeEnableCheck = make<GreyableCheckBox>(f, QStringLiteral("rangeEnableCheck"),
                                              twips(360, 270, 2535, 225),
                                              QStringLiteral("定義域の設定を有効にする"));
    rangeText[0] = textBox(f, arrayName(QStringLiteral("rangeText"), 0), twips(750, 690, 795, 285),
                           startvalues::rangeText[0]);
    spin2[0] = spin(f, arrayName(QStringLiteral("spin2"), 0), twips(1560, 660, 225, 345),
                    Qt::Vertical, Scheme::Standard);
    label(f, QStringLiteral("Label8"), twips(1830, 750, 915, 255), QStringLiteral("≦ x ≦"), &f1);
    rangeText[1] = textBox(f, arrayName(QStringLiteral("rangeText"), 1), twips(2670, 690, 795, 285),
                           startvalues::rangeText[1]);
    spin2[1] = spin(f, arrayName(QStringLiteral("spin2"), 1), twips(3480, 660, 225, 345),
                    Qt::Vertical, Scheme::Standard);
    rangeMoveSpin = spin(f, QStringLiteral("rangeMoveSpin"), twips(780, 1080, 465, 285),
                         Qt::Horizontal, Scheme::Standard);
    label(f, QStringLiteral("Label10"), twips(1290, 1140, 1275, 195), QStringLiteral("定義域の移動"));
    label(f, QStringLiteral("Label9"), twips(1710, 1530, 1515, 195),
          QStringLiteral("スピンボタン増減幅"));
    intervalText2 = textBox(f, QStringLiteral("intervalText2"), twips(3240, 1470, 885, 285),
                            startvalues::intervalText2);
    dispRangeCheck = make<GreyableCheckBox>(f, arrayName(QStringLiteral("dispRangeCheck"), 0),
                                            twips(330, 1890, 1875, 255),
                                            QStringLiteral("定義域を表示する"));

    // Frame4: the maximum in the left column, the minimum in the right one.
    f = Frame4;
    const auto maxMinName = [](int i) { return arrayName(QStringLiteral("maxMinCheck"), i); };
    const auto remainName = [](int i) { return arrayName(QStringLiteral("remainMaxMinCheck"), i); };
    maxMinCheck[0] = make<GreyableCheckBox>(f, maxMinName(0), twips(240, 210, 1995, 315),
                                            QStringLiteral("最大値を表示する"));
    maxMinCheck[1] = make<GreyableCheckBox>(f, maxMinName(1), twips(2340, 240, 1875, 285),
                                            QStringLiteral("最小値を表示する"));
    remainMaxMinCheck[0] = make<GreyableCheckBox>(f, remainName(0), twips(240, 600, 1935, 195),
                                                  QStringLiteral("最大値の表示を残す"));
    remainMaxMinCheck[1] = make<GreyableCheckBox>(f, remainName(1), twips(2340, 570, 1935, 195),
                                                  QStringLiteral("最小値の表示を残す"));

    // Frame3: general settings.
    f = Frame3;
    remainOldCheck = make<GreyableCheckBox>(
        f, QStringLiteral("remainOldCheck"), twips(180, 270, 4185, 225),
        QStringLiteral("新しいグラフの描画時に前のグラフを消去しない。"));
    label(f, QStringLiteral("Label13"), twips(210, 690, 975, 255), QStringLiteral("描画の精度"));
    label(f, arrayName(QStringLiteral("Label12"), 0), twips(1350, 690, 225, 225),
          QStringLiteral("低"));
    densityBar = make<QSlider>(f, QStringLiteral("densityBar"), twips(1560, 660, 1695, 285),
                               Qt::Horizontal);
    densityBar->setRange(1, 10);
    densityBar->setValue(startvalues::densityBar);
    densityBar->setSingleStep(1);
    densityBar->setPageStep(5);
    densityBar->setTickPosition(QSlider::TicksBelow);
    densityBar->setTickInterval(1);
    label(f, arrayName(QStringLiteral("Label12"), 1), twips(3210, 690, 225, 225),
          QStringLiteral("高"));
}

void MainWindow::connectAdapters()
{
    FormControls& c = state_->controls;
    const auto keepText = [this](LineEdit* edit) {
        textBoxes_.push_back(std::make_unique<LineEditTextBox>(edit));
        return textBoxes_.back().get();
    };
    const auto keepCheck = [this](GreyableCheckBox* box, std::int16_t start) {
        checkBoxes_.push_back(std::make_unique<CheckBoxAdapter>(box));
        checkBoxes_.back()->setValue(start);
        return checkBoxes_.back().get();
    };
    for (int i = 0; i < 6; ++i)
        c.Value[i] = keepText(Value[i]);
    for (int i = 0; i < 2; ++i)
        c.rangeText[i] = keepText(rangeText[i]);
    c.intervalText = keepText(intervalText);
    c.intervalText2 = keepText(intervalText2);
    c.rangeEnableCheck = keepCheck(rangeEnableCheck, startvalues::otherChecks);
    c.dispRangeCheck = keepCheck(dispRangeCheck, startvalues::otherChecks);
    c.remainOldCheck = keepCheck(remainOldCheck, startvalues::otherChecks);
    for (int i = 0; i < 2; ++i) {
        c.maxMinCheck[i] = keepCheck(maxMinCheck[i], startvalues::otherChecks);
        c.remainMaxMinCheck[i] = keepCheck(remainMaxMinCheck[i], startvalues::remainMaxMinCheck);
    }
    slider_ = std::make_unique<SliderAdapter>(densityBar);
    c.densityBar = slider_.get();
    c.Graph = &Graph->surface();
    programEnd_ = std::make_unique<WindowProgramEnd>(this);
    c.program = programEnd_.get();
}

void MainWindow::wireEvents()
{
    Form1& form = *state_;
    using handlers::Press;

    for (int i = 0; i < 6; ++i) {
        connect(Value[i], &LineEdit::keyDown, this,
                [&form, i](std::int16_t key) { handlers::valueKeyDown(form, i, key); });
        connect(Spin1[i], &SpinButton::upPressed, this,
                [&form, i] { handlers::spin1Press(form, i, Press::Up); });
        connect(Spin1[i], &SpinButton::downPressed, this,
                [&form, i] { handlers::spin1Press(form, i, Press::Down); });
    }
    for (int i = 0; i < 2; ++i) {
        connect(rangeText[i], &LineEdit::keyDown, this,
                [&form, i](std::int16_t key) { handlers::rangeTextKeyDown(form, i, key); });
        connect(spin2[i], &SpinButton::upPressed, this,
                [&form, i] { handlers::spin2Press(form, i, Press::Up); });
        connect(spin2[i], &SpinButton::downPressed, this,
                [&form, i] { handlers::spin2Press(form, i, Press::Down); });
        connect(maxMinCheck[i], &QCheckBox::clicked, this,
                [&form, i] { handlers::maxMinCheckClick(form, i); });
        connect(remainMaxMinCheck[i], &QCheckBox::clicked, this,
                [&form, i] { handlers::remainMaxMinCheckClick(form, i); });
    }
    connect(rangeMoveSpin, &SpinButton::upPressed, this,
            [&form] { handlers::rangeMoveSpinPress(form, Press::Up); });
    connect(rangeMoveSpin, &SpinButton::downPressed, this,
            [&form] { handlers::rangeMoveSpinPress(form, Press::Down); });
    connect(valueInitButton, &QPushButton::clicked, this,
            [&form] { handlers::valueInitButtonClick(form); });
    connect(ClearButton, &QPushButton::clicked, this, [&form] { handlers::clearButtonClick(form); });
    connect(ExitButton, &QPushButton::clicked, this, [&form] { handlers::exitButtonClick(form); });
    connect(remainOldCheck, &QCheckBox::clicked, this,
            [&form] { handlers::remainOldCheckClick(form); });
    connect(rangeEnableCheck, &QCheckBox::clicked, this,
            [&form] { handlers::rangeEnableCheckClick(form); });
}

void MainWindow::setFocusOrder()
{
    focusOrder_ = {Graph,          ExitButton,        Value[0],       Value[1],
                   Value[2],       ClearButton,       Spin1[0],       Spin1[1],
                   Spin1[2],       Spin1[3],          Spin1[4],       Spin1[5],
                   Value[3],       Value[4],          Value[5],       valueInitButton,
                   intervalText,   rangeText[0],      rangeText[1],   spin2[0],
                   spin2[1],       intervalText2,     rangeMoveSpin,  remainOldCheck,
                   densityBar,     rangeEnableCheck,  dispRangeCheck, maxMinCheck[1],
                   maxMinCheck[0], remainMaxMinCheck[0], remainMaxMinCheck[1]};
    for (std::size_t i = 1; i < focusOrder_.size(); ++i)
        setTabOrder(focusOrder_[i - 1], focusOrder_[i]);
    Graph->setFocus();
}

void MainWindow::describeControls()
{
    setAccessibleName(Caption);
    setAccessibleDescription(QStringLiteral(
        "２次関数の一般形と標準形の係数を入力し、グラフを表示します。"));

    describe(Graph, QStringLiteral("グラフ"),
             QStringLiteral("２次関数のグラフ。x と y はともに −10 から 10 まで。"
                            "最大値は赤、最小値は緑の印で示します。"));
    describe(ExitButton, QStringLiteral("終了"), QStringLiteral("プログラムを終了します。"));
    describe(ClearButton, QStringLiteral("画面消去"),
             QStringLiteral("グラフを消して座標軸と目盛りだけにし、最大値・最小値の記録も消します。"));
    describe(valueInitButton, QStringLiteral("初期化"),
             QStringLiteral("係数を y = x² に戻します。"));

    const QString general = QStringLiteral("一般形 y = ax² + bx + c");
    const QString vertex = QStringLiteral("標準形 y = a(x − p)² + q");
    const std::array<QString, 6> coefficient{QStringLiteral("a"), QStringLiteral("b"),
                                             QStringLiteral("c"), QStringLiteral("a"),
                                             QStringLiteral("p"), QStringLiteral("q")};
    for (int i = 0; i < 6; ++i) {
        const QString& form = i < 3 ? general : vertex;
        const QString formName = i < 3 ? QStringLiteral("一般形") : QStringLiteral("標準形");
        describe(Value[i], formName + QStringLiteral("の係数 ") + coefficient[i],
                 form + QStringLiteral(" の係数 ") + coefficient[i]
                     + QStringLiteral(" の値。Enterキーで反映し、もう一方の形を計算します。"));
        describe(Spin1[i],
                 formName + QStringLiteral("の係数 ") + coefficient[i]
                     + QStringLiteral(" のスピンボタン"),
                 form + QStringLiteral(" の係数 ") + coefficient[i]
                     + QStringLiteral(" の欄を、係数の値の「スピンボタン増減幅」の欄の値だけ"
                                      "増やします（上矢印キー）または減らします（下矢印キー）。"));
    }
    describe(intervalText, QStringLiteral("係数のスピンボタン増減幅"),
             QStringLiteral("係数の値の六つのスピンボタンが一回に増減する幅。"));

    describe(rangeEnableCheck, QStringLiteral("定義域の設定を有効にする"),
             QStringLiteral("オンにすると、定義域の中のグラフを濃く、外を薄く描き、"
                            "最大値・最小値を定義域の中で求めます。"));
    const std::array<QString, 2> end{QStringLiteral("左端 x0"), QStringLiteral("右端 x1")};
    for (int i = 0; i < 2; ++i) {
        describe(rangeText[i], QStringLiteral("定義域の") + end[i],
                 QStringLiteral("定義域 x0 ≦ x ≦ x1 の") + end[i]
                     + QStringLiteral("。Enterキーで反映します。"));
        describe(spin2[i], QStringLiteral("定義域の") + end[i] + QStringLiteral(" のスピンボタン"),
                 QStringLiteral("定義域の") + end[i]
                     + QStringLiteral(" の欄を、定義域の「スピンボタン増減幅」の欄の値だけ"
                                      "増やします（上矢印キー）または減らします（下矢印キー）。"));
    }
    describe(rangeMoveSpin, QStringLiteral("定義域の移動"),
             QStringLiteral("定義域の両端を、定義域の「スピンボタン増減幅」の欄の値だけ"
                            "右へ（右矢印キー）または左へ（左矢印キー）動かします。"));
    describe(intervalText2, QStringLiteral("定義域のスピンボタン増減幅"),
             QStringLiteral("定義域の三つのスピンボタンが一回に動かす幅。"));
    describe(dispRangeCheck, QStringLiteral("定義域を表示する"),
             QStringLiteral("定義域の設定が有効なとき、定義域を色付きの帯で示します。"
                            "次の描画から反映されます。"));

    const std::array<QString, 2> extreme{QStringLiteral("最大値"), QStringLiteral("最小値")};
    const std::array<QString, 2> colour{QStringLiteral("赤"), QStringLiteral("緑")};
    for (int i = 0; i < 2; ++i) {
        describe(maxMinCheck[i], extreme[i] + QStringLiteral("を表示する"),
                 extreme[i] + QStringLiteral("の点をグラフに") + colour[i]
                     + QStringLiteral("の印で示します。"));
        describe(remainMaxMinCheck[i], extreme[i] + QStringLiteral("の表示を残す"),
                 QStringLiteral("係数を変えるたびに") + extreme[i]
                     + QStringLiteral("の点の印を残し、その軌跡を示します。"
                                      "クリックすると最大値・最小値の記録を消して始め直します。"));
    }

    describe(remainOldCheck, QStringLiteral("前のグラフを消去しない"),
             QStringLiteral("オンにすると、新しいグラフを前のグラフに重ねて描きます。"));
    describe(densityBar, QStringLiteral("描画の精度"),
             QStringLiteral("曲線を描く細かさ。1（低）から10（高）まで。次の描画から反映されます。"));
}
