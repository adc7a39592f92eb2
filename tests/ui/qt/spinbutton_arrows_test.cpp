// SPDX-License-Identifier: GPL-3.0-or-later
// The arrows of every spin button of the window, drawn at device pixel
// ratios of 1, 1.5 and 2: the two arrows of a button have the same size and
// shape, one the other mirrored pixel for pixel, the same distance from the
// outer edge of their halves, and each points the way its half steps; held,
// an arrow sinks by whole device pixels.
#include "windowtest.h"

#include <QPainter>

#include <cmath>
#include <optional>

using namespace windowtest;
using Part = SpinButton::Part;

namespace {

// The spin button as a screen of that device pixel ratio shows it.
QImage drawnAt(SpinButton* spin, qreal ratio)
{
    const QSize device(int(std::ceil(spin->width() * ratio)),
                       int(std::ceil(spin->height() * ratio)));
    QImage image(device, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    spin->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

// The pixels of the ink color in the part of the image, as a mask cut to
// their bounding box and the place of that box in the image.
struct Arrow {
    QImage mask;
    QRect box;
};

std::optional<Arrow> inkIn(const QImage& image, const QRect& part, QColor ink)
{
    QRect box;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (image.pixelColor(x, y) == ink)
                box |= QRect(x, y, 1, 1);
    if (box.isEmpty())
        return std::nullopt;
    QImage mask(box.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            mask.setPixel(x, y, image.pixelColor(box.topLeft() + QPoint(x, y)) == ink);
    return Arrow{mask, box};
}

// Rows of a mask (columns, across a horizontal arrow) by how many pixels they hold.
QList<int> widths(const QImage& mask, bool rows)
{
    QList<int> counts;
    const int lines = rows ? mask.height() : mask.width();
    const int length = rows ? mask.width() : mask.height();
    for (int line = 0; line < lines; ++line) {
        int count = 0;
        for (int i = 0; i < length; ++i)
            count += mask.pixelIndex(rows ? QPoint(i, line) : QPoint(line, i));
        counts << count;
    }
    return counts;
}

QString describe(const QImage& mask)
{
    QString text;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x)
            text += mask.pixelIndex(x, y) ? QLatin1Char('#') : QLatin1Char('.');
        text += QLatin1Char('\n');
    }
    return text;
}

// The two halves of a spin button's image across the arrows' direction,
// less a margin that keeps the edges out (the coefficient buttons' shadow
// has the arrows' color): top and bottom, or left and right.
std::pair<QRect, QRect> halvesOf(const QImage& image, Qt::Orientation orientation, qreal ratio)
{
    const int margin = int(std::ceil(3 * ratio));
    const QRect all = image.rect();
    const bool vertical = orientation == Qt::Vertical;
    const QRect first = vertical ? QRect(0, 0, all.width(), all.height() / 2)
                                 : QRect(0, 0, all.width() / 2, all.height());
    const QRect second = vertical ? all.adjusted(0, first.height(), 0, 0)
                                  : all.adjusted(first.width(), 0, 0, 0);
    return {first.adjusted(margin, margin, -margin, -margin),
            second.adjusted(margin, margin, -margin, -margin)};
}

const QColor Ink(0, 0, 0);

const QStringList SpinButtons{"generalASpin",   "generalBSpin",    "generalCSpin",
                              "vertexASpin",    "vertexPSpin",     "vertexQSpin",
                              "domainLeftSpin", "domainRightSpin", "domainShiftSpin"};

}  // namespace

class SpinButtonArrowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinLocale(); }

    void arrowsAreMirrorImages_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("150 %") << 1.5;
        QTest::newRow("200 %") << 2.0;
    }

    void arrowsAreMirrorImages()
    {
        QFETCH(qreal, ratio);
        auto w = openWindow();
        for (const QString& name : SpinButtons) {
            auto* spin = control<SpinButton>(*w, name);
            QVERIFY(spin);
            const QImage image = drawnAt(spin, ratio);
            const bool vertical = spin->orientation() == Qt::Vertical;
            const QRect all = image.rect();
            const auto [first, second] = halvesOf(image, spin->orientation(), ratio);
            const auto near = inkIn(image, first, Ink);
            const auto far = inkIn(image, second, Ink);
            QVERIFY2(near && far, qPrintable(name + " lacks an arrow"));

            // Upper mirrored top to bottom (left mirrored side to side) is the other.
            const QImage mirrored = near->mask.mirrored(!vertical, vertical);
            QVERIFY2(mirrored == far->mask, qPrintable(name + ":\n" + describe(near->mask)
                                                       + "against\n" + describe(far->mask)));
            if (vertical) {
                QCOMPARE(near->box.top(), all.bottom() - far->box.bottom());
                QCOMPARE(near->box.left(), far->box.left());
            } else {
                QCOMPARE(near->box.left(), all.right() - far->box.right());
                QCOMPARE(near->box.top(), far->box.top());
            }

            // The upper arrow widens downwards from its tip, so it points up,
            // the way its half steps; the right arrow points right.
            const QList<int> counts = widths(vertical ? near->mask : far->mask, vertical);
            QVERIFY2(counts.size() >= 2, qPrintable(name));
            QVERIFY2(vertical ? counts.front() < counts.back() : counts.front() > counts.back(),
                     qPrintable(name + ":\n" + describe(far->mask)));
            QVERIFY2(std::is_sorted(counts.begin(), counts.end())
                         || std::is_sorted(counts.rbegin(), counts.rend()),
                     qPrintable(name));
        }
    }

    // A held arrow sinks: it moves right and down by one device-independent
    // pixel in whole device pixels, its shape unchanged, while the other
    // arrow stays where it was.
    void heldArrowSinksByAWholePixel_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("shift");
        QTest::newRow("100 %") << 1.0 << 1;
        QTest::newRow("150 %") << 1.5 << 2;
        QTest::newRow("200 %") << 2.0 << 2;
    }

    void heldArrowSinksByAWholePixel()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, shift);
        auto w = openWindow();
        for (const QString& name : SpinButtons) {
            auto* spin = control<SpinButton>(*w, name);
            QVERIFY(spin);
            const QImage released = drawnAt(spin, ratio);
            const auto [first, second] = halvesOf(released, spin->orientation(), ratio);
            for (Part part : {Part::Up, Part::Down}) {
                const QPoint at = spin->partRect(part).center();
                QTest::mousePress(spin, Qt::LeftButton, {}, at);
                const QImage held = drawnAt(spin, ratio);
                QTest::mouseRelease(spin, Qt::LeftButton, {}, at);
                const bool upFirst = spin->orientation() == Qt::Vertical;
                const bool heldFirst = (part == Part::Up) == upFirst;
                const QRect heldHalf = heldFirst ? first : second;
                const QRect otherHalf = heldFirst ? second : first;
                const QString what = name + (part == Part::Up ? " up" : " down");

                // Sought where it should have gone, clear of the sunken
                // edge, which may have the arrow's color.
                const auto before = inkIn(released, heldHalf, Ink);
                const auto sunk = inkIn(held, heldHalf.translated(shift, shift), Ink);
                QVERIFY2(before && sunk, qPrintable(what + " lacks an arrow"));
                QVERIFY2(sunk->mask == before->mask,
                         qPrintable(what + ":\n" + describe(before->mask) + "held\n"
                                    + describe(sunk->mask)));
                QVERIFY2(sunk->box.topLeft() == before->box.topLeft() + QPoint(shift, shift),
                         qPrintable(QStringLiteral("%1 moved by %2,%3")
                                        .arg(what)
                                        .arg(sunk->box.left() - before->box.left())
                                        .arg(sunk->box.top() - before->box.top())));
                QVERIFY2(held.copy(otherHalf) == released.copy(otherHalf),
                         qPrintable(what + " moved the other arrow"));
            }
        }
    }

    // The arrows grow with the ratio, as the text beside them does.
    void arrowsGrowWithTheRatio()
    {
        auto w = openWindow();
        auto* spin = control<SpinButton>(*w, QStringLiteral("generalASpin"));
        const auto size = [spin](qreal ratio) {
            const QImage image = drawnAt(spin, ratio);
            return inkIn(image, QRect(4, 4, image.width() - 8, image.height() / 2 - 8),
                         QColor(0, 0, 0))
                ->box.size();
        };
        const QSize one = size(1);
        const QSize two = size(2);
        QVERIFY2(two.width() >= 2 * one.width() - 1 && two.height() >= 2 * one.height() - 1,
                 qPrintable(QStringLiteral("%1x%2 at ratio 1, %3x%4 at ratio 2")
                                .arg(one.width())
                                .arg(one.height())
                                .arg(two.width())
                                .arg(two.height())));
    }
};

QTEST_MAIN(SpinButtonArrowsTest)
#include "spinbutton_arrows_test.moc"
