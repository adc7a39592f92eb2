// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formvalues.h"
#include "graphpixel.h"
#include "ui/qt/graphwidget.h"
#include "ui/qt/mainwindow.h"
#include "ui/qt/spinbutton.h"

#include <QBackingStore>
#include <QCheckBox>
#include <QColor>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>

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

// The controls of the core's control arrays, in index order.
// clang-format off
inline const QStringList CoefficientBoxes{"generalABox", "generalBBox", "generalCBox",
                                          "vertexABox",  "vertexPBox",  "vertexQBox"};
inline const QStringList CoefficientSpins{"generalASpin", "generalBSpin", "generalCSpin",
                                          "vertexASpin",  "vertexPSpin",  "vertexQSpin"};
// clang-format on
inline const QStringList DomainEndBoxes{"domainLeftBox", "domainRightBox"};
inline const QStringList DomainEndSpins{"domainLeftSpin", "domainRightSpin"};
inline const QStringList ShowExtremeChecks{"showMaximumCheck", "showMinimumCheck"};
inline const QStringList KeepTrailChecks{"keepMaximumCheck", "keepMinimumCheck"};

inline QLineEdit* box(const MainWindow& window, const QString& name)
{
    return control<QLineEdit>(window, name);
}

inline GraphWidget* plotOf(const MainWindow& window)
{
    return control<GraphWidget>(window, QStringLiteral("plot"));
}

// Replaces a box's text with real keys: select all, then type.
inline void typeInto(QWidget* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

// A user click on the box's indicator.
inline void click(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option,
                                                         box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

// A user click on the push button of that name.
inline void click(const MainWindow& window, const char* button)
{
    QTest::mouseClick(control<QPushButton>(window, QString::fromLatin1(button)), Qt::LeftButton);
}

// Clicks on one arrow of the spin button of that name.
inline void press(const MainWindow& window, const QString& spin, SpinButton::Part part,
                  int times = 1)
{
    auto* s = control<SpinButton>(window, spin);
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(s, Qt::LeftButton, {}, s->partRect(part).center());
}

inline void enter(QWidget* edit) { QTest::keyClick(edit, Qt::Key_Return); }

// The colors the plot uses.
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
    return plotOf(window)->surface().image();
}

// The plot's drawing area as the screen shows it, in device pixels and in
// the surface image's format: read from the window's backing store, the
// pixels the window last painted and handed to the window system. Under the
// offscreen platform they are the screen itself (QScreen::grabWindow copies
// them too, but above ratio 1 only a window's logical size of them). Unlike
// grab(), which paints the widget afresh from the surface, the read paints
// nothing, so a plot that was never repainted shows its old picture here.
inline QImage plotOnScreen(const MainWindow& window)
{
    const auto* store = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    if (!store) {
        qWarning("the window's backing store is not an image");
        return {};
    }
    const GraphWidget* graph = plotOf(window);
    const qreal ratio = store->devicePixelRatio();
    const QRect area(graph->mapTo(&window, graph->contentsRect().topLeft()) * ratio,
                     graph->contentsRect().size() * ratio);
    return store->copy(area).convertToFormat(surfaceImage(window).format());
}

// The device pixel of the surface image where the graph point (x, y) is
// drawn, through the mapping the background sets up on the surface's frame.
inline QPoint pixelAt(const MainWindow& window, double x, double y)
{
    const RasterSurface& surface = plotOf(window)->surface();
    return devicePixelOf(surface, GraphMapping::forFrame(surface.frame()), {x, y});
}

// The entry of that caption in the plot's context menu, opened as a right
// click opens it; null if there is none.
inline QAction* plotMenuEntry(const MainWindow& window, const QString& caption)
{
    GraphWidget* graph = plotOf(window);
    const QPoint at = graph->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, graph->mapToGlobal(at));
    QApplication::sendEvent(graph, &rightClick);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

// Chooses the entry of that caption in the plot's context menu as the
// keyboard does: highlighted, then Enter. (A click sent at once after the
// menu opens is ignored by newer Qt, which waits for the pointer to settle
// on an entry.)
inline void choosePlotMenuEntry(const MainWindow& window, const QString& caption)
{
    QAction* entry = plotMenuEntry(window, caption);
    QVERIFY(entry);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    menu->setActiveAction(entry);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

inline bool close(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether a pixel of the color lies within reach device pixels of the graph
// point (tolerance per channel, for smoothed lines).
inline bool colorNear(const MainWindow& window, double x, double y, QColor color, int reach = 2,
                      int tolerance = 40)
{
    const QImage& image = surfaceImage(window);
    const QPoint center = pixelAt(window, x, y);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint p = center + QPoint(dx, dy);
            if (image.valid(p) && close(image.pixelColor(p), color, tolerance))
                return true;
        }
    return false;
}

inline int countPixels(const QImage& image, QColor color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    return count;
}

// The keyboard focus order, the plot first.
// clang-format off
inline const QStringList FocusOrder{
    "plot",          "exitButton",      "generalABox",          "generalBBox",
    "generalCBox",         "clearButton",     "generalASpin",         "generalBSpin",
    "generalCSpin",        "vertexASpin",         "vertexPSpin",         "vertexQSpin",
    "vertexABox",         "vertexPBox",          "vertexQBox",          "resetCoefficientsButton",
    "coefficientStepBox",   "domainLeftBox",      "domainRightBox",      "domainLeftSpin",
    "domainRightSpin",        "domainStepBox",   "domainShiftSpin",   "keepCurvesCheck",
    "densitySlider",     "domainInForceCheck", "showDomainCheck", "showMinimumCheck",
    "showMaximumCheck",   "keepMaximumCheck", "keepMinimumCheck"};
// clang-format on

// The group frames from the top of the right-hand column down.
inline const QStringList FramesFromTheTop{"coefficientsFrame", "domainFrame", "extremesFrame",
                                          "generalSettingsFrame"};

// The exponent labels and the labels whose gap each fills: the only
// controls that lie over one another.
inline const std::pair<const char*, const char*> Exponents[] = {
    {"generalSquareLabel", "generalXSquaredLabel"}, {"vertexSquareLabel", "vertexCloseLabel"}};

inline QString describe(const QWidget* widget)
{
    const QRect g = widget->geometry();
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(widget->objectName())
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height());
}

// The controls placed directly in the parent.
inline QList<QWidget*> controlsIn(const QWidget* parent)
{
    return parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// The window, the designed layout it scrolls, then the frames: every parent
// that places controls.
inline QList<const QWidget*> parentsOfControls(const MainWindow& window)
{
    QList<const QWidget*> parents{&window, control(window, "designedLayout")};
    for (const QString& frame : FramesFromTheTop)
        parents << control(window, frame);
    return parents;
}

inline QString qstring(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Each parent holds the controls the form puts in it and no other, each
// lying wholly inside it.
inline void verifyControlsInsideTheirFrames(const MainWindow& window)
{
    for (const QWidget* parent : parentsOfControls(window)) {
        const QString name = parent->objectName();
        const auto inForm = std::count_if(
            std::begin(formvalues::Places), std::end(formvalues::Places),
            [&](const formvalues::Place& p) { return qstring(p.parent) == name; });
        const QList<QWidget*> controls = controlsIn(parent);
        QStringList names;
        for (const QWidget* widget : controls) {
            names << widget->objectName();
            QVERIFY2(parent->rect().contains(widget->geometry()),
                     qPrintable(describe(widget) + " outside " + name));
        }
        QVERIFY2(controls.size() == inForm,
                 qPrintable(name + " holds " + names.join(QLatin1Char(' '))));
    }
}

// The frames one below the other in the column right of the drawing
// surface, each as wide as the others; enterHintLabel below them and the two
// buttons, the end button on the right, below that.
inline void verifyRightHandColumn(const MainWindow& window)
{
    const QRect graph = control(window, "plot")->geometry();
    QRect above;
    for (const QString& name : FramesFromTheTop) {
        const QRect frame = control(window, name)->geometry();
        QVERIFY2(frame.left() > graph.right(), qPrintable(name));
        if (!above.isNull()) {
            QVERIFY2(frame.top() > above.bottom(), qPrintable(name));
            QCOMPARE(frame.left(), above.left());
            QCOMPARE(frame.width(), above.width());
        }
        above = frame;
    }
    const QRect label = control(window, "enterHintLabel")->geometry();
    const QRect clear = control(window, "clearButton")->geometry();
    const QRect end = control(window, "exitButton")->geometry();
    QVERIFY(label.top() > above.bottom());
    QVERIFY(clear.top() > label.bottom());
    QCOMPARE(end.top(), clear.top());
    QVERIFY(end.left() > clear.right());
    for (const QRect& r : {label, clear, end})
        QVERIFY(r.left() >= above.left() && r.right() <= above.right());
}

inline bool isExponentPair(const QWidget* a, const QWidget* b)
{
    for (const auto& [exponent, under] : Exponents) {
        const QString e = QString::fromLatin1(exponent);
        const QString u = QString::fromLatin1(under);
        if ((a->objectName() == e && b->objectName() == u)
            || (a->objectName() == u && b->objectName() == e))
            return true;
    }
    return false;
}

// No two controls that take input overlap, nor two labels but an exponent
// and the label it sits in. (A label's box may run a few pixels into the
// control beside it, as laid out.)
inline void verifyNoOverlaps(const MainWindow& window)
{
    for (const QWidget* parent : parentsOfControls(window)) {
        const QList<QWidget*> controls = controlsIn(parent);
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j) {
                const QWidget* a = controls[i];
                const QWidget* b = controls[j];
                const bool labelA = qobject_cast<const QLabel*>(a) != nullptr;
                const bool labelB = qobject_cast<const QLabel*>(b) != nullptr;
                if (labelA != labelB || isExponentPair(a, b))
                    continue;
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(describe(a) + " overlaps " + describe(b)));
            }
    }
}

// Each coefficient and domain box is followed by its spin button: in the
// same frame, just right of the box and level with it.
inline void verifyBoxesFollowedBySpins(const MainWindow& window)
{
    QList<std::pair<QString, QString>> pairs;
    for (int i = 0; i < 6; ++i)
        pairs.append({CoefficientBoxes[i], CoefficientSpins[i]});
    for (int i = 0; i < 2; ++i)
        pairs.append({DomainEndBoxes[i], DomainEndSpins[i]});
    for (const auto& [boxName, spinName] : pairs) {
        const QWidget* box = control(window, boxName);
        const QWidget* spin = control(window, spinName);
        QVERIFY2(box && spin, qPrintable(boxName));
        QCOMPARE(spin->parentWidget(), box->parentWidget());
        const int gap = spin->geometry().left() - box->geometry().right() - 1;
        QVERIFY2(gap >= 0 && gap <= 2, qPrintable(describe(box) + ", " + describe(spin)));
        QVERIFY2(spin->geometry().top() <= box->geometry().top()
                     && spin->geometry().bottom() >= box->geometry().bottom(),
                 qPrintable(describe(box) + ", " + describe(spin)));
    }
    // The general row above the vertex row, each box of a row on one line.
    for (int i = 0; i < 6; ++i) {
        const QRect first = control(window, CoefficientBoxes[i < 3 ? 0 : 3])->geometry();
        QCOMPARE(control(window, CoefficientBoxes[i])->geometry().top(), first.top());
    }
    QVERIFY(control(window, CoefficientBoxes[3])->geometry().top()
            > control(window, CoefficientBoxes[0])->geometry().bottom());
}

// The window's fixed size, the form's, and the rules every place keeps, in
// device-independent pixels.
inline void verifyLayout(const MainWindow& window)
{
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const auto form = std::find_if(std::begin(formvalues::Places), std::end(formvalues::Places),
                                   [](const formvalues::Place& p) { return p.parent.empty(); });
    QCOMPARE(window.size(), QSize(form->width, form->height));
    verifyControlsInsideTheirFrames(window);
    verifyRightHandColumn(window);
    verifyNoOverlaps(window);
    verifyBoxesFollowedBySpins(window);
}

}  // namespace windowtest
