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

bool contains(const QImage& image, QColor colour, int tolerance = 0)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (close(image.pixelColor(x, y), colour, tolerance))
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

// The text colour of the palette below, smoothed at the glyphs' edges.
bool reddish(QColor c) { return c.red() - std::max(c.green(), c.blue()) > 80; }
bool blackish(QColor c) { return std::max({c.red(), c.green(), c.blue()}) < 90; }

// A palette in which every colour role a control here uses has a colour of
// its own, unlike the standard one, where text, button text and the
// window-frame colour are all black.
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
        QCOMPARE(w->objectName(), QStringLiteral("Form1"));
        QCOMPARE(w->windowTitle(), QStringLiteral("２次関数のグラフ"));
        QCOMPARE(w->geometry().topLeft(), QPoint(23, 58));
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!w->windowIcon().isNull());
        w->resize(1000, 700);
        QCOMPARE(w->size(), QSize(829, 516));
    }

    // A few places of the layout; every control inside its frame, the frames
    // stacked in the right-hand column, nothing overlapping but the
    // exponents, each box followed by its spin button.
    void layoutKeepsItsPlaces()
    {
        auto w = openWindow();
        verifyLayout(*w);
        // The drawing area is Graph less its 2-pixel sunken border.
        QCOMPARE(w->graph()->contentsRect(), QRect(2, 2, 503, 501));
        QCOMPARE(w->graph()->surface().ScaleWidth(), 503.0f * 15);
        QCOMPARE(w->graph()->surface().ScaleHeight(), 501.0f * 15);
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        const std::pair<const char*, const char*> rows[] = {
            {"Frame1", "係数の値"},
            {"Frame2", "定義域・値域"},
            {"Frame3", "一般設定"},
            {"Frame4", "最大・最小値"},
            {"ClearButton", "画面消去"},
            {"ExitButton", "終了"},
            {"valueInitButton", "初期化"},
            {"Label1", "y ="},
            {"Label2", "x  +"},
            {"Label3", "x +"},
            {"Label4", "2"},
            {"Label5_0", "y ="},
            {"Label5_1", "( x-"},
            {"Label5_2", ")  +"},
            {"Label6", "2"},
            {"Label7", "スピンボタン増減幅"},
            {"Label8", "≦ x ≦"},
            {"Label9", "スピンボタン増減幅"},
            {"Label10", "定義域の移動"},
            {"Label12_0", "低"},
            {"Label12_1", "高"},
            {"Label13", "描画の精度"},
            {"rangeEnableCheck", "定義域の設定を有効にする"},
            {"dispRangeCheck0", "定義域を表示する"},
            {"maxMinCheck0", "最大値を表示する"},
            {"maxMinCheck1", "最小値を表示する"},
            {"remainMaxMinCheck0", "最大値の表示を残す"},
            {"remainMaxMinCheck1", "最小値の表示を残す"},
            {"remainOldCheck", "新しいグラフの描画時に前のグラフを消去しない。"},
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
        const QStringList values{" 1", " 0", " 0", " 1", " 0", " 0"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(box(*w, "Value", i)->text(), values[i]);
        QCOMPARE(box(*w, "rangeText", 0)->text(), QStringLiteral("-5"));
        QCOMPARE(box(*w, "rangeText", 1)->text(), QStringLiteral(" 5"));
        QCOMPARE(control<QLineEdit>(*w, "intervalText")->text(), QStringLiteral("0.1"));
        QCOMPARE(control<QLineEdit>(*w, "intervalText2")->text(), QStringLiteral("0.2"));
        for (const char* name : {"rangeEnableCheck", "dispRangeCheck0", "remainOldCheck",
                                 "maxMinCheck0", "maxMinCheck1"})
            QCOMPARE(control<QCheckBox>(*w, name)->checkState(), Qt::Unchecked);
        for (const char* name : {"remainMaxMinCheck0", "remainMaxMinCheck1"})
            QCOMPARE(control<QCheckBox>(*w, name)->checkState(), Qt::PartiallyChecked);
        auto* slider = control<QSlider>(*w, "densityBar");
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->value(), 5);
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 10);
        QCOMPARE(slider->tickInterval(), 1);
        QVERIFY(slider->tickPosition() != QSlider::NoTicks);
        QVERIFY(!control(*w, "Label11")->property("text").toString().isEmpty());

        // The spin buttons: the six coefficient ones vertical in their own
        // colours, the domain ones standard, the shift one horizontal.
        for (int i = 0; i < 6; ++i) {
            auto* spin = control<SpinButton>(*w, arrayName("Spin1", i));
            QCOMPARE(spin->orientation(), Qt::Vertical);
            QCOMPARE(spin->outlineColor(), QColor(64, 64, 64));
            QCOMPARE(spin->shadowColor(), spin->palette().color(QPalette::ButtonText));
            QCOMPARE(spin->autoRepeatInterval(), 50);
        }
        for (const QString& name :
             {arrayName("spin2", 0), arrayName("spin2", 1), QStringLiteral("rangeMoveSpin")}) {
            auto* spin = control<SpinButton>(*w, name);
            QCOMPARE(spin->orientation(), name == "rangeMoveSpin" ? Qt::Horizontal : Qt::Vertical);
            QCOMPARE(spin->shadowColor(), spin->palette().color(QPalette::Dark));
            QCOMPARE(spin->autoRepeatInterval(), 50);
        }

        // The state record after the load event.
        const Form1& s = w->state();
        QCOMPARE(s.coefA, 1.0);
        QCOMPARE(s.coefB, 0.0);
        QCOMPARE(s.coefC, 0.0);
        QCOMPARE(s.generalMode, False16);
        QCOMPARE(s.maxMarkCount, std::int16_t(0));
        QCOMPARE(s.minMarkCount, std::int16_t(0));
        QVERIFY(s.gridUnit < 0);
    }

    // The colours the layout sets hold whatever the user's palette: black
    // text in Value(0) and Value(5) (the other boxes take the palette's),
    // the coefficient spin buttons' dark grey outline against the domain
    // ones' window-frame colour and button shadow, and the white plot.
    void layoutColoursHoldUnderAnotherPalette()
    {
        const QPalette palette = otherPalette();
        const PaletteGuard guard(palette);
        auto w = openWindow();
        for (int i = 0; i < 6; ++i) {
            const QImage text = box(*w, "Value", i)->grab().toImage();
            const bool black = i == 0 || i == 5;
            QVERIFY2(containsAny(text, reddish) != black, qPrintable(arrayName("Value", i)));
            if (black)
                QVERIFY2(containsAny(text, blackish), qPrintable(arrayName("Value", i)));
        }

        const QColor darkGrey(64, 64, 64);
        const QColor frameColour = palette.color(QPalette::Shadow);
        const QColor buttonShadow = palette.color(QPalette::Dark);
        QStringList spins{"spin2_0", "spin2_1", "rangeMoveSpin"};
        for (int i = 0; i < 6; ++i)
            spins << arrayName("Spin1", i);
        for (const QString& spin : spins) {
            const QImage look = control(*w, spin)->grab().toImage();
            const bool coefficient = spin.startsWith(QLatin1String("Spin1"));
            const QByteArray nameBytes = spin.toLatin1();
            const char* name = nameBytes.constData();
            QCOMPARE(look.pixelColor(0, 0), coefficient ? darkGrey : frameColour);
            QVERIFY2(contains(look, darkGrey) == coefficient, name);
            QVERIFY2(contains(look, frameColour) != coefficient, name);
            QVERIFY2(contains(look, buttonShadow) != coefficient, name);
            for (QPalette::ColorRole role :
                 {QPalette::Button, QPalette::Light, QPalette::ButtonText})
                QVERIFY2(contains(look, palette.color(role)), name);
        }

        const QImage shown = w->graph()->grab().toImage();
        const QPoint border(2, 2);
        QCOMPARE(shown.pixelColor(pixelAt(*w, 0.5, 9.5) + border), White);
        QCOMPARE(shown.pixelColor(pixelAt(*w, -7.5, -3.5) + border), White);
        QVERIFY(close(shown.pixelColor(pixelAt(*w, 2, 4) + border), CurveColor, 40));
    }

    void startPictureIsTheParabolaOnTheGrid()
    {
        auto w = openWindow();
        for (double x : {-2.0, -1.0, 0.5, 1.0, 3.0})
            QVERIFY2(colourNear(*w, x, x * x, CurveColor), qPrintable(QString::number(x)));
        QVERIFY(!colourNear(*w, 1, 2, CurveColor));
        QVERIFY(colourNear(*w, 0, -5, AxisColor, 0, 0));
        QVERIFY(colourNear(*w, -5, 0, AxisColor, 0, 0));
        QCOMPARE(countPixels(surfaceImage(*w), MaximumColor), 0);
        QCOMPARE(countPixels(surfaceImage(*w), MinimumColor), 0);
        // What the widget shows is the surface's image.
        const QImage shown = w->graph()->grab().toImage();
        const int border = qRound(2 * shown.devicePixelRatio());
        for (double x : {0.0, 1.0, 2.5}) {
            const QPoint p = pixelAt(*w, x, x * x);
            QCOMPARE(shown.pixelColor(p + QPoint(border, border)), surfaceImage(*w).pixelColor(p));
        }
    }

    void tabWalksTheFocusOrder()
    {
        auto w = openWindow();
        QCOMPARE(QApplication::focusWidget(), w->graph());
        QStringList walked{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < FocusOrder.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, FocusOrder + QStringList{"Graph"});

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
        for (auto [exponent, under] :
             {std::pair{"Label4", "Label2"}, std::pair{"Label6", "Label5_2"}}) {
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
            QCOMPARE(family("Label1"), QStringLiteral("IPAGothic"));
            QCOMPARE(family("Label4"), QStringLiteral("IPAGothic"));
        }
        if (!installed.contains(QStringLiteral("ＭＳ Ｐゴシック")))
            QCOMPARE(family("Value0"), QStringLiteral("IPAPGothic"));
        QVERIFY(control(*w, "Label1")->font().bold());
        QCOMPARE(control(*w, "Label1")->font().pointSizeF(), 9.75);
        QCOMPARE(control(*w, "Label4")->font().pointSizeF(), 9.0);
        QCOMPARE(control(*w, "Value0")->font().pointSizeF(), 9.75);
        QVERIFY(!control(*w, "Value0")->font().bold());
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

        const QString spin = control(*w, arrayName("Spin1", 4))->accessibleDescription();
        QVERIFY(spin.contains("標準形"));
        QVERIFY(spin.contains(" p "));
        QVERIFY(spin.contains("スピンボタン増減幅"));
        QVERIFY(control(*w, arrayName("spin2", 1))->accessibleDescription().contains("右端"));
        QVERIFY(control(*w, arrayName("Value", 1))->accessibleName().contains("一般形"));
    }

    void assistiveToolsPressTheSpinButtons()
    {
        auto w = openWindow();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(
            control(*w, arrayName("Spin1", 0)));
        QCOMPARE(a->role(), QAccessible::SpinBox);
        QAccessibleActionInterface* actions = a->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(box(*w, "Value", 0)->text(), QStringLiteral(" 1.1"));
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(box(*w, "Value", 0)->text(), QStringLiteral(" 0.9"));
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
