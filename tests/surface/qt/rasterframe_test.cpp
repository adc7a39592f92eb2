// SPDX-License-Identifier: GPL-3.0-or-later
// The plot's frame, curve and markers as pixels on the window-sized raster
// surface.

#include "rasterform.h"

#include "plot/background.h"
#include "plot/curve.h"
#include "ui/handlers.h"

#include <QTest>

#include <set>
#include <vector>

namespace {

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Axis = qRgb(100, 100, 100);
constexpr QRgb Band = qRgb(235, 235, 255);
constexpr QRgb MaximumRed = qRgb(230, 0, 0);
constexpr QRgb MinimumGreen = qRgb(0, 180, 0);

// The columns of a row (or the rows of a column) that hold the given color.
std::set<int> columnsOf(const QImage& image, int row, QRgb color)
{
    std::set<int> found;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, row) == color)
            found.insert(x);
    return found;
}

std::set<int> rowsOf(const QImage& image, int column, QRgb color)
{
    std::set<int> found;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(column, y) == color)
            found.insert(y);
    return found;
}

std::set<int> unite(std::set<int> a, const std::set<int>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// The pixels first, first + 1, ... first + count - 1.
std::set<int> runFrom(int first, int count)
{
    std::set<int> run;
    for (int i = first; i < first + count; ++i)
        run.insert(i);
    return run;
}

// The members of `found` within a few pixels of `center`.
std::set<int> near(const std::set<int>& found, int center)
{
    return {found.lower_bound(center - 6), found.upper_bound(center + 6)};
}

// The columns near `line` that hold axis color in any row from `from` to
// `to` (a vertical line), or the rows near it in any of those columns.
std::set<int> inkedAcross(const QImage& image, int from, int to, int line, bool vertical)
{
    std::set<int> found;
    for (int i = from; i <= to; ++i)
        found = unite(found,
                      near(vertical ? columnsOf(image, i, Axis) : rowsOf(image, i, Axis), line));
    return found;
}

// The lengths of the runs of axis color and of the gaps between them down
// a column (or along a row) from `from` to `to`, less the first and the
// last run, which the range may cut.
std::vector<int> runsAlong(const QImage& image, int line, int from, int to, bool vertical)
{
    std::vector<int> runs;
    bool inked = false;
    for (int i = from; i <= to; ++i) {
        const bool here = image.pixel(vertical ? line : i, vertical ? i : line) == Axis;
        if (runs.empty() || here != inked)
            runs.push_back(0);
        inked = here;
        ++runs.back();
    }
    if (runs.size() < 2)
        return {};
    return {runs.begin() + 1, runs.end() - 1};
}

// How much of the curve's blue an image holds: each bluish pixel counts by
// how far its red falls short of white's, a fully covered one as 1.
double curveInk(const QImage& image)
{
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qBlue(c) > qRed(c) + 20)
                ink += (255 - qRed(c)) / 255.0;
        }
    return ink;
}

bool isBluish(QRgb c) { return qBlue(c) >= 150 && qRed(c) <= 100 && qGreen(c) <= 100; }

}  // namespace

class RasterFrameTest : public QObject {
    Q_OBJECT

private slots:
    void axesCrossAtTheCenter()
    {
        RasterForm f;
        drawBackground(f.state, f.plot);
        QCOMPARE(f.plot.mapping.gridUnit, -343);
        const QPoint center = f.pixelAt(0, 0);
        QCOMPARE(center, QPoint(251, 250));  // the middle pixel of 503 x 501
        QCOMPARE(f.pixel(center), Axis);

        // Solid and one pixel wide over the grid's full height and width,
        // and nothing beyond +-10 units.
        const int top = f.pixelOfGraph(0, 10).y();
        const int bottom = f.pixelOfGraph(0, -10).y();
        const int left = f.pixelOfGraph(-10, 0).x();
        const int right = f.pixelOfGraph(10, 0).x();
        for (int y = top; y <= bottom; ++y)
            QCOMPARE(f.pixel({center.x(), y}), Axis);
        for (int x = left; x <= right; ++x)
            QCOMPARE(f.pixel({x, center.y()}), Axis);
        const int cellMiddle = f.pixelOfGraph(0, 0.5).y();
        QCOMPARE(columnsOf(f.image(), cellMiddle, Axis).count(center.x() - 1), 0u);
        QCOMPARE(columnsOf(f.image(), cellMiddle, Axis).count(center.x() + 1), 0u);
        QCOMPARE(f.pixel({center.x(), top - 3}), White);
        QCOMPARE(f.pixel({right + 3, center.y()}), White);
    }

    void gridLinesAreOneUnitApartAndDotted()
    {
        RasterForm f;
        drawBackground(f.state, f.plot);
        // Between two horizontal lines, two neighbouring rows together show
        // every vertical line (dot or gap alternate), each one pixel wide.
        std::set<int> expectedColumns;
        std::set<int> expectedRows;
        for (int i = -9; i <= 9; ++i) {
            expectedColumns.insert(f.pixelOfGraph(i, 0).x());
            expectedRows.insert(f.pixelOfGraph(0, i).y());
        }
        QCOMPARE(expectedColumns.size(), 19u);
        const int row = f.pixelOfGraph(0, 3.5).y();
        QCOMPARE(unite(columnsOf(f.image(), row, Axis), columnsOf(f.image(), row + 1, Axis)),
                 expectedColumns);
        const int column = f.pixelOfGraph(-6.5, 0).x();
        QCOMPARE(unite(rowsOf(f.image(), column, Axis), rowsOf(f.image(), column + 1, Axis)),
                 expectedRows);

        // Dotted: along a grid line away from the axes, dots and gaps alternate.
        const int gridColumn = f.pixelOfGraph(4, 0).x();
        const int from = f.pixelOfGraph(0, 7.8).y();
        for (int y = from; y < from + 10; ++y)
            QVERIFY((f.pixel({gridColumn, y}) == Axis) != (f.pixel({gridColumn, y + 1}) == Axis));
    }

    // The band between the domain ends, 20 units high, under the axes and
    // the dotted grid; ends beyond the grid, however far or infinite, take
    // it up to the surface's edge on their side.
    void bandCoversTheDomainUnderTheGrid_data()
    {
        QTest::addColumn<QString>("x0");
        QTest::addColumn<QString>("x1");
        QTest::addColumn<double>("inX");   // graph x inside the band, between grid lines
        QTest::addColumn<double>("outX");  // graph x outside it, or NaN when none
        QTest::addColumn<bool>("toLeftEdge");
        QTest::addColumn<bool>("toRightEdge");
        QTest::newRow("start domain") << "-5"
                                      << " 5" << 2.5 << 7.5 << false << false;
        QTest::newRow("reversed domain") << " 5"
                                         << "-5" << -2.5 << -7.5 << false << false;
        QTest::newRow("beyond the grid") << "-15"
                                         << " 15" << -7.5 << qQNaN() << true << true;
        QTest::newRow("-1e40 to infinity") << "-1e40"
                                           << "1e400" << 7.5 << qQNaN() << true << true;
        QTest::newRow("5 to infinity") << " 5"
                                       << "1e400" << 7.5 << 2.5 << false << true;
        QTest::newRow("-infinity to -5") << "-1e400"
                                         << "-5" << -7.5 << -2.5 << true << false;
        QTest::newRow("reversed, 1e35 to -1e300") << "1e35"
                                                  << "-1e300" << -7.5 << qQNaN() << true << true;
    }
    void bandCoversTheDomainUnderTheGrid()
    {
        QFETCH(QString, x0);
        QFETCH(QString, x1);
        QFETCH(double, inX);
        QFETCH(double, outX);
        QFETCH(bool, toLeftEdge);
        QFETCH(bool, toRightEdge);
        RasterForm f;
        f.test.domainInForceCheck.state = CheckState::Checked;
        f.test.showDomainCheck.state = CheckState::Checked;
        f.test.domainEndBoxes[0].contents = x0.toStdString();
        f.test.domainEndBoxes[1].contents = x1.toStdString();
        drawBackground(f.state, f.plot);

        QCOMPARE(f.pixel(f.pixelOfGraph(inX, 2.5)), Band);
        QCOMPARE(f.pixel(f.pixelOfGraph(inX, -9.5)), Band);
        QCOMPARE(f.pixel(f.pixelOfGraph(inX, 10.5)), White);  // the band is 20 units high
        if (!std::isnan(outX))
            QCOMPARE(f.pixel(f.pixelOfGraph(outX, 2.5)), White);
        const int row = f.pixelOfGraph(0, 2.5).y();
        QCOMPARE(f.pixel({0, row}), toLeftEdge ? Band : White);
        QCOMPARE(f.pixel({f.image().width() - 1, row}), toRightEdge ? Band : White);

        // Axes and grid on top: the solid horizontal axis, and a dot of the
        // vertical grid line beside inX in one of two neighbouring rows.
        if (std::fabs(inX) < 10) {
            QCOMPARE(f.pixel(f.pixelOfGraph(inX, 0)), Axis);
            const QPoint gridLine = f.pixelOfGraph(std::trunc(inX), 2.5);
            QVERIFY(f.pixel(gridLine) == Axis || f.pixel(gridLine + QPoint(0, 1)) == Axis);
        }
    }

    void noBandUnlessBothBoxesAreTicked()
    {
        RasterForm f;
        f.test.domainInForceCheck.state = CheckState::Checked;
        drawBackground(f.state, f.plot);
        QCOMPARE(f.pixel(f.pixelOfGraph(2.5, 2.5)), White);
    }

    void curveAndMarkersWhereTheMappingPutsThem()
    {
        // y = 0.2 (x - 1)² - 3 over [-5, 5]: the maximum at the left end
        // (-5, 4.2), the minimum at the vertex (1, -3).
        RasterForm f;
        f.test.domainInForceCheck.state = CheckState::Checked;
        f.test.showExtremeChecks[0].state = CheckState::Checked;
        f.test.showExtremeChecks[1].state = CheckState::Checked;
        f.test.setCoefficients(0.2, -0.4, -2.8);
        plotCurve(f.state, f.plot);

        QCOMPARE(f.pixel(f.pixelOfGraph(-5, 4.2)), MaximumRed);
        QCOMPARE(f.pixel(f.pixelOfGraph(1, -3)), MinimumGreen);
        QVERIFY(f.pixel(f.pixelOfGraph(5, 0.2)) != MaximumRed);  // no marker at the lower end
        for (double x : {-3.0, 3.0}) {
            const QRgb c = f.pixel(f.pixelOfGraph(x, 0.2 * (x - 1) * (x - 1) - 3));
            QVERIFY2(isBluish(c), qPrintable(QString::number(c, 16)));
        }
        // The curve's color is pale outside the domain.
        const QRgb outside = f.pixel(f.pixelOfGraph(-7, 0.2 * 64 - 3));
        QVERIFY2(qRed(outside) > 120 && qBlue(outside) > qRed(outside),
                 qPrintable(QString::number(outside, 16)));
        // A marker is a tenth of a grid unit across each way (2.3 pixels).
        const QPoint vertex = f.pixelOfGraph(1, -3);
        QCOMPARE(f.pixel(vertex + QPoint(2, 0)), MinimumGreen);
        QVERIFY(f.pixel(vertex + QPoint(5, 0)) != MinimumGreen);
    }

    void startUpPlotIsTheParabola()
    {
        RasterForm f;
        handlers::onStart(f.state, f.plot);
        for (double x : {-2.0, -1.0, 0.5, 3.0}) {
            const QRgb c = f.pixel(f.pixelOfGraph(x, x * x));
            QVERIFY2(isBluish(c), qPrintable(QString::number(x)));
        }
        QCOMPARE(f.pixel(f.pixelOfGraph(3.5, 3.5 * 3.5 - 3)), White);
    }

    void keptPointsShowInTheMargin()
    {
        // A kept point at y = 10.5 shows above the grid, filled with the
        // fill in force (here the band's).
        RasterForm f;
        f.test.domainInForceCheck.state = CheckState::Checked;
        f.test.showDomainCheck.state = CheckState::Checked;
        f.surface.setFilled(true);
        f.plot.trails.maximum.record({2.5, 10.5});
        drawBackground(f.state, f.plot);
        QCOMPARE(f.pixel(f.pixelOfGraph(2.5, 10.5)), Band);
        QCOMPARE(f.pixel(f.pixelOfGraph(2.5, 10.5) + QPoint(0, -4)), White);
    }

    // At a device pixel ratio r the plot is the ratio-1 picture at r times
    // the resolution: the curve (pen width 2) and the axes and grid lines
    // (width 1) are r times as wide, rounded to whole pixels, and the grid's
    // dots and gaps as long as its lines are wide. The grid stays where it
    // is in device-independent pixels.
    void linesScaleWithTheRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("curve");  // device pixels
        QTest::addColumn<int>("thin");   // an axis, a grid line, a dot, a gap
        QTest::newRow("ratio 1") << qreal(1) << 2 << 1;
        QTest::newRow("ratio 1.5") << qreal(1.5) << 3 << 2;
        QTest::newRow("ratio 2") << qreal(2) << 4 << 2;
    }
    void linesScaleWithTheRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, curve);
        QFETCH(int, thin);
        RasterForm f(ratio);
        f.test.setCoefficients(0, 0, 3.5);  // a horizontal curve: its rows are exact
        plotCurve(f.state, f.plot);
        QCOMPARE(f.plot.mapping.gridUnit, -343);

        const std::set<int> curveRows = rowsOf(f.image(), f.pixelOfGraph(2.5, 0).x(),
                                               qRgb(0, 0, 200));
        QCOMPARE(curveRows, runFrom(*curveRows.begin(), curve));
        QVERIFY(curveRows.count(f.pixelOfGraph(2.5, 3.5).y()));

        // Inside one grid cell, 6 to 7 up and right: the solid vertical axis
        // and the dotted lines at x = 4 and y = -4 crossing it.
        const int top = f.pixelOfGraph(0, 6.9).y();
        const int bottom = f.pixelOfGraph(0, 6.1).y();
        const int left = f.pixelOfGraph(6.1, 0).x();
        const int right = f.pixelOfGraph(6.9, 0).x();
        const int axis = f.pixelAt(0, 0).x();
        for (int y = top; y <= bottom; ++y)
            QCOMPARE(near(columnsOf(f.image(), y, Axis), axis), runFrom(axis - thin / 2, thin));

        const int gridColumn = f.pixelOfGraph(4, 0).x();
        const std::set<int> gridColumns = inkedAcross(f.image(), top, bottom, gridColumn, true);
        QCOMPARE(gridColumns, runFrom(*gridColumns.begin(), thin));
        const int gridRow = f.pixelOfGraph(0, -4).y();
        const std::set<int> gridRows = inkedAcross(f.image(), left, right, gridRow, false);
        QCOMPARE(gridRows, runFrom(*gridRows.begin(), thin));

        // Dots and gaps alternate, each `thin` pixels long, down and across.
        for (const std::vector<int>& runs :
             {runsAlong(f.image(), *gridColumns.begin(), top, bottom, true),
              runsAlong(f.image(), *gridRows.begin(), left, right, false)}) {
            QVERIFY2(runs.size() >= 6, qPrintable(QString::number(runs.size())));
            for (int length : runs)
                QCOMPARE(length, thin);
        }
    }

    // The start-up parabola, slanted and smoothed: at ratio r its ink, in
    // device pixels, is r * r times that at ratio 1 (its width and its length
    // both grow by r).
    void slantedCurveScalesWithTheRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1.5") << qreal(1.5);
        QTest::newRow("ratio 2") << qreal(2);
    }
    void slantedCurveScalesWithTheRatio()
    {
        QFETCH(qreal, ratio);
        RasterForm plain;
        RasterForm fine(ratio);
        handlers::onStart(plain.state, plain.plot);
        handlers::onStart(fine.state, fine.plot);
        const double share = curveInk(fine.image()) / (ratio * ratio * curveInk(plain.image()));
        QVERIFY2(share > 0.95 && share < 1.05, qPrintable(QString::number(share)));
    }
};

QTEST_MAIN(RasterFrameTest)
#include "rasterframe_test.moc"
