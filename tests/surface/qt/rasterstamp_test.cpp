// SPDX-License-Identifier: GPL-3.0-or-later
// Stamped circles give the very pixels of one painter call per circle.

#include "rasterform.h"

#include "plot/curve.h"

#include <QTest>

#include <functional>
#include <initializer_list>
#include <random>

namespace {

using Mode = RasterSurface::CircleMode;

// Runs the same drawing on a stamped and on a plain surface and returns the
// number of pixels that differ, with the first of them in `where`.
int differingPixels(const QImage& a, const QImage& b, QPoint& where)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                where = {x, y};
    return count;
}

QString differences(const QImage& stamped, const QImage& plain)
{
    QPoint where;
    const int count = differingPixels(stamped, plain, where);
    return QString("%1 pixels differ, the first at (%2, %3): %4 stamped, %5 plain")
        .arg(count)
        .arg(where.x())
        .arg(where.y())
        .arg(stamped.pixel(where), 8, 16)
        .arg(plain.pixel(where), 8, 16);
}

// A mix of circles of every pen and fill the surface knows, small and
// large, inside, across the edges and off the image, with lines and boxes
// between them and circles repeated at the same place.
void drawMixedScene(Surface& s, unsigned seed)
{
    std::mt19937 random(seed);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto coordinate = [&](double extent) { return (pick(20001) / 10000.0 - 1) * extent; };
    s.moveFrameTo(-s.frame().width / 2, -s.frame().height / 2);
    const Rgb colors[] = {{230, 0, 0}, {0, 180, 0}, {100, 100, 100}, {235, 235, 255}, {0, 0, 200}};
    const double radii[] = {0, 15, 34.3, 34.3, 34.3, 60, 149.9, 450, 1200};
    double lastX = 0;
    double lastY = 0;
    double lastR = 34.3;
    for (int i = 0; i < 3000; ++i) {
        switch (pick(12)) {
        case 0:
            s.setPenColor(colors[pick(5)]);
            break;
        case 1:
            s.setFillColor(colors[pick(5)]);
            s.setFilled(pick(3) != 0);
            break;
        case 2:
            s.setPenStyle(pick(2) ? PenStyle::Dotted : PenStyle::Solid);
            s.setPenWidth(1 + pick(4));
            break;
        case 3:
            s.drawLine(coordinate(4500), coordinate(4500), coordinate(4500), coordinate(4500));
            break;
        case 4:
            s.drawBox(coordinate(4000), coordinate(4000), coordinate(4000), coordinate(4000));
            break;
        case 5:
            s.drawCircle(lastX, lastY, lastR);  // again at the same place
            break;
        default:
            lastX = coordinate(4200);
            lastY = coordinate(4200);
            lastR = radii[pick(9)];
            s.drawCircle(lastX, lastY, lastR);
        }
    }
}

}  // namespace

class RasterStampTest : public QObject {
    Q_OBJECT

private slots:
    void heavyPlotIsThePlainPicture_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1") << qreal(1);
        QTest::newRow("ratio 1.5") << qreal(1.5);
        QTest::newRow("ratio 2") << qreal(2);
    }
    void heavyPlotIsThePlainPicture()
    {
        // Both trails full, density 10, the band and both markers on.
        QFETCH(qreal, ratio);
        RasterForm stamped(ratio);
        RasterForm plain(ratio, Mode::Plain);
        for (RasterForm* f : {&stamped, &plain}) {
            f->setUpHeavyPlot();
            plotCurve(f->state, f->plot);
            // A second plot without the band fills the kept points green.
            f->test.showDomainCheck.state = CheckState::Unchecked;
            plotCurve(f->state, f->plot);
        }
        QVERIFY2(stamped.image() == plain.image(),
                 qPrintable(differences(stamped.image(), plain.image())));
        // The picture holds the kept points at all: many green pixels.
        int green = 0;
        for (int y = 0; y < plain.image().height(); ++y)
            for (int x = 0; x < plain.image().width(); ++x)
                green += plain.image().pixel(x, y) == qRgb(0, 180, 0);
        QVERIFY(green > plain.image().width() * plain.image().height() / 10);
    }

    void mixedDrawingIsThePlainPicture_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<unsigned>("seed");
        for (qreal ratio : {1.0, 1.25, 1.5, 2.0})
            for (unsigned seed : {1u, 2u, 3u})
                QTest::addRow("ratio %g, seed %u", ratio, seed) << ratio << seed;
    }
    void mixedDrawingIsThePlainPicture()
    {
        QFETCH(qreal, ratio);
        QFETCH(unsigned, seed);
        RasterSurface stamped(QSize(503, 501), ratio);
        TestRasterSurface plain(QSize(503, 501), ratio, Mode::Plain);
        drawMixedScene(stamped, seed);
        drawMixedScene(plain, seed);
        QVERIFY2(stamped.image() == plain.image(),
                 qPrintable(differences(stamped.image(), plain.image())));
    }

    // Every way an image edge or corner can cut a small circle, for each pen
    // the program uses (the dotted one-pixel pen of the kept points is the
    // one the painter cuts in its own way).
    void circlesCutByTheEdgeAreThePlainPicture_data()
    {
        QTest::addColumn<bool>("dotted");
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            QTest::addRow("dotted, width 1, ratio %g", ratio) << true << 1 << ratio;
            QTest::addRow("solid, width 2, ratio %g", ratio) << false << 2 << ratio;
            QTest::addRow("dotted, width 3, ratio %g", ratio) << true << 3 << ratio;
        }
    }
    void circlesCutByTheEdgeAreThePlainPicture()
    {
        QFETCH(bool, dotted);
        QFETCH(int, width);
        QFETCH(qreal, ratio);
        const QSize size(40, 30);
        const double radius = 34.3;
        // The pen is width * ratio device pixels wide, rounded.
        const int reach = static_cast<int>(std::ceil(radius / 15 * ratio + width * ratio)) + 2;
        const QRect image(QPoint(0, 0), size * ratio);
        for (int py = -reach; py < image.height() + reach; ++py) {
            for (int px = -reach; px < image.width() + reach; ++px) {
                if (image.contains(QRect(px - reach, py - reach, 2 * reach + 1, 2 * reach + 1)))
                    continue;  // not cut at all
                RasterSurface stamped(size, ratio);
                TestRasterSurface plain(size, ratio, Mode::Plain);
                for (RasterSurface* s : std::initializer_list<RasterSurface*>{&stamped, &plain}) {
                    s->setPenStyle(dotted ? PenStyle::Dotted : PenStyle::Solid);
                    s->setPenWidth(width);
                    s->setFilled(true);
                    s->setFillColor({0, 180, 0});
                    s->drawCircle((px + 0.5) * 15 / ratio, (py + 0.5) * 15 / ratio, radius);
                }
                QVERIFY2(stamped.image() == plain.image(),
                         qPrintable(QString("center (%1, %2): ").arg(px).arg(py)
                                    + differences(stamped.image(), plain.image())));
            }
        }
    }

    void circleDrawnAgainCoversWhatWasDrawnOverIt()
    {
        RasterSurface s(QSize(100, 100));
        s.setFilled(true);
        s.setFillColor({0, 180, 0});
        s.drawCircle(750, 750, 150);
        s.drawCircle(750, 750, 150);
        s.drawLine(0, 750, 1500, 750);  // through the center, in black
        QCOMPARE(s.image().pixel(50, 50), qRgb(0, 0, 0));
        s.drawCircle(750, 750, 150);
        QCOMPARE(s.image().pixel(50, 50), qRgb(0, 180, 0));
        s.drawCircle(600, 600, 150);  // another circle, its outline across the first
        QCOMPARE(s.image().pixel(47, 47), qRgb(0, 0, 0));
        s.drawCircle(750, 750, 150);
        QCOMPARE(s.image().pixel(47, 47), qRgb(0, 180, 0));
    }
};

QTEST_MAIN(RasterStampTest)
#include "rasterstamp_test.moc"
