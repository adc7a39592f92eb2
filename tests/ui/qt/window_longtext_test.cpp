// SPDX-License-Identifier: GPL-3.0-or-later
// Values too long for their box, as the window writes them, show from their
// start: the sign and the leading digits, on screen. Run at device pixel
// ratios 1 and 2 (the second registration sets QT_SCALE_FACTOR=2).
#include "windowtest.h"

#include <QFontMetrics>

#include <functional>
#include <vector>

using namespace windowtest;
using Part = SpinButton::Part;

namespace {

// A box, found by its name, and the text the window writes into it.
struct Written {
    const char* box;
    const char* text;
};

// What a user does in a fresh window, and the long values it leaves.
struct Case {
    const char* name;
    std::function<void(const MainWindow&)> act;
    std::vector<Written> written;
};

const std::vector<Case>& cases()
{
    static const std::vector<Case> all{
        {"vertex row from 3, 1, 0",
         [](const MainWindow& w) {
             const QStringList abc{"3", "1", "0"};
             for (int i = 0; i < 3; ++i)
                 typeInto(box(w, CoefficientBoxes[i]), abc[i]);
             enter(box(w, CoefficientBoxes[2]));
         },
         {{"vertexPBox", "-0.166666666666667"}, {"vertexQBox", "-0.0833333333333333"}}},
        {"general row from 7, 0.123456789, 0",
         [](const MainWindow& w) {
             typeInto(box(w, CoefficientBoxes[3]), QStringLiteral("7"));
             typeInto(box(w, CoefficientBoxes[4]), QStringLiteral("0.123456789"));
             enter(box(w, CoefficientBoxes[4]));
         },
         {{"generalBBox", "-1.728395046"}, {"generalCBox", " 0.106691051251334"}}},
        {"coefficient spin press",
         [](const MainWindow& w) {
             typeInto(control<QLineEdit>(w, "coefficientStepBox"), QStringLiteral("0.000000001"));
             press(w, CoefficientSpins[0], Part::Up);
         },
         {{"generalABox", " 1.000000001"}, {"vertexABox", " 1.000000001"}}},
        {"domain shift",
         [](const MainWindow& w) {
             typeInto(control<QLineEdit>(w, "domainStepBox"), QStringLiteral("0.0000001"));
             press(w, QStringLiteral("domainShiftSpin"), Part::Down);
         },
         {{"domainLeftBox", "-5.0000001"}, {"domainRightBox", " 4.9999999"}}},
    };
    return all;
}

// The box's look, as the screen shows it, in device pixels.
QImage look(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A box like the given one, beside it in the same parent, that holds text.
std::unique_ptr<QLineEdit> twinOf(const QLineEdit* box, const QString& text)
{
    auto twin = std::make_unique<QLineEdit>(text, box->parentWidget());
    twin->setFont(box->font());
    twin->setPalette(box->palette());
    twin->setFrame(box->hasFrame());
    twin->setAlignment(box->alignment());
    twin->setTextMargins(box->textMargins());
    twin->setFocusPolicy(Qt::NoFocus);
    twin->setGeometry(box->geometry());
    twin->show();
    return twin;
}

// Whether the box shows the start of its text: its left part, the border
// and the first characters, looks as in a box of the same size that holds
// only as much of the text as fits with room to spare (the border and the
// margins take a few pixels). The last of those characters is left out of
// the comparison, as the glyph after it may reach into its cell.
QString differenceFromItsStart(const QLineEdit* box)
{
    constexpr int SpareRoom = 12;
    const QString text = box->text();
    const QFontMetrics metrics(box->font());
    QString start = text;
    while (!start.isEmpty() && metrics.horizontalAdvance(start) > box->width() - SpareRoom)
        start.chop(1);
    if (start.size() < 3)
        return QStringLiteral("not even three characters fit in the box");
    const auto twin = twinOf(box, start);
    const QImage shown = look(const_cast<QLineEdit*>(box));
    const QImage expected = look(twin.get());
    const qreal ratio = shown.devicePixelRatio();
    const int columns = int(metrics.horizontalAdvance(start.chopped(1)) * ratio);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < columns; ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("differs from \"%1\" at %2,%3").arg(start).arg(x).arg(y);
    return {};
}

}  // namespace

class WindowLongTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinLocale(); }

    void longValuesShowTheirStart_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(cases().size()); ++i)
            QTest::newRow(cases()[i].name) << i;
    }

    void longValuesShowTheirStart()
    {
        QFETCH(int, index);
        const Case& c = cases()[index];
        auto w = openWindow();
        c.act(*w);
        for (const Written& written : c.written) {
            auto* edit = control<QLineEdit>(*w, QString::fromLatin1(written.box));
            QCOMPARE(edit->text(), QString::fromUtf8(written.text));
            // Only a text wider than the box can hide its start.
            QVERIFY2(QFontMetrics(edit->font()).horizontalAdvance(edit->text()) > edit->width(),
                     written.box);
            const QString difference = differenceFromItsStart(edit);
            QVERIFY2(difference.isEmpty(), qPrintable(edit->objectName() + ": " + difference));
        }
    }
};

QTEST_MAIN(WindowLongTextTest)
#include "window_longtext_test.moc"
