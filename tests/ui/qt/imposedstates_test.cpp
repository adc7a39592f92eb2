// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the states a desktop imposes, told to it as a desktop tells
// them, offscreen: each row feeds a sequence of states and geometries (in
// the orders X11 window managers send them) and checks the window's size,
// whether it tells its one size again (its smallest and largest sizes
// equal, which X11 writes into WM_NORMAL_HINTS), and that the designed
// layout stays whole at the window's top-left corner, scrollable to every
// control where the window is smaller than it. Run on a screen larger and
// on one smaller than the design, and at device pixel ratios above 1.
#include "windowtest.h"

#include "ui/qt/devicepixels.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

using namespace windowtest;

namespace {

// One report of the desktop: a state, or a geometry for the window's
// client area at its place.
struct Step {
    enum Kind { State, Size } kind;
    Qt::WindowStates states;
    QSize size;
};

Step state(Qt::WindowStates states) { return {Step::State, states, {}}; }
Step size(QSize given) { return {Step::Size, {}, given}; }

// The sizes a row names, which depend on the screen it runs on.
enum class Expected { Design, Screen, Forced };


// A size smaller than the design that a desktop imposes.
const QSize Forced(400, 300);

// A platform tells geometries in device pixels.
QRect inDevicePixels(const QRect& logical, qreal ratio)
{
    return QRect(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                 qRound(logical.width() * ratio), qRound(logical.height() * ratio));
}

void tell(MainWindow& w, const Step& step)
{
    QWindow* window = w.windowHandle();
    if (step.kind == Step::State)
        QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
            window, step.states);
    else
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
            window, inDevicePixels(QRect(window->position(), step.size), window->devicePixelRatio()));
}

// Tells the steps, then lets the window answer: what it asks back is
// queued, as the desktop's reports come in a batch.
void tell(MainWindow& w, const QList<Step>& steps)
{
    for (const Step& step : steps)
        tell(w, step);
    QCoreApplication::processEvents();
}

QSize designSize() { return QSize(formvalues::WindowSize.width, formvalues::WindowSize.height); }

}  // namespace

Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(Expected)

class ImposedStatesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinLocale(); }

    void sequences_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<Expected>("expected");
        QTest::addColumn<bool>("fixed");
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const QSize design = designSize();
        // Openbox and icewm tell the state first, then the geometry.
        QTest::newRow("full screen, state first") << QList{state(Qt::WindowFullScreen), size(screen)}
                                                  << Expected::Screen << false;
        QTest::newRow("full screen, geometry first")
            << QList{size(screen), state(Qt::WindowFullScreen)} << Expected::Screen << false;
        QTest::newRow("maximised") << QList{state(Qt::WindowMaximized), size(screen)}
                                   << Expected::Screen << false;
        QTest::newRow("full screen, then normal, state first")
            << QList{state(Qt::WindowFullScreen), size(screen), state(Qt::WindowNoState), size(design)}
            << Expected::Design << true;
        QTest::newRow("full screen, then normal, geometry first")
            << QList{state(Qt::WindowFullScreen), size(screen), size(design), state(Qt::WindowNoState)}
            << Expected::Design << true;
        QTest::newRow("maximised, full screen, then normal")
            << QList{state(Qt::WindowMaximized), size(screen), state(Qt::WindowFullScreen),
                     state(Qt::WindowNoState), size(design)}
            << Expected::Design << true;
        // icewm obeys an outside request to resize, and then the window's own.
        QTest::newRow("a forced size, given back") << QList{size(Forced)} << Expected::Design << true;
        // A desktop that imposes less room than the design.
        QTest::newRow("full screen smaller than the design")
            << QList{state(Qt::WindowFullScreen), size(Forced)} << Expected::Forced << false;
        QTest::newRow("full screen smaller than the design, then normal")
            << QList{state(Qt::WindowFullScreen), size(Forced), state(Qt::WindowNoState),
                     size(design)}
            << Expected::Design << true;
    }

    void sequences()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(Expected, expected);
        QFETCH(bool, fixed);
        auto w = openWindow();
        tell(*w, steps);

        const QSize design = designSize();
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const QSize want = expected == Expected::Design   ? design
                           : expected == Expected::Screen ? screen
                                                          : Forced;
        QCOMPARE(w->size(), want);
        QCOMPARE(w->minimumSize() == design && w->maximumSize() == design, fixed);
        verifyLayoutReachable(*w);
    }

    // A state can change what Qt draws around the window and with it the
    // buffer the window is painted into: the layout is painted again after
    // every change, even one that leaves the window's size as it was.
    void repaintedAfterEveryStateChange()
    {
        auto w = openWindow();
        tell(*w, {state(Qt::WindowFullScreen),
                  size(QGuiApplication::primaryScreen()->geometry().size())});
        QWidget* layout = control(*w, "designedLayout");
        PaintWatcher painted(layout);
        tell(*w, {state(Qt::WindowMaximized)});
        QTRY_VERIFY(painted.region.contains(layout->visibleRegion().boundingRect()));
    }

    // A screen of any size in device pixels, told in logical pixels as Qt
    // rounds it, holds the size fitted to it, at most a device pixel and a
    // ratio short of it.
    void fitsInDevicePixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
            QTest::newRow(qPrintable(QString::number(ratio))) << ratio;
    }

    void fitsInDevicePixels()
    {
        QFETCH(qreal, ratio);
        for (int device = 300; device <= 2200; ++device) {
            const int told = qRound(device / ratio);
            const QSize fitted = fitInDevicePixels(QSize(told, told), ratio);
            const int covered = qRound(fitted.width() * ratio);
            QVERIFY2(covered <= device && covered >= device - ratio - 1,
                     qPrintable(QStringLiteral("%1 device pixels, told as %2: %3 fitted, covering %4")
                                    .arg(device)
                                    .arg(told)
                                    .arg(fitted.width())
                                    .arg(covered)));
            QCOMPARE(fitted.height(), fitted.width());
        }
    }

    // Where the window is smaller than the design, the control that takes
    // the focus is scrolled into view, and keys the control leaves unused do
    // not scroll it away.
    void focusedControlInView()
    {
        auto w = openWindow();
        tell(*w, {state(Qt::WindowFullScreen), size(Forced)});
        QCOMPARE(w->size(), Forced);
        auto* area = control<QScrollArea>(*w, "layoutArea");
        for (const QString& name : FocusOrder) {
            QWidget* focused = control(*w, name);
            focused->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY2(inView(*area, focused), qPrintable(name + " out of view"));
            QTest::keyClick(focused, Qt::Key_PageDown);
            QVERIFY2(inView(*area, focused), qPrintable(name + " scrolled away by a key"));
        }
    }

private:
    // The region of the widget painted since it was first watched.
    struct PaintWatcher : QObject {
        explicit PaintWatcher(QWidget* widget) : widget(widget) { widget->installEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == widget && event->type() == QEvent::Paint)
                region += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
        QWidget* widget;
        QRegion region;
    };

    // The whole widget in view, or of one larger than the view (the plot)
    // the view full of it but for a margin at its edges.
    static bool inView(const QScrollArea& area, const QWidget* widget)
    {
        constexpr int EdgeMargin = 16;
        const QRect place(widget->mapTo(area.viewport(), QPoint(0, 0)), widget->size());
        const QSize seen = place.intersected(area.viewport()->rect()).size();
        const QSize view = area.viewport()->size() - QSize(EdgeMargin, EdgeMargin);
        return seen.width() >= std::min(widget->width(), view.width())
               && seen.height() >= std::min(widget->height(), view.height());
    }

    // The designed layout at its size and at the window's top-left corner
    // while scrolled to its start, and scrollable to its far corner.
    static void verifyLayoutReachable(MainWindow& w)
    {
        auto* area = control<QScrollArea>(w, "layoutArea");
        QWidget* layout = control(w, "designedLayout");
        QCOMPARE(layout->size(), designSize());
        area->horizontalScrollBar()->setValue(0);
        area->verticalScrollBar()->setValue(0);
        QCOMPARE(layout->mapTo(&w, QPoint(0, 0)), QPoint(0, 0));
        QCOMPARE(area->geometry(), w.rect());
        // The scroll bars show or hide once the event loop has run.
        const auto reachable = [&] {
            const QSize room = area->viewport()->size();
            const bool roomForAll = area->width() >= designSize().width()
                                    && area->height() >= designSize().height();
            return area->horizontalScrollBar()->maximum()
                       == std::max(0, designSize().width() - room.width())
                   && area->verticalScrollBar()->maximum()
                          == std::max(0, designSize().height() - room.height())
                   && (!roomForAll || room == area->size());
        };
        QTRY_VERIFY(reachable());
    }
};

QTEST_MAIN(ImposedStatesTest)
#include "imposedstates_test.moc"
