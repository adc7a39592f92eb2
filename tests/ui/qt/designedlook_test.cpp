// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a dark desktop theme: the application starts with the
// palette and style such a theme gives it, then takes the designed look as
// the program does. The boxes stay light, the general a box's "1" and the
// vertex q box's "0" keep their contrast, the spin arrows stay dark on light
// faces. The palette is Fusion's light one as Qt 6.4 gives it; from Qt 6.5
// on, Fusion's own palette turns dark on a dark desktop, so the program
// builds that light palette itself.
#include "windowtest.h"

#include "ui/qt/designedlook.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>

using namespace windowtest;

namespace {

// GNOME's dark Adwaita, as Qt's GTK theme hands it to the application.
QPalette darkTheme()
{
    const QColor window(53, 53, 53);
    const QColor base(45, 45, 45);
    const QColor text(238, 238, 236);
    QPalette palette(text, window, QColor(72, 72, 72), QColor(27, 27, 27), QColor(40, 40, 40), text,
                     QColor(255, 255, 255), base, window);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    return palette;
}

int lightness(QColor c) { return c.lightness(); }

// The lightness of a text box's background (its right end, past the
// left-aligned text) and of its darkest pixel elsewhere inside.
struct BoxLook {
    int background;
    int darkest;
};

BoxLook lookOf(QLineEdit* edit)
{
    const QImage image = edit->grab().toImage();
    const QRect inside = QRect(QPoint(), image.size()).adjusted(3, 3, -3, -3);
    BoxLook look{lightness(image.pixelColor(inside.right(), inside.center().y())), 255};
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            look.darkest = std::min(look.darkest, lightness(image.pixelColor(x, y)));
    return look;
}

// The lightness of the spin button's face beside the upper arrow, and of
// the darkest pixel of the arrow's middle.
struct SpinLook {
    int face;
    int arrow;
};

SpinLook lookOf(SpinButton* spin)
{
    const QImage image = spin->grab().toImage();
    const QRect upper = spin->partRect(
        spin->orientation() == Qt::Vertical ? SpinButton::Part::Up : SpinButton::Part::Down);
    SpinLook look{lightness(image.pixelColor(upper.topLeft() + QPoint(3, 3))), 255};
    const QRect middle = upper.adjusted(upper.width() / 3, upper.height() / 3, -upper.width() / 3,
                                        -upper.height() / 3);
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            look.arrow = std::min(look.arrow, lightness(image.pixelColor(x, y)));
    return look;
}

const QStringList TextBoxes{"generalABox",    "generalBBox",  "generalCBox",        "vertexABox",
                            "vertexPBox",     "vertexQBox",   "coefficientStepBox", "domainLeftBox",
                            "domainRightBox", "domainStepBox"};
const QStringList SpinButtons{"generalASpin", "vertexQSpin", "domainLeftSpin", "domainShiftSpin"};

}  // namespace

class DesignedLookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        pinLocale();
        QApplication::setStyle(QStringLiteral("Windows"));
        QApplication::setPalette(darkTheme());
    }

    // What the fault looked like: the layout's black text on a dark box.
    void aDarkThemeAloneDarkensTheBoxes()
    {
        auto w = openWindow();
        const BoxLook look = lookOf(box(*w, CoefficientBoxes[0]));
        QVERIFY2(look.background < 80, qPrintable(QString::number(look.background)));
    }

    void theDesignedLookHoldsUnderADarkTheme()
    {
        designedlook::applyToApplication();
        QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
        auto w = openWindow();
        for (const QString& name : TextBoxes) {
            const BoxLook look = lookOf(control<QLineEdit>(*w, name));
            QVERIFY2(look.background >= 240 && look.background - look.darkest >= 180,
                     qPrintable(QStringLiteral("%1: text at %2 on %3")
                                    .arg(name)
                                    .arg(look.darkest)
                                    .arg(look.background)));
        }
        for (const QString& name : SpinButtons) {
            const SpinLook look = lookOf(control<SpinButton>(*w, name));
            QVERIFY2(look.face >= 200 && look.arrow <= 40,
                     qPrintable(QStringLiteral("%1: arrow at %2 on %3")
                                    .arg(name)
                                    .arg(look.arrow)
                                    .arg(look.face)));
        }
        // The window and its frames are light too, under their black captions.
        QCOMPARE(w->palette().color(QPalette::Window), QColor(239, 239, 239));
        QCOMPARE(w->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(box(*w, CoefficientBoxes[1])->palette().color(QPalette::Base),
                 QColor(255, 255, 255));
    }
};

QTEST_MAIN(DesignedLookTest)
#include "designedlook_test.moc"
