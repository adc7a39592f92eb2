// SPDX-License-Identifier: GPL-3.0-or-later
// The window at a device pixel ratio of 2 (run with QT_SCALE_FACTOR=2): the
// layout stays in device-independent pixels, and the plot is drawn at device
// resolution with its pens in device-independent pixels.
#include "windowtest.h"

#include <QScreen>
#include <QSet>

#include <algorithm>

using namespace windowtest;

namespace {

// The columns near the graph point's column, over the rows of graph y from
// y0 to y1, that hold any pixel other than white.
QSet<int> inkedColumns(const QImage& image, const MainWindow& w, double x, double y0, double y1)
{
    const int centre = pixelAt(w, x, y0).x();
    const int top = pixelAt(w, x, y1).y();
    const int bottom = pixelAt(w, x, y0).y();
    QSet<int> columns;
    for (int row = top; row <= bottom; ++row)
        for (int column = centre - 4; column <= centre + 4; ++column)
            if (image.pixelColor(column, row) != White)
                columns.insert(column);
    return columns;
}

}  // namespace

class WindowHighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        pinLocale();
        if (qGuiApp->primaryScreen()->devicePixelRatio() != 2)
            QSKIP("needs a device pixel ratio of 2 (QT_SCALE_FACTOR=2)");
    }

    void layoutKeepsItsProportions()
    {
        auto w = openWindow();
        verifyLayout(*w);
    }

    void surfaceHasDevicePixels()
    {
        auto w = openWindow();
        const QImage& image = surfaceImage(*w);
        QCOMPARE(image.devicePixelRatio(), 2.0);
        QCOMPARE(image.size(), QSize(1006, 1002));
        QCOMPARE(image.deviceIndependentSize(), QSizeF(503, 501));
        // The logical frame is the same as at ratio 1.
        QCOMPARE(plotOf(*w)->surface().frame().width, 503.0f * 15);
        QCOMPARE(w->plotState().gridUnit, std::int16_t(-343));
    }

    // The y axis (solid) and the grid line at x = 2 (dotted) are each one
    // device-independent pixel wide, as at ratio 1: two whole neighbouring
    // device columns, in the image and in what the widget shows.
    void thinLinesKeepTheirWidth()
    {
        auto w = openWindow();
        const QImage& image = surfaceImage(*w);
        for (double x : {0.0, 2.0}) {
            const QSet<int> columns = inkedColumns(image, *w, x, -5.9, -5.1);
            QCOMPARE(columns.size(), 2);
            const int left = *std::min_element(columns.begin(), columns.end());
            QVERIFY(columns.contains(left + 1));
        }
        QVERIFY(colourNear(*w, 0, -5.5, AxisColor, 0, 0));

        QImage shown = plotOf(*w)->grab().toImage();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.size(), QSize(1014, 1010));
        shown = shown.copy(4, 4, 1006, 1002);  // less the border, 2 px at ratio 2
        for (double x : {0.0, 2.0})
            QCOMPARE(inkedColumns(shown, *w, x, -5.9, -5.1),
                     inkedColumns(image, *w, x, -5.9, -5.1));
    }
};

QTEST_MAIN(WindowHighDpiTest)
#include "window_hidpi_test.moc"
