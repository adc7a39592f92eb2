#pragma once

#include "model/form1.h"
#include "ui/qt/graphwidget.h"
#include "ui/qt/mainwindow.h"

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <cmath>
#include <memory>

// Helpers shared by the window's tests: a fresh window on screen, its
// controls by name, and the pixels of its drawing surface at graph points.
namespace windowtest {

inline void pinLocale() { QLocale::setDefault(QLocale::c()); }

// A new window, shown, exposed and active, as the program opens it.
inline std::unique_ptr<MainWindow> openWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the window did not become active");
    return window;
}

template <class W = QWidget>
W* control(const MainWindow& window, const QString& name)
{
    W* widget = window.findChild<W*>(name);
    if (!widget)
        qWarning("no control %s", qPrintable(name));
    return widget;
}

inline QString arrayName(const char* name, int index)
{
    return MainWindow::arrayName(QString::fromLatin1(name), index);
}

inline QLineEdit* box(const MainWindow& window, const char* name, int index)
{
    return control<QLineEdit>(window, arrayName(name, index));
}

// Replaces a box's text with real keys: select all, then type.
inline void typeInto(QWidget* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

// The colours the plot uses.
inline const QColor CurveColor(0, 0, 200);
inline const QColor InsideColor(0, 0, 255);
inline const QColor OutsideColor(180, 180, 200);
inline const QColor MaximumColor(230, 0, 0);
inline const QColor MinimumColor(0, 180, 0);
inline const QColor AxisColor(100, 100, 100);
inline const QColor BandColor(235, 235, 255);
inline const QColor White(255, 255, 255);

inline const QImage& surfaceImage(const MainWindow& window)
{
    return window.graph()->surface().image();
}

// The device pixel of the surface image where the graph point (x, y) is
// drawn: the surface point (-x*u, y*u) in the surface's logical frame.
inline QPoint pixelAt(const MainWindow& window, double x, double y)
{
    const RasterSurface& surface = window.graph()->surface();
    const double u = window.state().gridUnit;
    const double ratio = surface.image().devicePixelRatio();
    const double sx = -x * u - surface.frame().left;
    const double sy = y * u - surface.frame().top;
    return QPoint(int(std::floor(sx / RasterSurface::TwipsPerPixel * ratio)),
                  int(std::floor(sy / RasterSurface::TwipsPerPixel * ratio)));
}

inline bool close(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether a pixel of the colour lies within reach device pixels of the graph
// point (tolerance per channel, for smoothed lines).
inline bool colourNear(const MainWindow& window, double x, double y, QColor colour,
                       int reach = 2, int tolerance = 40)
{
    const QImage& image = surfaceImage(window);
    const QPoint centre = pixelAt(window, x, y);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            if (image.valid(p) && close(image.pixelColor(p), colour, tolerance))
                return true;
        }
    return false;
}

inline int countPixels(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// A table of layout rectangles in twips, relative to the parent: the window's
// client area for the controls placed directly in it, the frame's corner for
// those inside a group frame.
struct Placement {
    const char* name;
    int left;
    int top;
    int width;
    int height;
};

inline constexpr Placement Layout[] = {
    {"Graph", 60, 60, 7605, 7575},
    {"Frame1", 7830, 120, 4455, 1815},
    {"Frame2", 7830, 2070, 4455, 2265},
    {"Frame4", 7830, 4500, 4455, 945},
    {"Frame3", 7830, 5580, 4455, 1155},
    {"Label11", 9600, 6900, 2655, 195},
    {"ClearButton", 9420, 7230, 1275, 315},
    {"ExitButton", 10920, 7230, 1275, 315},
    // Frame1
    {"Label1", 180, 360, 435, 315},
    {"Value0", 600, 300, 555, 285},
    {"Spin1_0", 1170, 270, 225, 345},
    {"Label2", 1440, 360, 555, 255},
    {"Label4", 1620, 240, 195, 255},
    {"Value1", 1980, 300, 555, 285},
    {"Spin1_1", 2550, 270, 225, 345},
    {"Label3", 2820, 360, 495, 255},
    {"Value2", 3300, 300, 555, 285},
    {"Spin1_2", 3870, 270, 225, 345},
    {"Label5_0", 180, 870, 435, 315},
    {"Value3", 600, 810, 555, 285},
    {"Spin1_3", 1170, 780, 225, 345},
    {"Label5_1", 1440, 870, 675, 315},
    {"Value4", 2040, 810, 555, 285},
    {"Spin1_4", 2610, 780, 225, 345},
    {"Label5_2", 2880, 870, 555, 315},
    {"Label6", 3000, 750, 195, 255},
    {"Value5", 3480, 810, 555, 285},
    {"Spin1_5", 4050, 780, 225, 345},
    {"valueInitButton", 330, 1350, 915, 285},
    {"Label7", 1800, 1410, 1515, 195},
    {"intervalText", 3330, 1350, 885, 285},
    // Frame2
    {"rangeEnableCheck", 360, 270, 2535, 225},
    {"rangeText0", 750, 690, 795, 285},
    {"spin2_0", 1560, 660, 225, 345},
    {"Label8", 1830, 750, 915, 255},
    {"rangeText1", 2670, 690, 795, 285},
    {"spin2_1", 3480, 660, 225, 345},
    {"rangeMoveSpin", 780, 1080, 465, 285},
    {"Label10", 1290, 1140, 1275, 195},
    {"Label9", 1710, 1530, 1515, 195},
    {"intervalText2", 3240, 1470, 885, 285},
    {"dispRangeCheck0", 330, 1890, 1875, 255},
    // Frame4
    {"maxMinCheck0", 240, 210, 1995, 315},
    {"maxMinCheck1", 2340, 240, 1875, 285},
    {"remainMaxMinCheck0", 240, 600, 1935, 195},
    {"remainMaxMinCheck1", 2340, 570, 1935, 195},
    // Frame3
    {"remainOldCheck", 180, 270, 4185, 225},
    {"Label13", 210, 690, 975, 255},
    {"Label12_0", 1350, 690, 225, 225},
    {"densityBar", 1560, 660, 1695, 285},
    {"Label12_1", 3210, 690, 225, 225},
};

inline QRect pixels(const Placement& p)
{
    return QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15);
}

// The frame each control inside a group frame belongs to.
inline QString frameOf(const QString& name)
{
    static const QStringList frame1{"Label1", "Value0", "Spin1_0", "Label2", "Label4", "Value1",
                                    "Spin1_1", "Label3", "Value2", "Spin1_2", "Label5_0",
                                    "Value3", "Spin1_3", "Label5_1", "Value4", "Spin1_4",
                                    "Label5_2", "Label6", "Value5", "Spin1_5",
                                    "valueInitButton", "Label7", "intervalText"};
    static const QStringList frame2{"rangeEnableCheck", "rangeText0", "spin2_0", "Label8",
                                    "rangeText1", "spin2_1", "rangeMoveSpin", "Label10",
                                    "Label9", "intervalText2", "dispRangeCheck0"};
    static const QStringList frame4{"maxMinCheck0", "maxMinCheck1", "remainMaxMinCheck0",
                                    "remainMaxMinCheck1"};
    static const QStringList frame3{"remainOldCheck", "Label13", "Label12_0", "densityBar",
                                    "Label12_1"};
    if (frame1.contains(name))
        return "Frame1";
    if (frame2.contains(name))
        return "Frame2";
    if (frame4.contains(name))
        return "Frame4";
    if (frame3.contains(name))
        return "Frame3";
    return "Form1";
}

// The keyboard focus order, Graph first.
inline const QStringList FocusOrder{
    "Graph",          "ExitButton",      "Value0",          "Value1",
    "Value2",         "ClearButton",     "Spin1_0",         "Spin1_1",
    "Spin1_2",        "Spin1_3",         "Spin1_4",         "Spin1_5",
    "Value3",         "Value4",          "Value5",          "valueInitButton",
    "intervalText",   "rangeText0",      "rangeText1",      "spin2_0",
    "spin2_1",        "intervalText2",   "rangeMoveSpin",   "remainOldCheck",
    "densityBar",     "rangeEnableCheck", "dispRangeCheck0", "maxMinCheck1",
    "maxMinCheck0",   "remainMaxMinCheck0", "remainMaxMinCheck1"};

// Checks every control's place and size against the layout table, in
// device-independent pixels at 15 twips each.
inline void verifyLayout(const MainWindow& window)
{
    QCOMPARE(window.size(), QSize(829, 516));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    for (const Placement& p : Layout) {
        QWidget* widget = control(window, QString::fromLatin1(p.name));
        QVERIFY2(widget, p.name);
        QCOMPARE(widget->parentWidget()->objectName(), frameOf(QString::fromLatin1(p.name)));
        QVERIFY2(widget->geometry() == pixels(p),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                .arg(p.name)
                                .arg(widget->x())
                                .arg(widget->y())
                                .arg(widget->width())
                                .arg(widget->height())));
    }
}

}  // namespace windowtest
