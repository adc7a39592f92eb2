// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: at its designed place (client area at 23, 58)
// where the screen holds it, else moved just enough to lie on the screen's
// available area, its top-left corner on the screen where it is too large.
// Run on a 1024 × 768 screen, on 1920 × 1080 at scale 2 and on 800 × 600.
#include "windowtest.h"

#include "ui/qt/windowplacement.h"

#include <QScreen>
#include <QWindow>

using namespace windowtest;

namespace {

const QPoint DesignedClientPosition(23, 58);

// Along one axis: the frame's span lies inside the available one and, when
// it was moved from the designed start, it touches the edge it was moved
// to; where it is too long, it starts where the available span does.
void verifyAxis(const char* axis, int start, int length, int designed, int first, int last)
{
    const int end = start + length - 1;
    const QString where = QStringLiteral("%1: %2..%3 on %4..%5, designed at %6")
                              .arg(QLatin1String(axis))
                              .arg(start)
                              .arg(end)
                              .arg(first)
                              .arg(last)
                              .arg(designed);
    if (length > last - first + 1) {
        QVERIFY2(start == first, qPrintable(where));
        return;
    }
    QVERIFY2(start >= first && end <= last, qPrintable(where));
    const bool offBefore = designed < first;
    const bool offAfter = designed + length - 1 > last;
    QVERIFY2(start == designed || (offBefore && start == first) || (offAfter && end == last),
             qPrintable(where));
    if (!offBefore && !offAfter)
        QVERIFY2(start == designed, qPrintable(where));
}

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinLocale(); }

    void placeInside_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("corner");
        const QRect desktop(0, 0, 1024, 768);
        QTest::newRow("fits") << QRect(21, 56, 833, 520) << desktop << QPoint(21, 56);
        QTest::newRow("fits exactly") << QRect(0, 0, 1024, 768) << desktop << QPoint(0, 0);
        QTest::newRow("off the right") << QRect(300, 56, 833, 520) << desktop << QPoint(191, 56);
        QTest::newRow("off the bottom, scale 2 on 1920 x 1080")
            << QRect(22, 57, 831, 518) << QRect(0, 0, 960, 540) << QPoint(22, 22);
        QTest::newRow("wider than 800 x 600")
            << QRect(21, 56, 833, 520) << QRect(0, 0, 800, 600) << QPoint(0, 56);
        QTest::newRow("larger both ways")
            << QRect(21, 56, 833, 560) << QRect(0, 0, 800, 500) << QPoint(0, 0);
        QTest::newRow("under a top panel")
            << QRect(21, 10, 833, 520) << QRect(0, 32, 1920, 1048) << QPoint(21, 32);
        QTest::newRow("off the left") << QRect(-50, 100, 200, 100) << desktop << QPoint(0, 100);
        QTest::newRow("taller than the area below a panel")
            << QRect(21, 56, 833, 560) << QRect(0, 27, 1024, 500) << QPoint(21, 27);
        QTest::newRow("second screen, right of the first")
            << QRect(1900, 50, 400, 300) << QRect(1920, 0, 1280, 1024) << QPoint(1920, 50);
        QTest::newRow("second screen, larger than it")
            << QRect(0, 0, 800, 600) << QRect(100, 50, 640, 480) << QPoint(100, 50);
    }

    void placeInside()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, corner);
        QCOMPARE(::placeInside(frame, available), corner);
    }

    // The real window on this run's screen, its frame included.
    void windowOpensOnTheScreen()
    {
        auto w = openWindow();
        const QRect available = w->screen()->availableGeometry();
        const QRect frame = w->frameGeometry();
        const QMargins margins = w->windowHandle()->frameMargins();
        const QPoint designedFrame = DesignedClientPosition - QPoint(margins.left(), margins.top());
        verifyAxis("x", frame.left(), frame.width(), designedFrame.x(), available.left(),
                   available.right());
        verifyAxis("y", frame.top(), frame.height(), designedFrame.y(), available.top(),
                   available.bottom());
        QCOMPARE(w->size(), QSize(formvalues::WindowSize.width, formvalues::WindowSize.height));
        if (available.contains(QRect(designedFrame, frame.size())))
            QCOMPARE(w->geometry().topLeft(), DesignedClientPosition);
        else
            QVERIFY(w->geometry().topLeft() != DesignedClientPosition);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "windowplacement_test.moc"
