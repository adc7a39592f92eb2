// SPDX-License-Identifier: GPL-3.0-or-later
// The raster surface's own drawing: size and unit, the frame, pen and fill,
// clipping, the change and repaint notices, and the culling of coordinates
// that are not finite or lie far off the surface.

#include "surface/qt/rastersurface.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Red = qRgb(230, 0, 0);
constexpr QRgb Green = qRgb(0, 180, 0);
constexpr double Twips = raster::TwipsPerPixel;
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A surface of the window's size with its origin at the center, as the plot
// leaves it; pixel (251, 250) holds the origin.
struct Centered {
    RasterSurface surface{QSize(503, 501)};
    Centered() { surface.moveFrameTo(-surface.frame().width / 2, -surface.frame().height / 2); }
    QRgb at(int x, int y) const { return surface.image().pixel(x, y); }
};

int countOf(const QImage& image, QRgb color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color;
    return count;
}

bool allWhite(const QImage& image)
{
    return countOf(image, White) == image.width() * image.height();
}

// The rows of a column that are not white.
QList<int> inkedRows(const QImage& image, int column)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(column, y) != White)
            rows << y;
    return rows;
}

// The columns of a row darker than mid-gray.
QList<int> darkColumns(const QImage& image, int row)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, row)) < 200)
            columns << x;
    return columns;
}

// The rows of a column that hold the color, as the lengths of their runs
// of neighbouring rows, top first.
QList<int> runsDown(const QImage& image, int column, QRgb color)
{
    QList<int> runs;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(column, y) != color)
            continue;
        if (y == 0 || image.pixel(column, y - 1) != color)
            runs << 0;
        ++runs.back();
    }
    return runs;
}

}  // namespace

class RasterSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void sizeUnitAndRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<qreal>("imageRatio");
        QTest::newRow("ratio 1") << qreal(1) << QSize(503, 501) << qreal(1);
        QTest::newRow("ratio 2") << qreal(2) << QSize(1006, 1002) << qreal(2);
        QTest::newRow("ratio 1.5 rounds up") << qreal(1.5) << QSize(755, 752) << qreal(1.5);
        QTest::newRow("ratio 0 counts as 1") << qreal(0) << QSize(503, 501) << qreal(1);
        QTest::newRow("ratio NaN counts as 1") << qreal(NaN) << QSize(503, 501) << qreal(1);
    }
    void sizeUnitAndRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(QSize, imageSize);
        QFETCH(qreal, imageRatio);
        RasterSurface surface(QSize(503, 501), ratio);
        QCOMPARE(surface.frame().width, 7545.0f);
        QCOMPARE(surface.frame().height, 7515.0f);
        QCOMPARE(surface.image().size(), imageSize);
        QCOMPARE(surface.image().devicePixelRatio(), imageRatio);
        QVERIFY(allWhite(surface.image()));
        // Drawing leaves the ratio as it was.
        surface.drawLine(0, 0, 3000, 2000);
        surface.drawCircle(1500, 1500, 300);
        QCOMPARE(surface.image().devicePixelRatio(), imageRatio);
    }

    void frameMovesTheMapping()
    {
        RasterSurface surface(QSize(100, 80));
        surface.drawLine(10 * Twips, 20 * Twips, 10 * Twips, 20 * Twips);  // a one-pixel point
        QCOMPARE(surface.image().pixel(10, 20), Black);
        surface.moveFrameTo(-5 * Twips, 7 * Twips);
        surface.drawLine(10 * Twips, 20 * Twips, 10 * Twips, 20 * Twips);
        QCOMPARE(surface.image().pixel(15, 13), Black);
        QCOMPARE(countOf(surface.image(), Black), 2);
    }

    void penWidthStyleAndColor()
    {
        Centered c;
        c.surface.setPenColor({230, 0, 0});
        c.surface.setPenWidth(3);
        c.surface.drawLine(-1500, -1500, 1500, -1500);  // y = -100 px from the center
        QCOMPARE(inkedRows(c.surface.image(), 251), (QList<int>{149, 150, 151}));
        QCOMPARE(c.at(251, 150), Red);

        c.surface.setPenWidth(1);
        c.surface.setPenStyle(PenStyle::Dotted);
        c.surface.drawLine(-1500, 1500, 1500, 1500);
        for (int x = 160; x < 340; ++x)
            QVERIFY((c.at(x, 350) == Red) != (c.at(x + 1, 350) == Red));

        // A slanted dotted line is broken too.
        c.surface.clear();
        c.surface.drawLine(-3000, -3000, 3000, 2000);
        const int inked = c.surface.image().width() * c.surface.image().height()
                          - countOf(c.surface.image(), White);
        c.surface.clear();
        c.surface.setPenStyle(PenStyle::Solid);
        c.surface.drawLine(-3000, -3000, 3000, 2000);
        const int solid = c.surface.image().width() * c.surface.image().height()
                          - countOf(c.surface.image(), White);
        QVERIFY2(inked < solid * 3 / 4, qPrintable(QString("%1 of %2").arg(inked).arg(solid)));
    }

    // Pens are as wide in device-independent pixels at any ratio: a
    // segment, the outline of a box and the outline of a circle are width *
    // ratio device pixels wide, rounded to whole pixels, halves up, at least
    // one. A circle keeps its radius in device-independent pixels.
    void penWidthsScaleWithTheRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("pixels");
        QTest::newRow("ratio 1, width 1") << qreal(1) << 1 << 1;
        QTest::newRow("ratio 1, width 2") << qreal(1) << 2 << 2;
        QTest::newRow("ratio 1, width 0 counts as 1") << qreal(1) << 0 << 1;
        QTest::newRow("ratio 1.25, width 1") << qreal(1.25) << 1 << 1;
        QTest::newRow("ratio 1.25, width 2: 2.5 up") << qreal(1.25) << 2 << 3;
        QTest::newRow("ratio 1.5, width 1: 1.5 up") << qreal(1.5) << 1 << 2;
        QTest::newRow("ratio 1.5, width 2") << qreal(1.5) << 2 << 3;
        QTest::newRow("ratio 1.5, width 3: 4.5 up") << qreal(1.5) << 3 << 5;
        QTest::newRow("ratio 2, width 1") << qreal(2) << 1 << 2;
        QTest::newRow("ratio 2, width 2") << qreal(2) << 2 << 4;
        QTest::newRow("ratio 2, width -3 counts as 1") << qreal(2) << -3 << 2;
        QTest::newRow("ratio 3, width 2") << qreal(3) << 2 << 6;
    }
    void penWidthsScaleWithTheRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, width);
        QFETCH(int, pixels);
        RasterSurface s(QSize(200, 160), ratio);
        s.moveFrameTo(-1500, -1200);
        s.setPenColor({230, 0, 0});
        s.setFilled(true);
        s.setFillColor({0, 180, 0});
        s.setPenWidth(width);
        s.drawLine(-1500, -900, 1500, -900);  // 60 px above the center
        s.drawBox(-1200, 600, 1200, 1050);    // 40 to 70 px below it
        s.drawCircle(0, 0, 300);              // 20 px about it
        const QImage& image = s.image();

        // Down a column left of the circle: the segment, the box's top and
        // its bottom.
        QCOMPARE(runsDown(image, qRound(60 * ratio), Red), (QList<int>{pixels, pixels, pixels}));

        // Right from the circle's center pixel: fill, outline, nothing.
        const int center = static_cast<int>(100 * ratio);
        const int row = static_cast<int>(80 * ratio);
        int x = center;
        while (image.pixel(x, row) == Green)
            ++x;
        const int outline = x;
        while (image.pixel(x, row) == Red)
            ++x;
        QCOMPARE(x - outline, pixels);
        QCOMPARE(image.pixel(x, row), White);
        // The outline's middle lies on the radius, 20 px out, to within the
        // pixel the center is snapped to.
        const double middle = (outline + x) / 2.0;
        QVERIFY2(std::fabs(middle - (center + 0.5 + 20 * ratio)) <= 1,
                 qPrintable(QString("outline %1 to %2").arg(outline).arg(x)));
    }

    void settingsOutlastCls()
    {
        Centered c;
        c.surface.setPenColor({0, 180, 0});
        c.surface.setPenWidth(2);
        c.surface.clear();
        QVERIFY(allWhite(c.surface.image()));
        c.surface.drawLine(0, -1500, 0, 1500);
        // Two pixels wide about x = 251.5: pixels 251 and 252.
        QCOMPARE(c.at(250, 250), White);
        QCOMPARE(c.at(251, 250), Green);
        QCOMPARE(c.at(252, 250), Green);
        QCOMPARE(c.at(253, 250), White);
    }

    void boxCornersInEitherOrder_data()
    {
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("second");
        QTest::newRow("top left, bottom right") << QPointF(-600, -300) << QPointF(900, 450);
        QTest::newRow("bottom right, top left") << QPointF(900, 450) << QPointF(-600, -300);
        QTest::newRow("top right, bottom left") << QPointF(900, -300) << QPointF(-600, 450);
        QTest::newRow("bottom left, top right") << QPointF(-600, 450) << QPointF(900, -300);
    }
    void boxCornersInEitherOrder()
    {
        QFETCH(QPointF, first);
        QFETCH(QPointF, second);
        Centered c;
        c.surface.setFilled(true);
        c.surface.setFillColor({0, 180, 0});
        c.surface.drawBox(first.x(), first.y(), second.x(), second.y());
        // Pixels 211..311 across and 230..280 down, outlined in the pen.
        QCOMPARE(c.at(240, 260), Green);
        QCOMPARE(c.at(211, 260), Black);
        QCOMPARE(c.at(311, 260), Black);
        QCOMPARE(c.at(240, 230), Black);
        QCOMPARE(c.at(240, 280), Black);
        QCOMPARE(c.at(210, 260), White);
        QCOMPARE(c.at(312, 260), White);
        QCOMPARE(c.at(240, 229), White);
        QCOMPARE(c.at(240, 281), White);
        QCOMPARE(countOf(c.surface.image(), Black), 2 * 101 + 2 * 51 - 4);
        QCOMPARE(countOf(c.surface.image(), Green), 99 * 49);
    }

    void boxAndCircleWithoutFillKeepTheirInside()
    {
        Centered c;
        c.surface.setFillColor({0, 180, 0});  // fill style stays at no fill
        c.surface.drawBox(-600, -300, 900, 450);
        c.surface.drawCircle(-2000, -2000, 300);
        QCOMPARE(c.at(240, 260), White);
        QCOMPARE(c.at(211, 260), Black);
        QCOMPARE(c.at(118, 117), White);  // the circle's center
        QCOMPARE(c.at(118 + 20, 117), Black);
        QCOMPARE(countOf(c.surface.image(), Green), 0);
    }

    void circleIsFilledAndOutlined()
    {
        Centered c;
        c.surface.setFilled(true);
        c.surface.setFillColor({0, 180, 0});
        c.surface.setPenColor({230, 0, 0});
        c.surface.drawCircle(0, 0, 300);  // 20 pixels
        QCOMPARE(c.at(251, 250), Green);
        QCOMPARE(c.at(251 + 15, 250), Green);
        QCOMPARE(c.at(251 + 20, 250), Red);
        QCOMPARE(c.at(251 - 20, 250), Red);
        QCOMPARE(c.at(251, 250 - 20), Red);
        QCOMPARE(c.at(251 + 23, 250), White);
        const QImage first = c.surface.image();
        c.surface.clear();
        c.surface.drawCircle(0, 0, -300);  // a negative radius draws the same circle
        QCOMPARE(c.surface.image(), first);
    }

    void clippedAtTheImageEdge()
    {
        Centered c;
        c.surface.setFilled(true);
        c.surface.setFillColor({0, 180, 0});
        c.surface.drawCircle(-c.surface.frame().width / 2, 0, 300);  // centered on the left edge
        c.surface.drawLine(3000, 3000, 5000, 5000);                  // runs off the bottom right
        QCOMPARE(c.at(0, 250), Green);
        QCOMPARE(c.at(20, 250), Black);
        QCOMPARE(c.at(22, 250), White);
        QVERIFY(c.at(451, 450) != White);
        QVERIFY(c.at(500, 499) != White || c.at(499, 499) != White);
    }

    void changeAndRepaintNotices()
    {
        Centered c;
        int changes = 0;
        int repaints = 0;
        c.surface.onChanged([&] { ++changes; });
        c.surface.onRepaint([&] { ++repaints; });
        c.surface.drawLine(0, 0, 100, 100);
        QCOMPARE(changes, 1);
        c.surface.drawCircle(0, 0, 100);
        c.surface.drawCircle(0, 0, 100);
        c.surface.clear();
        QVERIFY(changes >= 3);
        const int before = changes;
        c.surface.drawLine(NaN, 0, 100, 100);  // culled: no change
        c.surface.drawCircle(1e30, 0, 100);    // culled
        QCOMPARE(changes, before);
        QCOMPARE(repaints, 0);
        c.surface.repaint();
        QCOMPARE(repaints, 1);
        QCOMPARE(changes, before);
    }

    // Coordinates that cannot show are dropped without touching the image;
    // values beyond the float range arrive as infinities. A segment with an
    // end that is not finite is dropped, a box only when a corner is not a
    // number (an infinite one reaches the edge, see below).
    void culledDrawingLeavesTheImage_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QList<double>>("args");
        const QList<QList<double>> notANumber{
            {NaN, 0, 100, 100}, {0, NaN, 100, 100},      {0, 0, NaN, 100},
            {0, 0, 100, NaN},   {NaN, -3430, Inf, 3430},  // a band with one end not a number, the other infinite
        };
        const QList<QList<double>> farOff{
            {1e30, 1e30, 2e30, 2e30},
            {-1e30, 1e30, 1e30, 1e30},  // far below the surface
            {-Inf, Inf, Inf, Inf},      // infinitely far below it
        };
        const QList<QList<double>> infinite{
            {Inf, 0, 100, 100}, {0, -Inf, 100, 100}, {1e300, 0, 0, 0}, {-Inf, 0, Inf, 0}};
        // Slanted segments across the surface with ends far out.
        const QList<QList<double>> farEnds{{-1e30, -1e30, 1e30, 1e30},
                                           {-3.4e38, 3.4e38, 3.4e38, -3.4e38}};
        for (const QList<double>& args : notANumber + farOff + infinite + farEnds)
            QTest::addRow("line %g %g %g %g", args[0], args[1], args[2], args[3]) << "line" << args;
        for (const QList<double>& args : notANumber + farOff)
            QTest::addRow("box %g %g %g %g", args[0], args[1], args[2], args[3]) << "box" << args;
        const QList<QList<double>> badCircles{{NaN, 0, 50},     {0, NaN, 50},  {0, 0, NaN},
                                              {0, 0, Inf},      {Inf, 0, 50},  {1e30, 0, 50},
                                              {0, -1e30, 1e29}, {8000, 0, 200}};
        for (const QList<double>& args : badCircles)
            QTest::addRow("circle %g %g %g", args[0], args[1], args[2]) << "circle" << args;
    }
    void culledDrawingLeavesTheImage()
    {
        QFETCH(QString, op);
        QFETCH(QList<double>, args);
        Centered c;
        c.surface.setFilled(true);
        c.surface.setPenStyle(PenStyle::Dotted);
        if (op == "line")
            c.surface.drawLine(args[0], args[1], args[2], args[3]);
        else if (op == "box")
            c.surface.drawBox(args[0], args[1], args[2], args[3]);
        else
            c.surface.drawCircle(args[0], args[1], args[2]);
        QVERIFY(allWhite(c.surface.image()));
    }

    // Segments from far beyond the image draw exactly their visible part.
    void farReachingSegmentsDrawTheirVisiblePart()
    {
        Centered c;
        c.surface.drawLine(-1e30, 0, 1e30, 0);
        c.surface.drawLine(0, 1e30, 0, -1e30);
        for (int x = 0; x < 503; ++x)
            QCOMPARE(c.at(x, 250), Black);
        QCOMPARE(inkedRows(c.surface.image(), 251).size(), 501);
        QCOMPARE(countOf(c.surface.image(), Black), 503 + 501 - 1);

        // The diagonals through the center, one solid and one dotted, with
        // ends more than 600,000 pixels out.
        c.surface.clear();
        c.surface.drawLine(-1e7, -1e7, 1e7, 1e7);  // device y = x - 1
        for (int row : {0, 99, 250, 399, 500}) {
            const QList<int> dark = darkColumns(c.surface.image(), row);
            QVERIFY2(!dark.isEmpty() && dark.front() >= row && dark.back() <= row + 2,
                     qPrintable(QString("row %1").arg(row)));
        }
        c.surface.setPenStyle(PenStyle::Dotted);
        c.surface.drawLine(-1e7, 1e7, 1e7, -1e7);  // device y = 502 - x
        int dark = 0;
        for (int x = 350; x < 450; ++x)
            dark += qGray(c.at(x, 501 - x)) < 128;
        QVERIFY2(dark > 20 && dark < 80, qPrintable(QString::number(dark)));
    }

    // A box whose corners lie beyond the surface, however far or infinite,
    // covers everything up to its edge, with its outline there off the image.
    void farReachingBoxesReachTheEdge_data()
    {
        QTest::addColumn<double>("far");
        QTest::newRow("far") << 1e30;
        QTest::newRow("beyond the float range") << 1e300;
        QTest::newRow("infinite") << Inf;
    }
    void farReachingBoxesReachTheEdge()
    {
        QFETCH(double, far);
        Centered c;
        c.surface.setFilled(true);
        c.surface.setFillColor({0, 180, 0});
        c.surface.drawBox(-far, 0, far, far);  // the lower half, from row 250 down
        QCOMPARE(c.at(0, 251), Green);
        QCOMPARE(c.at(502, 500), Green);
        QCOMPARE(c.at(100, 250), Black);
        QCOMPARE(c.at(100, 249), White);
        QCOMPARE(countOf(c.surface.image(), Green), 503 * 250);
        QCOMPARE(countOf(c.surface.image(), Black), 503);
        c.surface.drawBox(far, -far, -far, far);
        QCOMPARE(countOf(c.surface.image(), Green), 503 * 501);

        // Thick dotted pens too keep the outline beyond the edge.
        c.surface.clear();
        c.surface.setPenWidth(40);
        c.surface.setPenStyle(PenStyle::Dotted);
        c.surface.drawBox(-far, -far, far, far);
        QCOMPARE(countOf(c.surface.image(), Green), 503 * 501);
    }

    // Circles the painter can draw at a bounded cost, up to well beyond the
    // image's size, are drawn; those far larger than the image are culled.
    void largeCirclesAreDrawnAndHugeOnesCulled()
    {
        Centered c;
        c.surface.setFilled(true);
        c.surface.setFillColor({0, 180, 0});
        c.surface.drawCircle(0, 0, 9000);  // 600 pixels: the surface lies inside it
        QCOMPARE(countOf(c.surface.image(), Green), 503 * 501);

        // 900 pixels, its edge 100 pixels right of the center.
        c.surface.clear();
        c.surface.drawCircle(15000, 0, 13500);
        QCOMPARE(c.at(349, 250), White);
        QCOMPARE(c.at(351, 250), Black);
        QCOMPARE(c.at(353, 250), Green);
        QCOMPARE(c.at(502, 250), Green);
        QCOMPARE(c.at(0, 0), White);

        // The widest dotted pen on a small circle covers the surface.
        c.surface.clear();
        c.surface.setPenStyle(PenStyle::Dotted);
        c.surface.setPenWidth(32767);
        c.surface.drawCircle(0, 0, 50);
        QCOMPARE(countOf(c.surface.image(), Black), 503 * 501);

        // A radius of 6.7 million pixels and more: culled, whatever lies
        // inside or across it.
        c.surface.clear();
        c.surface.setPenWidth(1);
        for (const QList<double>& circle : QList<QList<double>>{{0, 0, 1e8},
                                                                {0, 0, 1e30},
                                                                {1e8, 0, 1e8 - 1500},
                                                                {3.4e38, 0, 3.4e38},
                                                                {-1e30, -1e30, 1.4142e30}})
            c.surface.drawCircle(circle[0], circle[1], circle[2]);
        QVERIFY(allWhite(c.surface.image()));
    }
};

QTEST_MAIN(RasterSurfaceTest)
#include "rastersurface_test.moc"
