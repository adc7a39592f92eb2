// SPDX-License-Identifier: GPL-3.0-or-later
// The plot told to a screen reader, as Qt's accessibility interface hands it
// to one: the plot's role and its description after a plot, the event for a
// changed description, the spin buttons' values and their value changes, and
// the boxes and spin buttons that carry where the curve lies.
#include "windowtest.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <vector>

using namespace windowtest;
using Part = SpinButton::Part;

namespace {

// One accessibility event as a screen reader would receive it.
struct Heard {
    QString object;
    QAccessible::Event type;
    QVariant value;  // of a value change
};

std::vector<Heard>& heard()
{
    static std::vector<Heard> events;
    return events;
}

void record(QAccessibleEvent* event)
{
    QVariant value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    const QObject* object = event->object();
    heard().push_back({object ? object->objectName() : QString(), event->type(), value});
}

int count(const QString& object, QAccessible::Event type)
{
    int n = 0;
    for (const Heard& h : heard())
        n += h.object == object && h.type == type;
    return n;
}

// The index of the first such event, or -1.
int indexOf(const QString& object, QAccessible::Event type)
{
    for (std::size_t i = 0; i < heard().size(); ++i)
        if (heard()[i].object == object && heard()[i].type == type)
            return int(i);
    return -1;
}

QAccessibleInterface* accessible(const MainWindow& w, const QString& name)
{
    return QAccessible::queryAccessibleInterface(control(w, name));
}

QString description(const MainWindow& w, const QString& name)
{
    return accessible(w, name)->text(QAccessible::Description);
}

// What the form gives the plot to say after the curve.
const QString DesignedPlotText = QStringLiteral(
    "x と y はともに -10 から 10 まで。Ctrl+C "
    "または右クリックの「グラフをコピー」で、グラフの画像をクリップボードにコピーします。");

}  // namespace

class WindowSpeechTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        pinLocale();
        // What a screen reader's presence does on the desktop: Qt raises
        // accessibility events only while accessibility is active.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(record);
    }

    void init() { heard().clear(); }

    void thePlotIsAGraphicDescribedAfterEveryPlot()
    {
        auto w = openWindow();
        QAccessibleInterface* graph = accessible(*w, "plot");
        QCOMPARE(graph->role(), QAccessible::Graphic);
        QCOMPARE(graph->text(QAccessible::Name), QStringLiteral("グラフ"));
        QCOMPARE(graph->text(QAccessible::Description),
                 QStringLiteral("標準形 y = x2乗 のグラフ。一般形では y = x2乗。"
                                "グラフは下に凸の放物線で、頂点の座標は (0, 0)、軸は直線 x = 0。"
                                "y 軸との交点は (0, 0)。x 軸と (0, 0) で接します。"
                                "最小値 0（x = 0 のとき）、最大値はありません。 ")
                     + DesignedPlotText);

        heard().clear();
        QLineEdit* b = box(*w, CoefficientBoxes[1]);
        typeInto(b, "2");
        enter(b);
        const QString text = graph->text(QAccessible::Description);
        QVERIFY2(text.startsWith(QStringLiteral("一般形 y = x2乗 + 2x のグラフ。標準形では y = (x + "
                                                "1)2乗 - 1。グラフは下に凸の放物線で、"
                                                "頂点の座標は (-1, -1)、軸は直線 x = -1。")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("x 軸との共有点は (-2, 0) と (0, 0)。")));
        QVERIFY(text.endsWith(QLatin1Char(' ') + DesignedPlotText));
        QCOMPARE(count("plot", QAccessible::DescriptionChanged), 1);

        // A plot that tells the same raises nothing.
        heard().clear();
        enter(b);
        QCOMPARE(count("plot", QAccessible::DescriptionChanged), 0);
        QCOMPARE(graph->text(QAccessible::Description), text);
    }

    // With the domain in force, the extremes are told whether or not their
    // markers are shown; a domain spin press moves them.
    void theDomainAndItsExtremes()
    {
        auto w = openWindow();
        click(control<QCheckBox>(*w, "domainInForceCheck"));
        QVERIFY(description(*w, "plot")
                    .contains(QStringLiteral(
                        "定義域（x が -5 以上 5 以下）では、最大値 25（x = -5、x = 5 のとき）、"
                        "最小値 0（x = 0 のとき）。")));
        press(*w, DomainEndSpins[1], Part::Down);
        QVERIFY(description(*w, "plot")
                    .contains(QStringLiteral(
                        "定義域（x が -5 以上 4.8 以下）では、最大値 25（x = -5 のとき）")));
    }

    void aSpinButtonsValueIsItsBox_data()
    {
        QTest::addColumn<QString>("spin");
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("start");
        QTest::newRow("general a") << CoefficientSpins[0] << CoefficientBoxes[0] << 1.0;
        QTest::newRow("vertex p") << CoefficientSpins[4] << CoefficientBoxes[4] << 0.0;
        QTest::newRow("right end") << DomainEndSpins[1] << DomainEndBoxes[1] << 5.0;
        QTest::newRow("domain shift, the left end")
            << QStringLiteral("domainShiftSpin") << DomainEndBoxes[0] << -5.0;
    }

    void aSpinButtonsValueIsItsBox()
    {
        QFETCH(QString, spin);
        QFETCH(QString, box);
        QFETCH(double, start);
        auto w = openWindow();
        const double step = CoefficientBoxes.contains(box) ? 0.1 : 0.2;
        QAccessibleValueInterface* value = accessible(*w, spin)->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toDouble(), start);
        QCOMPARE(value->minimumStepSize().toDouble(), 1.0);

        heard().clear();
        press(*w, spin, Part::Up);
        QCOMPARE(control<QLineEdit>(*w, box)->text().trimmed().toDouble(), start + step);
        QCOMPARE(value->currentValue().toDouble(), start + step);
        QCOMPARE(value->minimumStepSize().toDouble(), 0.1);
        // Its text is the box's, which screen readers speak before a value.
        QAccessibleTextInterface* text = accessible(*w, spin)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), control<QLineEdit>(*w, box)->text());
        QCOMPARE(count(spin, QAccessible::ValueChanged), 1);
        QCOMPARE(heard()[indexOf(spin, QAccessible::ValueChanged)].value.toDouble(), start + step);
        press(*w, spin, Part::Up);
        QCOMPARE(value->currentValue().toDouble(), start + 2 * step);
        QCOMPARE(count(spin, QAccessible::ValueChanged), 2);
    }

    // A box in exponent form: the value is its number, the increment one
    // unit of the last decimal place it shows, 1 for a whole number.
    void aSpinButtonsStepInExponentForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::addColumn<double>("step");
        QTest::newRow("1e+15") << QStringLiteral(" 1e+15") << 1e15 << 1.0;
        QTest::newRow("-2.5e+20") << QStringLiteral("-2.5e+20") << -2.5e20 << 1.0;
        QTest::newRow("1.5e-16") << QStringLiteral(" 1.5e-16") << 1.5e-16 << 1e-17;
        QTest::newRow("-3e-18") << QStringLiteral("-3e-18") << -3e-18 << 1e-18;
    }

    void aSpinButtonsStepInExponentForm()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        QFETCH(double, step);
        auto w = openWindow();
        typeInto(box(*w, CoefficientBoxes[3]), text);
        QAccessibleValueInterface* value = accessible(*w, CoefficientSpins[3])->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toDouble(), number);
        QCOMPARE(value->minimumStepSize().toDouble(), step);
    }

    // On a spin button, ↑ changes where the curve lies in the button's own
    // description before its value changes: a screen reader then speaks the
    // new value last, and reads the description when asked.
    void aSpinButtonTellsWhereTheVertexWent()
    {
        auto w = openWindow();
        const QString spin = CoefficientSpins[1];
        const QString designed = QStringLiteral(
            "一般形 y = ax² + bx + c の係数 b の欄を、係数の値の「スピンボタン増減幅」の欄の値だけ"
            "増やします（上矢印キー）または減らします（下矢印キー）。");
        control(*w, spin)->setFocus();
        heard().clear();
        QTest::keyClick(control(*w, spin), Qt::Key_Up);
        QCOMPARE(box(*w, CoefficientBoxes[1])->text(), QStringLiteral(" 0.1"));
        QVERIFY2(description(*w, spin).startsWith(QStringLiteral(
                     "グラフは下に凸の放物線で、頂点の座標は (-0.05, -0.0025)、軸は直線 x = "
                     "-0.05。")),
                 qPrintable(description(*w, spin)));
        QVERIFY(description(*w, spin).endsWith(designed));
        QCOMPARE(count(spin, QAccessible::DescriptionChanged), 1);
        QVERIFY(indexOf(spin, QAccessible::DescriptionChanged)
                < indexOf(spin, QAccessible::ValueChanged));
    }

    // 画面消去 is told at once, on the plot and on the controls.
    void clearingIsTold()
    {
        auto w = openWindow();
        heard().clear();
        click(*w, "clearButton");
        const QString cleared = QStringLiteral("画面は消去されていて、グラフはありません。");
        QCOMPARE(description(*w, "plot"), cleared + QLatin1Char(' ') + DesignedPlotText);
        QVERIFY(description(*w, CoefficientBoxes[0]).startsWith(cleared + QLatin1Char(' ')));
        QCOMPARE(count("plot", QAccessible::DescriptionChanged), 1);
    }

    // After Enter in a box, the box says where the vertex went.
    void aBoxTellsWhereTheVertexWent()
    {
        auto w = openWindow();
        QLineEdit* q = box(*w, CoefficientBoxes[5]);
        const QString designed = q->accessibleDescription();
        QVERIFY(designed.startsWith(QStringLiteral("グラフは下に凸の放物線")));
        typeInto(q, "-4");
        heard().clear();
        enter(q);
        QVERIFY2(description(*w, q->objectName())
                     .startsWith(QStringLiteral("グラフは下に凸の放物線で、頂点の座標は (0, "
                                                "-4)、軸は直線 x = 0。最小値 -4（x = 0 のとき）、"
                                                "最大値はありません。 標準形")),
                 qPrintable(description(*w, q->objectName())));
        QCOMPARE(count(q->objectName(), QAccessible::DescriptionChanged), 1);
    }
};

QTEST_MAIN(WindowSpeechTest)
#include "window_speech_test.moc"
