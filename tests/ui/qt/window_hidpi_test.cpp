// SPDX-License-Identifier: GPL-3.0-or-later
// The window at device pixel ratios above 1 (run with QT_SCALE_FACTOR at
// 1.25, 1.5, 1.75 or 2): the layout stays in device-independent pixels, the
// plot's border is whole, and at 2 the plot is drawn at device resolution
// with its pens in device-independent pixels.
#include "windowtest.h"

#include <QPalette>
#include <QScreen>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace windowtest;

namespace {

// The columns near the graph point's column, over the rows of graph y from
// y0 to y1, that hold any pixel other than white.
QSet<int> inkedColumns(const QImage& image, const MainWindow& w, double x, double y0, double y1)
{
    const int center = pixelAt(w, x, y0).x();
    const int top = pixelAt(w, x, y1).y();
    const int bottom = pixelAt(w, x, y0).y();
    QSet<int> columns;
    for (int row = top; row <= bottom; ++row)
        for (int column = center - 4; column <= center + 4; ++column)
            if (image.pixelColor(column, row) != White)
                columns.insert(column);
    return columns;
}

// A color the window never paints, on which it is drawn.
const QColor Unpainted(255, 0, 255);

// The whole window at the screen's ratio as it reaches the screen, drawn on
// a canvas of the unpainted color, one canvas pixel per device pixel.
QImage drawnWindow(MainWindow& w)
{
    const qreal ratio = w.devicePixelRatioF();
    QImage canvas((QSizeF(w.size()) * ratio).toSize(), QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Unpainted);
    w.render(&canvas);
    return canvas;
}

// The first pixel of the color, or a null point.
QPoint find(const QImage& image, QColor color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                return QPoint(x, y);
    return {};
}

// One side of the plot's border, crossed from outside in: where it starts
// on the canvas, the step inwards, and the colors of its outer and inner
// lines from the palette.
struct BorderSide {
    const char* name;
    QPoint start;
    QPoint step;
    QColor outer;
    QColor inner;
};

// The four sides, crossed through the middle of each edge. The widget's
// device pixels are those whose centers lie inside its rectangle scaled by
// the ratio.
QList<BorderSide> borderSides(const GraphWidget& graph, qreal ratio, bool focused)
{
    const QRect g(graph.mapTo(graph.window(), QPoint(0, 0)), graph.size());
    const auto device = [ratio](int logical) { return int(std::lround(logical * ratio)); };
    const int left = device(g.left());
    const int top = device(g.top());
    const int right = device(g.left() + g.width()) - 1;
    const int bottom = device(g.top() + g.height()) - 1;
    const QPoint middle((left + right) / 2, (top + bottom) / 2);
    // As the canvas holds them: 8-bit RGB, whatever form the palette keeps.
    const auto color = [&graph](QPalette::ColorRole role) {
        return QColor(graph.palette().color(role).rgb());
    };
    const QColor highlight = color(QPalette::Highlight);
    const QColor topLeft = focused ? highlight : color(QPalette::Dark);
    const QColor bottomRight = focused ? highlight : color(QPalette::Light);
    const QColor shadow = color(QPalette::Shadow);
    const QColor midlight = color(QPalette::Midlight);
    return {{"left", {left, middle.y()}, {1, 0}, topLeft, shadow},
            {"top", {middle.x(), top}, {0, 1}, topLeft, shadow},
            {"right", {right, middle.y()}, {-1, 0}, bottomRight, midlight},
            {"bottom", {middle.x(), bottom}, {0, -1}, bottomRight, midlight}};
}

// The colors met from the start, as runs of equal pixels: the first few.
QList<std::pair<QColor, int>> runs(const QImage& image, QPoint start, QPoint step, int length)
{
    QList<std::pair<QColor, int>> found;
    for (QPoint p = start; length-- > 0; p += step) {
        const QColor c = image.pixelColor(p);
        if (!found.isEmpty() && found.last().first == c)
            ++found.last().second;
        else
            found.append({c, 1});
    }
    return found;
}

QString describeRuns(const QList<std::pair<QColor, int>>& found)
{
    QStringList parts;
    for (const auto& [color, count] : found)
        parts << QStringLiteral("%1 x%2").arg(color.name()).arg(count);
    return parts.join(QStringLiteral(", "));
}

}  // namespace

class WindowHighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        pinLocale();
        if (qGuiApp->primaryScreen()->devicePixelRatio() <= 1)
            QSKIP("needs a device pixel ratio above 1 (QT_SCALE_FACTOR=1.5, for one)");
    }

    void layoutKeepsItsProportions()
    {
        auto w = openWindow();
        verifyLayout(*w);
    }

    // Every device pixel of the window is painted: the plot's border and
    // drawing area leave no gap between them, whatever the ratio rounds.
    // Each side of the border is its two lines in the palette's colors,
    // the outer one in the highlight color while the plot has the focus,
    // each a device-independent pixel wide rounded to whole device pixels,
    // and the white drawing area right inside.
    void borderIsWhole_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::newRow("with the focus") << true;
        QTest::newRow("without the focus") << false;
    }

    void borderIsWhole()
    {
        QFETCH(bool, focused);
        auto w = openWindow();
        if (!focused)
            control(*w, "exitButton")->setFocus();
        QCOMPARE(plotOf(*w)->hasFocus(), focused);
        const QImage canvas = drawnWindow(*w);
        const QPoint gap = find(canvas, Unpainted);
        QVERIFY2(
            gap.isNull(),
            qPrintable(
                QStringLiteral("device pixel %1,%2 is never painted").arg(gap.x()).arg(gap.y())));

        const qreal ratio = canvas.devicePixelRatio();
        const int thinnest = int(std::floor(ratio));
        const int thickest = int(std::ceil(ratio));
        for (const BorderSide& side : borderSides(*plotOf(*w), ratio, focused)) {
            const auto found = runs(canvas, side.start, side.step, 3 * thickest + 1);
            const QString seen = QString::fromLatin1(side.name) + ": " + describeRuns(found);
            QVERIFY2(found.size() == 3, qPrintable(seen));
            QVERIFY2(found[0].first == side.outer, qPrintable(seen));
            QVERIFY2(found[1].first == side.inner, qPrintable(seen));
            QVERIFY2(found[2].first == White, qPrintable(seen));
            for (int line : {0, 1})
                QVERIFY2(found[line].second >= thinnest && found[line].second <= thickest,
                         qPrintable(seen));
        }
    }

    void surfaceHasDevicePixels()
    {
        if (qGuiApp->primaryScreen()->devicePixelRatio() != 2)
            QSKIP("sizes at a device pixel ratio of 2 (QT_SCALE_FACTOR=2)");
        auto w = openWindow();
        const QImage& image = surfaceImage(*w);
        QCOMPARE(image.devicePixelRatio(), 2.0);
        QCOMPARE(image.size(), QSize(1006, 1002));
        QCOMPARE(image.deviceIndependentSize(), QSizeF(503, 501));
        // The logical frame is the same as at ratio 1, and so is the grid:
        // the grid lines at x = ±9 lie 9 × 343 logical units either side of
        // the center, (3772.5 ∓ 3087) / 15 logical pixels from the left edge.
        QCOMPARE(plotOf(*w)->surface().frame().width, 503.0f * 15);
        QCOMPARE(inkedColumns(image, *w, -9, -5.9, -5.1), (QSet<int>{90, 91}));
        QCOMPARE(inkedColumns(image, *w, 9, -5.9, -5.1), (QSet<int>{914, 915}));
    }

    // The y axis (solid) and the grid line at x = 2 (dotted) are each one
    // device-independent pixel wide, as at ratio 1: two whole neighbouring
    // device columns, in the image and in what the widget shows.
    void thinLinesKeepTheirWidth()
    {
        if (qGuiApp->primaryScreen()->devicePixelRatio() != 2)
            QSKIP("widths at a device pixel ratio of 2 (QT_SCALE_FACTOR=2)");
        auto w = openWindow();
        const QImage& image = surfaceImage(*w);
        for (double x : {0.0, 2.0}) {
            const QSet<int> columns = inkedColumns(image, *w, x, -5.9, -5.1);
            QCOMPARE(columns.size(), 2);
            const int left = *std::min_element(columns.begin(), columns.end());
            QVERIFY(columns.contains(left + 1));
        }
        QVERIFY(colorNear(*w, 0, -5.5, AxisColor, 0, 0));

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
