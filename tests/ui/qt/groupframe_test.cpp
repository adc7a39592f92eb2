// SPDX-License-Identifier: GPL-3.0-or-later
// The window's four group frames, drawn at device pixel ratios of 1, 1.5 and
// 2: the frame's line and caption leave every control inside it untouched,
// the line keeps its two parts one device-independent pixel deep each, and
// the caption sits on the top edge, the line running through the middle of
// its height and broken where it stands.
#include "windowtest.h"

#include <QFontMetrics>
#include <QGroupBox>

#include <cmath>

using namespace windowtest;

namespace {

// What the frame itself draws, without its controls, on the window's
// background, in device pixels.
QImage frameAlone(QWidget* frame, qreal ratio)
{
    const QSize device(int(std::ceil(frame->width() * ratio)),
                       int(std::ceil(frame->height() * ratio)));
    QImage image(device, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    frame->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    image.setDevicePixelRatio(1);
    return image;
}

// The device pixels a control covers, every pixel it touches included.
QRect devicePixelsOf(const QRect& r, qreal ratio)
{
    const int left = int(std::floor(r.left() * ratio));
    const int top = int(std::floor(r.top() * ratio));
    const int right = int(std::ceil((r.right() + 1) * ratio));
    const int bottom = int(std::ceil((r.bottom() + 1) * ratio));
    return QRect(left, top, right - left, bottom - top);
}

struct Drawn {
    const QImage& image;
    QColor background;
    bool at(int x, int y) const { return image.pixelColor(x, y) != background; }
};

// The first row that the frame draws across more than half its width.
int topLineRow(const Drawn& drawn)
{
    for (int y = 0; y < drawn.image.height(); ++y) {
        int count = 0;
        for (int x = 0; x < drawn.image.width(); ++x)
            count += drawn.at(x, y);
        if (count > drawn.image.width() / 2)
            return y;
    }
    return -1;
}

// The bounding box of what is drawn above the row: the caption's upper part.
QRect inkAbove(const Drawn& drawn, int row)
{
    QRect box;
    for (int y = 0; y < row; ++y)
        for (int x = 0; x < drawn.image.width(); ++x)
            if (drawn.at(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The lowest row below the line's two rows with anything drawn between the
// columns, above the frame's bottom edge: the caption's lower part.
int lowestInkBelow(const Drawn& drawn, int fromRow, int left, int right)
{
    int lowest = -1;
    for (int y = fromRow; y < drawn.image.height() / 2; ++y)
        for (int x = left; x <= right; ++x)
            if (drawn.at(x, y))
                lowest = y;
    return lowest;
}

// The colors met walking length pixels from a point of the image by step,
// one letter a pixel: S the frame's shadow, L its light, . the background,
// ? any other.
QString walk(const QImage& image, QPoint from, QPoint step, int length, const QPalette& palette)
{
    // The palette's colors in the image's 8 bits a channel.
    const QRgb shadow = palette.color(QPalette::Dark).rgb();
    const QRgb light = palette.color(QPalette::Light).rgb();
    const QRgb background = palette.color(QPalette::Window).rgb();
    QString letters;
    for (QPoint p = from; letters.size() < length && image.valid(p); p += step) {
        const QRgb color = image.pixel(p);
        letters += color == shadow       ? QLatin1Char('S')
                   : color == light      ? QLatin1Char('L')
                   : color == background ? QLatin1Char('.')
                                         : QLatin1Char('?');
    }
    return letters;
}

void addRatios()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

}  // namespace

class GroupFrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinLocale(); }

    // Nothing the frame draws lies under a control it holds: no line
    // crosses one, nor does the caption.
    void noControlIsCrossedByItsFrame_data() { addRatios(); }
    void noControlIsCrossedByItsFrame()
    {
        QFETCH(qreal, ratio);
        auto w = openWindow();
        for (const QString& name : FramesFromTheTop) {
            QWidget* frame = control(*w, name);
            QVERIFY(frame);
            const QImage image = frameAlone(frame, ratio);
            const Drawn drawn{image, frame->palette().color(QPalette::Window)};
            QVERIFY2(topLineRow(drawn) >= 0, qPrintable(name + " draws no line"));
            for (const QWidget* child : controlsIn(frame)) {
                const QRect r = devicePixelsOf(child->geometry(), ratio) & image.rect();
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        QVERIFY2(!drawn.at(x, y),
                                 qPrintable(QStringLiteral("%1 draws at %2,%3 on %4")
                                                .arg(name)
                                                .arg(x)
                                                .arg(y)
                                                .arg(describe(child))));
            }
        }
    }

    // The etched line is one device-independent pixel of shadow and one of
    // light, in whole device pixels: across each edge, from outside in, the
    // shadow then the light along the top and left, the light then the
    // shadow along the bottom and right.
    void etchedLineHasItsDepth_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("rows");
        QTest::newRow("100 %") << 1.0 << 1;
        QTest::newRow("150 %") << 1.5 << 2;
        QTest::newRow("200 %") << 2.0 << 2;
    }

    void etchedLineHasItsDepth()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, rows);
        const QString shadowFirst = QString(rows, QLatin1Char('S'))
                                    + QString(rows, QLatin1Char('L')) + QLatin1Char('.');
        const QString lightFirst = QString(rows, QLatin1Char('L')) + QString(rows, QLatin1Char('S'))
                                   + QLatin1Char('.');
        auto w = openWindow();
        for (const QString& name : FramesFromTheTop) {
            QWidget* frame = control(*w, name);
            QVERIFY(frame);
            const QImage image = frameAlone(frame, ratio);
            const QPalette& palette = frame->palette();
            const int top = topLineRow(Drawn{image, palette.color(QPalette::Window)});
            const int across = image.width() / 2;
            const int down = (top + image.height()) / 2;
            const struct {
                const char* edge;
                QPoint from;
                QPoint step;
                const QString& expected;
            } edges[] = {{"top", QPoint(image.width() * 3 / 4, top), QPoint(0, 1), shadowFirst},
                         {"left", QPoint(0, down), QPoint(1, 0), shadowFirst},
                         {"bottom", QPoint(across, image.height() - 1), QPoint(0, -1), lightFirst},
                         {"right", QPoint(image.width() - 1, down), QPoint(-1, 0), lightFirst}};
            for (const auto& e : edges) {
                const QString letters = walk(image, e.from, e.step, e.expected.size(), palette);
                QVERIFY2(letters == e.expected,
                         qPrintable(QStringLiteral("%1, %2 edge: %3")
                                        .arg(name, QLatin1String(e.edge), letters)));
            }
        }
    }

    // The caption reaches above and below the top line, whose row lies at
    // the middle of the caption's height, and the line stops short of it on
    // both sides.
    void captionSitsOnTheTopEdge_data() { addRatios(); }
    void captionSitsOnTheTopEdge()
    {
        QFETCH(qreal, ratio);
        auto w = openWindow();
        for (const QString& name : FramesFromTheTop) {
            auto* frame = control<QGroupBox>(*w, name);
            QVERIFY(frame);
            const QImage image = frameAlone(frame, ratio);
            const Drawn drawn{image, frame->palette().color(QPalette::Window)};
            const int line = topLineRow(drawn);
            const QRect above = inkAbove(drawn, line);
            QVERIFY2(!above.isEmpty(), qPrintable(name + ": nothing above the line"));
            const int lineThickness = int(std::ceil(2 * ratio));
            const int below = lowestInkBelow(drawn, line + lineThickness, above.left(),
                                             above.right());
            QVERIFY2(below > line, qPrintable(name + ": the caption stops above the line"));
            // The caption's line of text stands at the frame's top; the
            // line's outer row begins at the middle of its height (rounded
            // down), on the nearest device pixel.
            const int middle = QFontMetrics(frame->font()).height() / 2;
            QVERIFY2(line == qRound(middle * ratio),
                     qPrintable(QStringLiteral("%1: line at row %2, the caption's middle at %3")
                                    .arg(name)
                                    .arg(line)
                                    .arg(middle)));
            // Followed from either end, the line breaks off before the caption.
            int fromLeft = 0;
            while (fromLeft < image.width() && drawn.at(fromLeft, line))
                ++fromLeft;
            int fromRight = image.width() - 1;
            while (fromRight >= 0 && drawn.at(fromRight, line))
                --fromRight;
            QVERIFY2(fromLeft < above.left() && fromRight > above.right(),
                     qPrintable(name + ": the line runs into the caption"));
            // The caption stands left, where the layout expects it.
            QVERIFY2(above.left() < image.width() / 4, qPrintable(name));
        }
    }
};

QTEST_MAIN(GroupFrameTest)
#include "groupframe_test.moc"
