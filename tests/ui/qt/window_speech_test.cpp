// SPDX-License-Identifier: GPL-3.0-or-later
// The plot told to a screen reader, as Qt's accessibility interface hands it
// to one: the plot's role and its description after a plot, the event for a
// changed description, the spin buttons' values and their value changes, the
// boxes and spin buttons that carry where the curve lies, once for each
// change, and F6 to the plot and back.
#include "windowtest.h"

#include "plot/plotdescription.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QFocusEvent>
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
    QVariant value;       // of a value change
    QString description;  // of the object given the focus, as it was then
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
    QString description;
    // Qt 6.8 tells the focus leaving a widget that is being destroyed, which
    // no longer has an interface.
    QAccessibleInterface* interface = event->accessibleInterface();
    if (event->type() == QAccessible::Focus && interface)
        description = interface->text(QAccessible::Description);
    const QObject* object = event->object();
    heard().push_back(
        {object ? object->objectName() : QString(), event->type(), value, description});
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

// The description the form gives the control of that name.
QString designed(const QString& name)
{
    for (const formvalues::Text& d : formvalues::Descriptions)
        if (qstring(d.name) == name)
            return qstring(d.text);
    qWarning("the form describes no %s", qPrintable(name));
    return {};
}

// The curves' summaries: of y = x², and of y = x² + 2x without and with the
// domain -5 ≦ x ≦ 5.
const QString SquareSummary = QStringLiteral(
    "y = x2乗 のグラフは下に凸の放物線で、頂点は点 (0, 0)、軸は直線 x = 0 です。"
    "最小値は 0（x = 0 のとき）で、最大値はありません。");
const QString ShiftedSummary = QStringLiteral(
    "y = x2乗 + 2x のグラフは下に凸の放物線で、頂点は点 (-1, -1)、軸は直線 x = -1 です。"
    "最小値は -1（x = -1 のとき）で、最大値はありません。");
const QString ShiftedOnDomainSummary = QStringLiteral(
    "y = x2乗 + 2x のグラフは下に凸の放物線で、頂点は点 (-1, -1)、軸は直線 x = -1 です。"
    "定義域（x が -5 以上 5 以下）では、最大値は 35（x = 5 のとき）、最小値は -1（x = -1 "
    "のとき）です。");

// The boxes and spin buttons that move the curve.
const QStringList MovingControls = CoefficientBoxes + CoefficientSpins + DomainEndBoxes
                                   + DomainEndSpins + QStringList{"domainShiftSpin"};

// Tab once around the window, back to the control that has the focus; what
// was heard meanwhile is what a screen reader hears on the way.
void tabAround()
{
    QWidget* start = QApplication::focusWidget();
    heard().clear();
    do
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    while (QApplication::focusWidget() != start && heard().size() < 200);
}

// The controls given the focus on the way, each with the description it had.
std::vector<Heard> focused()
{
    std::vector<Heard> found;
    for (const Heard& h : heard())
        if (h.type == QAccessible::Focus)
            found.push_back(h);
    return found;
}

// Each description heard changing was that of the control the focus was
// coming to, before the focus was told: a screen reader speaks a changed
// description of the control it is on, which here would repeat it.
bool describedOnlyAsTheFocusArrives()
{
    for (std::size_t i = 0; i < heard().size(); ++i) {
        if (heard()[i].type != QAccessible::DescriptionChanged)
            continue;
        std::size_t next = i + 1;
        while (next < heard().size() && heard()[next].type != QAccessible::Focus)
            ++next;
        if (next == heard().size() || heard()[next].object != heard()[i].object) {
            qWarning("the description of %s changed away from the focus",
                     qPrintable(heard()[i].object));
            return false;
        }
    }
    return true;
}

// What the form gives the plot to say after the curve.
const QString DesignedPlotText = QStringLiteral(
    "x と y はともに -10 から 10 まで。Ctrl+C "
    "または右クリックの「グラフをコピー」で、グラフの画像をクリップボードにコピーします。F6 "
    "キーで元の欄に戻ります。H キーで音で聞き、矢印キーでグラフをたどれます。");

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
                 QStringLiteral("y = x2乗 のグラフは下に凸の放物線で、頂点は点 (0, 0)、"
                                "軸は直線 x = 0 です。一般形では y = x2乗 です。"
                                "y 軸との交点は点 (0, 0) で、x 軸とは点 (0, 0) で接します。"
                                "最小値は 0（x = 0 のとき）で、最大値はありません。 ")
                     + DesignedPlotText);

        heard().clear();
        QLineEdit* b = box(*w, CoefficientBoxes[1]);
        typeInto(b, "2");
        enter(b);
        const QString text = graph->text(QAccessible::Description);
        QVERIFY2(text.startsWith(QStringLiteral("y = x2乗 + 2x のグラフは下に凸の放物線で、"
                                                "頂点は点 (-1, -1)、軸は直線 x = -1 です。"
                                                "標準形では y = (x + 1)2乗 - 1 です。")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("x 軸との共有点の x 座標は -2 と 0 です。")));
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
                        "定義域（x が -5 以上 5 以下）では、最大値は 25（x = -5, 5 のとき）、"
                        "最小値は 0（x = 0 のとき）です。")));
        press(*w, DomainEndSpins[1], Part::Down);
        QVERIFY(description(*w, "plot")
                    .contains(QStringLiteral(
                        "定義域（x が -5 以上 4.8 以下）では、最大値は 25（x = -5 のとき）")));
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

    // Orca 43 (Debian 12) writes a value to the decimal places of its minimum
    // increment, hence one unit of the box's last place; Orca 48 (Debian 13)
    // writes a value of 1 or more without decimals (1.1 as "1") but speaks a
    // spin button's text before its value, hence the box's text.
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
            "一般形 y = ax2乗 + bx + c の係数 b "
            "の欄を、係数の値の「スピンボタン増減幅」の欄の値だけ"
            "増やします（上矢印キー）または減らします（下矢印キー）。");
        control(*w, spin)->setFocus();
        heard().clear();
        QTest::keyClick(control(*w, spin), Qt::Key_Up);
        QCOMPARE(box(*w, CoefficientBoxes[1])->text(), QStringLiteral(" 0.1"));
        QVERIFY2(description(*w, spin).startsWith(QStringLiteral(
                     "y = x2乗 + 0.1x のグラフは下に凸の放物線で、頂点は点 (-0.05, -0.0025)、"
                     "軸は直線 x = -0.05 です。")),
                 qPrintable(description(*w, spin)));
        QVERIFY(description(*w, spin).endsWith(designed));
        QCOMPARE(count(spin, QAccessible::DescriptionChanged), 1);
        QVERIFY(indexOf(spin, QAccessible::DescriptionChanged)
                < indexOf(spin, QAccessible::ValueChanged));
    }

    // The plot's keys are told at its first visit, the focus's start, and
    // not at later ones; its own menu is no end of the visit.
    void theKeysAreToldAtTheFirstVisitOnly()
    {
        auto w = openWindow();
        GraphWidget* graph = plotOf(*w);
        QVERIFY(description(*w, "plot").endsWith(QLatin1Char(' ') + DesignedPlotText));
        QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(graph, &out);
        QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
        QApplication::sendEvent(graph, &in);
        QVERIFY(description(*w, "plot").endsWith(QLatin1Char(' ') + DesignedPlotText));
        QTest::keyClick(graph, Qt::Key_Tab);
        QVERIFY(!graph->hasFocus());
        heard().clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), graph);
        const std::vector<Heard> onPlot = focused();
        QCOMPARE(onPlot.size(), std::size_t(1));
        QVERIFY2(!onPlot[0].description.contains(DesignedPlotText),
                 qPrintable(onPlot[0].description));
        QVERIFY(describedOnlyAsTheFocusArrives());
    }

    // 画面消去 is told at once on the plot.
    void clearingIsTold()
    {
        auto w = openWindow();
        heard().clear();
        click(*w, "clearButton");
        const QString cleared = QStringLiteral("画面は消去されていて、グラフはありません。");
        QCOMPARE(description(*w, "plot"), cleared + QLatin1Char(' ') + DesignedPlotText);
        QCOMPARE(count("plot", QAccessible::DescriptionChanged), 1);
    }

    // After Enter in a box, the box, which has the focus, says where the
    // vertex went.
    void aBoxTellsWhereTheVertexWent()
    {
        auto w = openWindow();
        QLineEdit* q = box(*w, CoefficientBoxes[5]);
        QCOMPARE(q->accessibleDescription(), designed(q->objectName()));
        q->setFocus();
        typeInto(q, "-4");
        heard().clear();
        enter(q);
        QVERIFY2(description(*w, q->objectName())
                     .startsWith(
                         QStringLiteral("y = x2乗 - 4 のグラフは下に凸の放物線で、"
                                        "頂点は点 (0, -4)、軸は直線 x = 0 です。"
                                        "最小値は -4（x = 0 のとき）で、最大値はありません。"
                                        " 標準形")),
                 qPrintable(description(*w, q->objectName())));
        QCOMPARE(count(q->objectName(), QAccessible::DescriptionChanged), 1);
    }

    // After a change of the curve, Tab all the way round: the summary is
    // heard once, on the first box or spin button the focus reaches, or not
    // at all when the control that made the change has it already. Every
    // other control says its own description, and a second round none.
    void tabbingTellsTheSummaryOnce_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("carrier");  // the control heard with it
        QTest::addColumn<QString>("summary");
        QTest::newRow("start-up, from the plot") << "start" << CoefficientBoxes[0] << SquareSummary;
        QTest::newRow("domain put in force")
            << "domain" << CoefficientBoxes[0] << ShiftedOnDomainSummary;
        QTest::newRow("initialise button") << "initialise" << DomainEndBoxes[0] << SquareSummary;
        QTest::newRow("Enter in the box of b") << "enter" << QString() << ShiftedSummary;
    }

    void tabbingTellsTheSummaryOnce()
    {
        QFETCH(QString, change);
        QFETCH(QString, carrier);
        QFETCH(QString, summary);
        auto w = openWindow();
        QLineEdit* b = box(*w, CoefficientBoxes[1]);
        if (change != "start") {
            b->setFocus();
            typeInto(b, "2");
            enter(b);
        }
        if (change == "domain")
            click(control<QCheckBox>(*w, "domainInForceCheck"));
        if (change == "initialise")
            click(*w, "resetCoefficientsButton");
        // The control that made the change says where the curve went.
        if (change == "enter")
            QCOMPARE(b->accessibleDescription(),
                     summary + QLatin1Char(' ') + designed(b->objectName()));

        for (const bool first : {true, false}) {
            tabAround();
            const std::vector<Heard> stops = focused();
            QCOMPARE(qsizetype(stops.size()), FocusOrder.size());
            int told = 0;
            for (const Heard& stop : stops) {
                if (stop.object == QLatin1String("plot"))
                    continue;
                told += stop.description.contains(summary);
                if (MovingControls.contains(stop.object))
                    QCOMPARE(stop.description,
                             first && stop.object == carrier
                                 ? summary + QLatin1Char(' ') + designed(stop.object)
                                 : designed(stop.object));
            }
            QCOMPARE(told, first && !carrier.isEmpty() ? 1 : 0);
            QVERIFY(describedOnlyAsTheFocusArrives());
        }
    }

    // F6 moves the focus to the plot, where its whole description is heard,
    // and on the plot back to the control it came from: a box with its text
    // as it was, selected as Tab leaves it.
    void theKeyGoesToThePlotAndBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("coefficient box") << CoefficientBoxes[1];
        QTest::newRow("coefficient spin button") << CoefficientSpins[5];
        QTest::newRow("domain box") << DomainEndBoxes[1];
        QTest::newRow("domain shift") << QStringLiteral("domainShiftSpin");
        QTest::newRow("check box") << QStringLiteral("showMinimumCheck");
        QTest::newRow("slider") << QStringLiteral("densitySlider");
        QTest::newRow("end button") << QStringLiteral("exitButton");
    }

    void theKeyGoesToThePlotAndBack()
    {
        QFETCH(QString, name);
        auto w = openWindow();
        QWidget* start = control(*w, name);
        start->setFocus();
        auto* edit = qobject_cast<QLineEdit*>(start);
        if (edit) {
            typeInto(edit, "27");
            edit->setCursorPosition(1);  // nothing selected
        }
        const QString text = edit ? edit->text() : QString();
        heard().clear();

        QTest::keyClick(start, Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), plotOf(*w));
        const std::vector<Heard> onPlot = focused();
        QCOMPARE(onPlot.size(), std::size_t(1));
        QCOMPARE(onPlot[0].object, QStringLiteral("plot"));
        QCOMPARE(onPlot[0].description, description(*w, "plot"));
        // The plot had the focus at start, where its keys were told.
        QVERIFY(!onPlot[0].description.contains(DesignedPlotText));

        QTest::keyClick(plotOf(*w), Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), start);
        if (edit) {
            QCOMPARE(edit->text(), text);
            QCOMPARE(edit->selectedText(), text);
        }
        // Tab goes on from there in the form's order.
        QTest::keyClick(start, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(),
                 FocusOrder[(FocusOrder.indexOf(name) + 1) % FocusOrder.size()]);
    }

    // On the plot reached otherwise, F6 goes back to the control the focus
    // came from; at start, when none had it, on as Tab goes.
    void theKeyOnThePlotGoesWhereTheFocusCameFrom()
    {
        auto w = openWindow();
        QCOMPARE(QApplication::focusWidget(), plotOf(*w));
        QTest::keyClick(plotOf(*w), Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget()->objectName(), FocusOrder[1]);

        QWidget* q = box(*w, CoefficientBoxes[5]);
        q->setFocus();
        QTest::mouseClick(plotOf(*w), Qt::LeftButton, {}, plotOf(*w)->rect().center());
        QCOMPARE(QApplication::focusWidget(), plotOf(*w));
        QTest::keyClick(plotOf(*w), Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), q);
    }
};

QTEST_MAIN(WindowSpeechTest)
#include "window_speech_test.moc"
