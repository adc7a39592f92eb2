// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it opens: frame, the layout's places and the rules they
// keep, captions, start texts and states, focus order, fonts and accessible
// texts.
#include "windowtest.h"

#include "ui/qt/spinbutton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <map>

using namespace windowtest;

namespace {

// The text a label, button, check box or frame shows as its caption.
QString captionOf(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        return frame->title();
    return {};
}

bool contains(const QImage& image, QColor color, int tolerance = 0)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (close(image.pixelColor(x, y), color, tolerance))
                return true;
    return false;
}

bool containsAny(const QImage& image, bool (*matches)(QColor))
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (matches(image.pixelColor(x, y)))
                return true;
    return false;
}

// The text color of the palette below, smoothed at the glyphs' edges.
bool reddish(QColor c) { return c.red() - std::max(c.green(), c.blue()) > 80; }
bool blackish(QColor c) { return std::max({c.red(), c.green(), c.blue()}) < 90; }

// A palette in which every color role a control here uses has a color of
// its own, unlike the standard one, where text, button text and the
// window-frame color are all black.
QPalette otherPalette()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Text, QColor(200, 0, 0));
    palette.setColor(QPalette::Base, QColor(255, 255, 255));
    palette.setColor(QPalette::Window, QColor(210, 230, 210));
    palette.setColor(QPalette::Button, QColor(200, 200, 240));
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 160));
    palette.setColor(QPalette::Light, QColor(250, 250, 200));
    palette.setColor(QPalette::Dark, QColor(0, 120, 0));
    palette.setColor(QPalette::Shadow, QColor(120, 0, 120));
    return palette;
}

// Sets the application's palette for the life of the guard.
class PaletteGuard {
public:
    explicit PaletteGuard(const QPalette& palette) { QApplication::setPalette(palette); }
    ~PaletteGuard() { QApplication::setPalette(saved_); }
    PaletteGuard(const PaletteGuard&) = delete;
    PaletteGuard& operator=(const PaletteGuard&) = delete;

private:
    QPalette saved_ = QApplication::palette();
};

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinLocale(); }

    void frameOfTheWindow()
    {
        auto w = openWindow();
        QCOMPARE(w->objectName(), QStringLiteral("mainWindow"));
        QCOMPARE(w->windowTitle(), QStringLiteral("２次関数のグラフ"));
        QCOMPARE(w->geometry().topLeft(),
                 QPoint(formvalues::ClientPosition.x, formvalues::ClientPosition.y));
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!w->windowIcon().isNull());
        const QSize designed = w->size();
        w->resize(1000, 700);
        QCOMPARE(w->size(), designed);
    }

    // The form's places; every control inside its frame, the frames stacked
    // in the right-hand column, nothing overlapping but the exponents, each
    // box followed by its spin button.
    void layoutKeepsItsPlaces()
    {
        auto w = openWindow();
        verifyLayout(*w);
        // The drawing area is the plot less its 2-pixel sunken border, 15
        // logical units to a pixel.
        const QRect area = plotOf(*w)->rect().adjusted(2, 2, -2, -2);
        QCOMPARE(plotOf(*w)->contentsRect(), area);
        QCOMPARE(plotOf(*w)->surface().frame().width, area.width() * 15.0f);
        QCOMPARE(plotOf(*w)->surface().frame().height, area.height() * 15.0f);
    }

    // Nothing the user does moves or resizes a control: after long numbers
    // entered in every box, a press of every spin button, a click on every
    // check box and the focus walked round, each lies where it lay when the
    // window opened, and the window keeps its size.
    void placesHoldWhileTheWindowIsUsed()
    {
        auto w = openWindow();
        const auto places = [&w] {
            QStringList found{describe(w.get())};
            for (const QWidget* widget : w->findChildren<QWidget*>())
                if (!widget->objectName().isEmpty())
                    found << describe(widget);
            return found;
        };
        const QStringList opened = places();
        for (QLineEdit* edit : w->findChildren<QLineEdit*>()) {
            typeInto(edit, QString(60, QLatin1Char('8')));
            enter(edit);
        }
        for (SpinButton* spin : w->findChildren<SpinButton*>())
            QTest::mouseClick(spin, Qt::LeftButton, {},
                              spin->partRect(SpinButton::Part::Up).center());
        for (QCheckBox* check : w->findChildren<QCheckBox*>())
            click(check);
        for (int i = 0; i < FocusOrder.size(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(places(), opened);
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        const std::pair<const char*, const char*> rows[] = {
            {"coefficientsFrame", "係数の値"},
            {"domainFrame", "定義域・値域"},
            {"generalSettingsFrame", "一般設定"},
            {"extremesFrame", "最大・最小値"},
            {"clearButton", "画面消去"},
            {"exitButton", "終了"},
            {"resetCoefficientsButton", "初期化"},
            {"generalYLabel", "y ="},
            {"generalXSquaredLabel", "x  +"},
            {"generalXLabel", "x +"},
            {"generalSquareLabel", "2"},
            {"vertexYLabel", "y ="},
            {"vertexOpenLabel", "( x-"},
            {"vertexCloseLabel", ")  +"},
            {"vertexSquareLabel", "2"},
            {"coefficientStepLabel", "スピンボタン増減幅"},
            {"domainBetweenLabel", "≦ x ≦"},
            {"domainStepLabel", "スピンボタン増減幅"},
            {"domainShiftLabel", "定義域の移動"},
            {"densityLowLabel", "低"},
            {"densityHighLabel", "高"},
            {"densityLabel", "描画の精度"},
            {"domainInForceCheck", "定義域の設定を有効にする"},
            {"showDomainCheck", "定義域を表示する"},
            {"showMaximumCheck", "最大値を表示する"},
            {"showMinimumCheck", "最小値を表示する"},
            {"keepMaximumCheck", "最大値の表示を残す"},
            {"keepMinimumCheck", "最小値の表示を残す"},
            {"keepCurvesCheck", "新しいグラフの描画時に前のグラフを消去しない。"},
        };
        for (const auto& [name, caption] : rows)
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(caption);
    }

    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        auto w = openWindow();
        QWidget* widget = control(*w, name);
        QVERIFY(widget);
        QCOMPARE(captionOf(widget), caption);
    }

    void startTextsAndStates()
    {
        auto w = openWindow();
        // The load event has written no box and moved no control.
        for (const formvalues::Text& t : formvalues::Texts)
            QCOMPARE(control<QLineEdit>(*w, qstring(t.name))->text(), qstring(t.text));
        const std::map<CheckState, Qt::CheckState> qtState{{CheckState::Unchecked, Qt::Unchecked},
                                                           {CheckState::Checked, Qt::Checked},
                                                           {CheckState::PartiallyChecked,
                                                            Qt::PartiallyChecked}};
        for (const formvalues::Check& c : formvalues::Checks)
            QCOMPARE(control<QCheckBox>(*w, qstring(c.name))->checkState(), qtState.at(c.state));
        for (const formvalues::SliderValue& v : formvalues::Sliders) {
            auto* slider = control<QSlider>(*w, qstring(v.name));
            QCOMPARE(slider->value(), v.value);
            QCOMPARE(slider->minimum(), v.minimum);
            QCOMPARE(slider->maximum(), v.maximum);
        }
        auto* slider = control<QSlider>(*w, "densitySlider");
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->tickInterval(), 1);
        QVERIFY(slider->tickPosition() != QSlider::NoTicks);
        QVERIFY(!control(*w, "enterHintLabel")->property("text").toString().isEmpty());

        // The spin buttons: the six coefficient ones and the two domain end
        // ones vertical, the shift one horizontal.
        QStringList spins = CoefficientSpins + DomainEndSpins;
        for (const QString& name : spins)
            QCOMPARE(control<SpinButton>(*w, name)->orientation(), Qt::Vertical);
        QCOMPARE(control<SpinButton>(*w, "domainShiftSpin")->orientation(), Qt::Horizontal);
    }

    // The colors the layout sets hold whatever the user's palette: black
    // text in the general a and the vertex q box (the others take the palette's),
    // the coefficient spin buttons' dark gray outline against the domain
    // ones' window-frame color and button shadow, and the white plot.
    void layoutColorsHoldUnderAnotherPalette()
    {
        const QPalette palette = otherPalette();
        const PaletteGuard guard(palette);
        auto w = openWindow();
        for (int i = 0; i < 6; ++i) {
            const QImage text = box(*w, CoefficientBoxes[i])->grab().toImage();
            const bool black = i == 0 || i == 5;
            QVERIFY2(containsAny(text, reddish) != black, qPrintable(CoefficientBoxes[i]));
            if (black)
                QVERIFY2(containsAny(text, blackish), qPrintable(CoefficientBoxes[i]));
        }

        const QColor darkGray(64, 64, 64);
        const QColor frameColor = palette.color(QPalette::Shadow);
        const QColor buttonShadow = palette.color(QPalette::Dark);
        QStringList spins{"domainLeftSpin", "domainRightSpin", "domainShiftSpin"};
        for (int i = 0; i < 6; ++i)
            spins << CoefficientSpins[i];
        for (const QString& spin : spins) {
            const QImage look = control(*w, spin)->grab().toImage();
            const bool coefficient = CoefficientSpins.contains(spin);
            const QByteArray nameBytes = spin.toLatin1();
            const char* name = nameBytes.constData();
            QCOMPARE(look.pixelColor(0, 0), coefficient ? darkGray : frameColor);
            // Inside the outline, the light edge at the top left and the
            // shadow edge at the bottom right.
            QCOMPARE(look.pixelColor(1, 1), palette.color(QPalette::Light));
            QCOMPARE(look.pixelColor(look.width() - 2, look.height() - 2),
                     coefficient ? palette.color(QPalette::ButtonText) : buttonShadow);
            QVERIFY2(contains(look, darkGray) == coefficient, name);
            QVERIFY2(contains(look, frameColor) != coefficient, name);
            QVERIFY2(contains(look, buttonShadow) != coefficient, name);
            for (QPalette::ColorRole role :
                 {QPalette::Button, QPalette::Light, QPalette::ButtonText})
                QVERIFY2(contains(look, palette.color(role)), name);
        }

        const QImage shown = plotOf(*w)->grab().toImage();
        const QPoint border(2, 2);
        QCOMPARE(shown.pixelColor(pixelAt(*w, 0.5, 9.5) + border), White);
        QCOMPARE(shown.pixelColor(pixelAt(*w, -7.5, -3.5) + border), White);
        QVERIFY(close(shown.pixelColor(pixelAt(*w, 2, 4) + border), CurveColor, 40));
    }

    void startPictureIsTheParabolaOnTheGrid()
    {
        auto w = openWindow();
        for (double x : {-2.0, -1.0, 0.5, 1.0, 3.0})
            QVERIFY2(colorNear(*w, x, x * x, CurveColor), qPrintable(QString::number(x)));
        QVERIFY(!colorNear(*w, 1, 2, CurveColor));
        QVERIFY(colorNear(*w, 0, -5, AxisColor, 0, 0));
        QVERIFY(colorNear(*w, -5, 0, AxisColor, 0, 0));
        QCOMPARE(countPixels(surfaceImage(*w), MaximumColor), 0);
        QCOMPARE(countPixels(surfaceImage(*w), MinimumColor), 0);
        // What the widget shows is the surface's image.
        const QImage shown = plotOf(*w)->grab().toImage();
        const int border = qRound(2 * shown.devicePixelRatio());
        for (double x : {0.0, 1.0, 2.5}) {
            const QPoint p = pixelAt(*w, x, x * x);
            QCOMPARE(shown.pixelColor(p + QPoint(border, border)), surfaceImage(*w).pixelColor(p));
        }
    }

    void tabWalksTheFocusOrder()
    {
        auto w = openWindow();
        QCOMPARE(QApplication::focusWidget(), plotOf(*w));
        QStringList walked{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < FocusOrder.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, FocusOrder + QStringList{"plot"});

        // Back-tab walks it backwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), FocusOrder.back());
    }

    void labelsAndFramesTakeNoFocus()
    {
        auto w = openWindow();
        for (QWidget* widget : w->findChildren<QWidget*>()) {
            if (qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget))
                QVERIFY2(widget->focusPolicy() == Qt::NoFocus, qPrintable(widget->objectName()));
        }
    }

    // The exponents lie over the labels whose gap they fill, and both show.
    void exponentsAboveTheLabelsTheyOverlap()
    {
        auto w = openWindow();
        for (auto [exponent, under] : {std::pair{"generalSquareLabel", "generalXSquaredLabel"},
                                       std::pair{"vertexSquareLabel", "vertexCloseLabel"}}) {
            QWidget* top = control(*w, exponent);
            QWidget* below = control(*w, under);
            const QRect overlap = top->geometry() & below->geometry();
            QVERIFY(!overlap.isEmpty());
            QCOMPARE(top->parentWidget()->childAt(overlap.center()), top);
            QVERIFY(!top->autoFillBackground());
            QVERIFY(!below->autoFillBackground());
        }
    }

    // Every caption's characters are in the font it is drawn with, so none
    // shows as empty boxes; the formula fonts stand in for the Windows faces.
    void japaneseCaptionsHaveGlyphs()
    {
        auto w = openWindow();
        for (QWidget* widget : w->findChildren<QWidget*>()) {
            const QString text = captionOf(widget);
            const QFontMetrics metrics(widget->font());
            for (char32_t c : text.toUcs4())
                if (c != U' ')
                    QVERIFY2(metrics.inFontUcs4(c),
                             qPrintable(widget->objectName() + ": " + QString::fromUcs4(&c, 1)
                                        + " in " + QFontInfo(widget->font()).family()));
        }

        const QStringList installed = QFontDatabase::families();
        if (!installed.contains(QStringLiteral("IPAGothic"))
            || !installed.contains(QStringLiteral("IPAPGothic")))
            QSKIP("the IPA Gothic fonts are not installed");
        const auto family = [&](const char* name) {
            return QFontInfo(control(*w, name)->font()).family();
        };
        if (!installed.contains(QStringLiteral("ＭＳ ゴシック"))) {
            QCOMPARE(family("generalYLabel"), QStringLiteral("IPAGothic"));
            QCOMPARE(family("generalSquareLabel"), QStringLiteral("IPAGothic"));
        }
        if (!installed.contains(QStringLiteral("ＭＳ Ｐゴシック")))
            QCOMPARE(family("generalABox"), QStringLiteral("IPAPGothic"));
        QVERIFY(control(*w, "generalYLabel")->font().bold());
        QCOMPARE(control(*w, "generalYLabel")->font().pointSizeF(), 9.75);
        QCOMPARE(control(*w, "generalSquareLabel")->font().pointSizeF(), 9.0);
        QCOMPARE(control(*w, "generalABox")->font().pointSizeF(), 9.75);
        QVERIFY(!control(*w, "generalABox")->font().bold());
    }

    // A screen reader can tell every control apart by its Japanese name and
    // description; a spin button says which box it steps and by which step.
    void accessibleNamesAndDescriptions()
    {
        auto w = openWindow();
        for (const QString& name : FocusOrder) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control(*w, name));
            QVERIFY(a);
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(name));
            QVERIFY2(!a->text(QAccessible::Description).isEmpty(), qPrintable(name));
        }
        QStringList names;
        for (const QString& name : FocusOrder)
            names << control(*w, name)->accessibleName();
        names.removeDuplicates();
        QCOMPARE(names.size(), FocusOrder.size());

        const QString spin = control(*w, CoefficientSpins[4])->accessibleDescription();
        QVERIFY(spin.contains("標準形"));
        QVERIFY(spin.contains(" p "));
        QVERIFY(spin.contains("スピンボタン増減幅"));
        QVERIFY(control(*w, DomainEndSpins[1])->accessibleDescription().contains("右端"));
        QVERIFY(control(*w, CoefficientBoxes[1])->accessibleName().contains("一般形"));
    }

    void assistiveToolsPressTheSpinButtons()
    {
        auto w = openWindow();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(
            control(*w, CoefficientSpins[0]));
        QCOMPARE(a->role(), QAccessible::SpinBox);
        QAccessibleActionInterface* actions = a->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(box(*w, CoefficientBoxes[0])->text(), QStringLiteral(" 1.1"));
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(box(*w, CoefficientBoxes[0])->text(), QStringLiteral(" 0.9"));
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
