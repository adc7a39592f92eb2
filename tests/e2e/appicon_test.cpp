// The program icon at the sizes a desktop asks for: the plot with its
// outline and shadow, the red axes, and the two parabolas where they belong.

#include "ui/qt/appicon.h"

#include <QGuiApplication>
#include <QTest>

namespace {

bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80 && qAlpha(c) == 255; }
bool isCyan(QRgb c) { return qRed(c) < 120 && qGreen(c) > 150 && qBlue(c) > 150; }
bool isBlue(QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) > 150; }
bool isShadow(QRgb c) { return qAlpha(c) == 255 && qRed(c) == 192 && qGreen(c) == 192 && qBlue(c) == 192; }

// The lowest pixel of a colour class (largest y), leftmost on that row.
QPoint lowest(const QImage &image, bool (*match)(QRgb))
{
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixel(x, y)))
                return {x, y};
    return {-1, -1};
}

// The column (or row) where a red line runs across most of the plot.
int redColumn(const QImage &image)
{
    for (int x = 0; x < image.width(); ++x) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += isRed(image.pixel(x, y));
        if (n > image.height() / 2)
            return x;
    }
    return -1;
}

int redRow(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += isRed(image.pixel(x, y));
        if (n > image.width() / 2)
            return y;
    }
    return -1;
}

} // namespace

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    void picture_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("%1px").arg(size))) << size;
    }

    void picture()
    {
        QFETCH(int, size);
        const QImage image = renderAppIcon(size).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));

        // Transparent outside the plot and its shadow.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size - 1, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(0, size - 1)), 0);

        // A black outline around white paper, seen along the middle row from
        // the left and the middle column from the top.
        const int mid = size / 2;
        int x = 0;
        while (qAlpha(image.pixel(x, mid + 1)) == 0)
            ++x;
        QCOMPARE(image.pixel(x, mid + 1), qRgb(0, 0, 0));
        int y = 0;
        while (qAlpha(image.pixel(size / 4, y)) == 0)
            ++y;
        QCOMPARE(image.pixel(size / 4, y), qRgb(0, 0, 0));

        // The shadow shows along the right and the bottom: seen from there,
        // the first opaque pixel is the shadow's grey, not the outline.
        x = size - 1;
        while (qAlpha(image.pixel(x, mid)) == 0)
            --x;
        QVERIFY(isShadow(image.pixel(x, mid)));
        y = size - 1;
        while (qAlpha(image.pixel(mid, y)) == 0)
            --y;
        QVERIFY(isShadow(image.pixel(mid, y)));

        // The vertical axis through the middle, the horizontal one a little
        // below the middle.
        const int axisX = redColumn(image);
        const int axisY = redRow(image);
        QVERIFY2(axisX >= 0 && axisY >= 0, "both axes drawn");
        QVERIFY(std::abs(axisX - (size - 1) / 2) <= std::max(1, size / 16));
        QVERIFY(axisY > size / 2 && axisY < size * 5 / 8 + 1);

        // The cyan vertex sits on the vertical axis below the horizontal one;
        // the blue curve is the same one moved left and up.
        const QPoint cyan = lowest(image, isCyan);
        const QPoint blue = lowest(image, isBlue);
        QVERIFY2(cyan.x() >= 0 && blue.x() >= 0, "both parabolas drawn");
        QVERIFY2(std::abs(cyan.x() - axisX) <= std::max(1, size / 16) + 1,
                 qPrintable(QStringLiteral("cyan vertex at %1, axis at %2").arg(cyan.x()).arg(axisX)));
        QVERIFY(cyan.y() > axisY);
        QVERIFY(blue.x() < cyan.x() - size / 8);
        QVERIFY(blue.y() < cyan.y() - size / 8);
    }

    void iconRendersAnyRequestedSize()
    {
        const QIcon icon = appIcon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY(sizes.contains(QSize(size, size)));

        // A size no theme uses comes out sharp at that size, not scaled.
        const QPixmap odd = icon.pixmap(QSize(40, 40));
        QCOMPARE(odd.size(), QSize(40, 40));
        QCOMPARE(odd.toImage().convertToFormat(QImage::Format_ARGB32),
                 renderAppIcon(40).convertToFormat(QImage::Format_ARGB32));

        // On a high-DPI screen the pixmap has the device pixels.
        const QPixmap hidpi = icon.pixmap(QSize(32, 32), 2.0);
        QCOMPARE(hidpi.devicePixelRatio(), 2.0);
        QCOMPARE(hidpi.size(), QSize(64, 64));
        QImage device = hidpi.toImage().convertToFormat(QImage::Format_ARGB32);
        device.setDevicePixelRatio(1);
        QCOMPARE(device, renderAppIcon(64).convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(AppIconTest)
#include "appicon_test.moc"
