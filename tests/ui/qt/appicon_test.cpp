// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon at every size of the icon theme, as the build renders
// it: the plot with its crisp outline and shadow, the red axes, and the two
// parabolas where they belong. The window's icon holds the same bitmaps up
// to 64 px, and on a high-DPI screen gives the bitmap made for the device
// pixels, not a smaller one scaled up.

#include "ui/qt/appicon.h"

#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr QRgb kTransparent = 0;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kShadow = 0xffc0c0c0;

bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80 && qAlpha(c) == 255; }
bool isCyan(QRgb c) { return qRed(c) < 120 && qGreen(c) > 150 && qBlue(c) > 150; }
bool isBlue(QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) > 150; }

QImage iconImage(const QIcon& icon, int size)
{
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A stretch of pixels of one exact color.
struct Run {
    QRgb color;
    int length;
};

// The first two runs met walking from `from` in steps of `step`, after the
// transparent margin: the edge of the picture as seen from outside.
QList<Run> edgeFrom(const QImage& image, QPoint from, QPoint step)
{
    QList<Run> runs;
    for (QPoint p = from; image.rect().contains(p); p += step) {
        const QRgb c = image.pixel(p);
        if (runs.isEmpty() && c == kTransparent)
            continue;
        if (!runs.isEmpty() && runs.last().color == c)
            ++runs.last().length;
        else if (runs.size() == 2)
            break;
        else
            runs.append({c, 1});
    }
    return runs;
}

// The lowest pixel of a color class (largest y), leftmost on that row.
QPoint lowest(const QImage& image, bool (*match)(QRgb))
{
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixel(x, y)))
                return {x, y};
    return {-1, -1};
}

// The first column (or row) where a red line runs across the plot, crossed
// here and there by the curves.
int redColumn(const QImage& image)
{
    for (int x = 0; x < image.width(); ++x) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += isRed(image.pixel(x, y));
        if (n > image.height() / 3)
            return x;
    }
    return -1;
}

int redRow(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += isRed(image.pixel(x, y));
        if (n > image.width() / 3)
            return y;
    }
    return -1;
}

const int kThemeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
const int kWindowSizes[] = {16, 22, 24, 32, 48, 64};

// The theme's bitmap of one size, as the build rendered it.
QImage themeImage(int size)
{
    return QImage(QStringLiteral(QG_ICON_DIR "/%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    // The window's icon holds the theme's bitmaps up to 64 px, each for its
    // own size.
    void windowIconHoldsTheSmallThemeBitmaps()
    {
        const QIcon icon = appIcon();
        QVERIFY(!icon.isNull());
        QList<QSize> expected;
        for (int size : kWindowSizes)
            expected.append(QSize(size, size));
        QList<QSize> sizes = icon.availableSizes();
        std::sort(sizes.begin(), sizes.end(),
                  [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(sizes, expected);
        for (int size : kWindowSizes)
            QVERIFY2(iconImage(icon, size) == themeImage(size), qPrintable(QString::number(size)));
    }

    void picture_data()
    {
        QTest::addColumn<int>("size");
        for (int size : kThemeSizes)
            QTest::newRow(qPrintable(QStringLiteral("%1px").arg(size))) << size;
    }

    void picture()
    {
        QFETCH(int, size);
        const QImage image = themeImage(size);
        QCOMPARE(image.size(), QSize(size, size));

        // Transparent outside the plot and its shadow.
        QCOMPARE(image.pixel(0, 0), kTransparent);
        QCOMPARE(image.pixel(size - 1, 0), kTransparent);
        QCOMPARE(image.pixel(0, size - 1), kTransparent);

        // Seen from outside, a row in the lower part of the plot and a
        // column in its right part, clear of the curves, meet whole pixels: from the left and the
        // top the black outline and then the white paper, from the right and
        // the bottom the gray shadow and then the outline, each at least a
        // pixel and about a sixteenth of the icon wide. A blurred edge would
        // show a partly transparent or a mixed pixel first.
        const int row = size * 11 / 16, column = size * 25 / 32;
        const int line = std::max(1, size / 16);
        const auto expectEdge = [&](QPoint from, QPoint step, QRgb outer, QRgb inner) {
            const QList<Run> runs = edgeFrom(image, from, step);
            QCOMPARE(runs.size(), 2);
            QCOMPARE(runs[0].color, outer);
            QVERIFY2(runs[0].length >= line && runs[0].length <= line + 1,
                     qPrintable(QStringLiteral("edge %1 px wide").arg(runs[0].length)));
            QCOMPARE(runs[1].color, inner);
        };
        expectEdge({0, row}, {1, 0}, kBlack, kWhite);
        expectEdge({column, 0}, {0, 1}, kBlack, kWhite);
        expectEdge({size - 1, row}, {-1, 0}, kShadow, kBlack);
        expectEdge({column, size - 1}, {0, -1}, kShadow, kBlack);
        if (QTest::currentTestFailed())
            return;

        // The vertical axis through the middle, the horizontal one a little
        // below the middle.
        const int axisX = redColumn(image);
        const int axisY = redRow(image);
        QVERIFY2(axisX >= 0 && axisY >= 0, "both axes drawn");
        QVERIFY(std::abs(axisX - (size - 1) / 2) <= line);
        QVERIFY2(axisY > axisX && axisY <= axisX + size / 8,
                 qPrintable(QStringLiteral("horizontal axis at row %1, vertical at column %2")
                                .arg(axisY)
                                .arg(axisX)));

        // The cyan vertex sits on the vertical axis below the horizontal one;
        // the blue curve is the same one moved left and up.
        const QPoint cyan = lowest(image, isCyan);
        const QPoint blue = lowest(image, isBlue);
        QVERIFY2(cyan.x() >= 0 && blue.x() >= 0, "both parabolas drawn");
        QVERIFY2(std::abs(cyan.x() - axisX) <= line + 1,
                 qPrintable(
                     QStringLiteral("cyan vertex at %1, axis at %2").arg(cyan.x()).arg(axisX)));
        QVERIFY(cyan.y() > axisY);
        QVERIFY(blue.x() < cyan.x() - size / 8);
        QVERIFY(blue.y() < cyan.y() - size / 8);
    }

    // On a screen with two device pixels to the logical one, the icon for
    // 32 logical pixels is the 64-pixel bitmap itself, marked with the ratio,
    // under Qt 6.4 and 6.8 alike.
    void sharpAtDevicePixelRatioTwo_data()
    {
        QTest::addColumn<int>("logical");
        QTest::newRow("16 px") << 16;
        QTest::newRow("24 px") << 24;
        QTest::newRow("32 px") << 32;
    }

    void sharpAtDevicePixelRatioTwo()
    {
        QFETCH(int, logical);
        const QIcon icon = appIcon();
        const QPixmap hidpi = icon.pixmap(QSize(logical, logical), 2.0);
        QCOMPARE(hidpi.devicePixelRatio(), 2.0);
        QCOMPARE(hidpi.size(), QSize(2 * logical, 2 * logical));
        QImage device = hidpi.toImage().convertToFormat(QImage::Format_ARGB32);
        device.setDevicePixelRatio(1);
        // Compared with a fresh icon: Qt 6.8 keeps what it handed out for
        // the ratio and answers a later plain request of the device size
        // with a smaller pixmap.
        QCOMPARE(device, iconImage(appIcon(), 2 * logical));
    }
};

QTEST_MAIN(AppIconTest)
#include "appicon_test.moc"
