// SPDX-License-Identifier: GPL-3.0-or-later
// The audio trace through the real window, with no sound server to play on:
// its keys on the plot, the ring on the screen at the trace point's pixel
// and its going, 音で聞く in the plot's menu, the trace point's text as a
// screen reader receives it, and playing that neither blocks nor prints.
#include "windowtest.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFocusEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <optional>
#include <vector>

using namespace windowtest;

namespace {

const QColor RingColor(255, 128, 0);
const QString ListenCaption = QStringLiteral("音で聞く");

// What the plot said to assistive tools, as texts.
std::vector<QString>& said()
{
    static std::vector<QString> texts;
    return texts;
}

// How often the plot said that no sound could be made (after the words of
// the key that played, said again), which these tests, with no sound
// server, hear beside the trace's own words.
int& unavailableSaid()
{
    static int count = 0;
    return count;
}

void keep(const QString& text)
{
    if (text.contains(QStringLiteral("音を出せません")))
        ++unavailableSaid();
    else
        said().push_back(text);
}

void record(QAccessibleEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        keep(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
        return;
    }
#endif
    // The focus within the plot, on a child that says the text by its name.
    QAccessibleInterface* interface = event->accessibleInterface();
    if (event->type() == QAccessible::Focus && interface && !interface->object()
        && interface->parent() && interface->parent()->object() == QApplication::focusWidget())
        keep(interface->text(QAccessible::Name));
}

// Messages the program printed: everything but the test's own.
QStringList& printed()
{
    static QStringList messages;
    return messages;
}

QtMessageHandler testOutput = nullptr;

void capture(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (QByteArrayView(context.category) != "qt.test" || type != QtInfoMsg)
        printed() << QStringLiteral("%1: %2").arg(context.category, message);
    testOutput(type, context, message);
}

// The center of the ring on the plot as the screen shows it: the mean of its
// pixels, which lie evenly about the center of one pixel; nothing without
// any.
std::optional<QPointF> ringOnScreen(const MainWindow& w)
{
    const QImage screen = plotOnScreen(w);
    QPointF sum;
    int count = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (screen.pixelColor(x, y) == RingColor) {
                sum += QPointF(x, y);
                ++count;
            }
    if (count == 0)
        return std::nullopt;
    return sum / count;
}

bool ringAt(const MainWindow& w, double x, double y)
{
    QApplication::processEvents();
    const std::optional<QPointF> ring = ringOnScreen(w);
    const QPoint expected = pixelAt(w, x, y);
    if (!ring || *ring != QPointF(expected)) {
        qWarning("ring at %s, expected at %d,%d",
                 ring ? qPrintable(QStringLiteral("%1,%2").arg(ring->x()).arg(ring->y()))
                      : "nowhere",
                 expected.x(), expected.y());
        return false;
    }
    return true;
}

// The ring's size on the screen: the width of the box its pixels fill.
int ringWidthOnScreen(const MainWindow& w)
{
    QApplication::processEvents();
    const QImage screen = plotOnScreen(w);
    int left = screen.width(), right = -1;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (screen.pixelColor(x, y) == RingColor) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left + 1;
}

// The keys the manual page gives for hearing the curve, as it names them
// ("Shift+H", "1–9", "Page Up, Page Down"), and its text there.
QString manualHearingPart()
{
    QFile page(QStringLiteral(QG_MANUAL_PAGE));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(page.readAll());
    const qsizetype from = text.indexOf(QStringLiteral("these keys play the curve"));
    const qsizetype to = text.indexOf(QStringLiteral(".PP\nClosing"), from);
    return from < 0 ? QString() : text.mid(from, to < 0 ? -1 : to - from);
}

QStringList manualKeys(const QString& part)
{
    QStringList keys;
    for (QString line : part.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral(".B "))) {
            line.remove(0, 3);
            line.replace(QStringLiteral("\\(en"), QStringLiteral("–"));
            line.remove(QStringLiteral("\\fR")).remove(QStringLiteral("\\fP"));
            keys << line;
        }
    return keys;
}

// The seconds a speed's text gives ("速さ 1（1 回の再生は約 8 秒）").
double secondsSaid(const QString& text)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("約 ([0-9.]+) 秒")).match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

bool noRing(const MainWindow& w)
{
    QApplication::processEvents();
    return !ringOnScreen(w);
}

void press(const MainWindow& w, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(plotOf(w), key, modifiers);
}

}  // namespace

class WindowTraceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        pinLocale();
        testOutput = qInstallMessageHandler(capture);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(record);
    }

    void init()
    {
        said().clear();
        unavailableSaid() = 0;
        printed().clear();
    }

    // y = x² at start: → puts the ring at the vertex, → again one unit on,
    // Escape takes it away; a new plot, after →, too.
    void theRingFollowsTheTracePoint()
    {
        auto w = openWindow();
        QCOMPARE(QApplication::focusWidget(), plotOf(*w));
        QVERIFY(noRing(*w));
        press(*w, Qt::Key_Right);
        QVERIFY(ringAt(*w, 0, 0));
        // Nine device-independent pixels about its center, larger than a
        // marker, whatever the screen's pixel ratio.
        QCOMPARE(ringWidthOnScreen(*w), 2 * qRound(9 * w->devicePixelRatioF()) + 1);
        press(*w, Qt::Key_Right);
        QVERIFY(ringAt(*w, 1, 1));
        press(*w, Qt::Key_Left, Qt::ShiftModifier);
        QVERIFY(ringAt(*w, 0.9, 0.9 * 0.9));
        press(*w, Qt::Key_Escape);
        QVERIFY(noRing(*w));

        press(*w, Qt::Key_Right);
        QVERIFY(ringAt(*w, 0, 0));
        QLineEdit* c = box(*w, "generalCBox");
        typeInto(c, QStringLiteral("1"));
        enter(c);
        QVERIFY(noRing(*w));
        // The trace starts over on the new curve, y = x² + 1.
        plotOf(*w)->setFocus();
        press(*w, Qt::Key_Right);
        QVERIFY(ringAt(*w, 0, 1));
    }

    // Page Up and Page Down go through the points of interest of
    // y = x² - 4 in x order: the root -2, the vertex on the y-axis, the
    // root 2; past the last the point stays.
    void pagesGoThroughThePointsOfInterest()
    {
        auto w = openWindow();
        QLineEdit* c = box(*w, "generalCBox");
        typeInto(c, QStringLiteral("-4"));
        enter(c);
        plotOf(*w)->setFocus();
        press(*w, Qt::Key_PageDown);
        QVERIFY(ringAt(*w, -2, 0));
        press(*w, Qt::Key_PageDown);
        QVERIFY(ringAt(*w, 0, -4));
        QVERIFY2(said().back().contains(QStringLiteral("頂点")), qPrintable(said().back()));
        press(*w, Qt::Key_PageDown);
        QVERIFY(ringAt(*w, 2, 0));
        const std::size_t before = said().size();
        press(*w, Qt::Key_PageDown);
        QVERIFY(ringAt(*w, 2, 0));
        QCOMPARE(said().size(), before + 1);  // that there is none further
        press(*w, Qt::Key_PageUp);
        QVERIFY(ringAt(*w, 0, -4));
        press(*w, Qt::Key_Escape);
        press(*w, Qt::Key_PageUp);
        QVERIFY(ringAt(*w, 2, 0));
    }

    // The plot says its texts only while it has the focus.
    void nothingIsSaidWithoutTheFocus()
    {
        auto w = openWindow();
        box(*w, "generalABox")->setFocus();
        plotOf(*w)->announce(QStringLiteral("x = 1, y = 1"));
        QVERIFY(said().empty());
        // Nor as a child that would take the focus from the box (Qt 6.4).
        QCOMPARE(QAccessible::queryAccessibleInterface(plotOf(*w))->childCount(), 0);
        plotOf(*w)->setFocus();
        plotOf(*w)->announce(QStringLiteral("x = 1, y = 1"));
        QCOMPARE(said().size(), std::size_t(1));
    }

    // The manual page gives the keys the trace has, and each does what the
    // page says: the speed's digits (the slowest the longest play), Shift+H
    // saying each kept curve's formula, V and Shift+V the volume, the
    // arrows, Home, End and the pages moving the trace point.
    void theManualPageTellsTheTracesKeys()
    {
        const QString part = manualHearingPart();
        QVERIFY2(!part.isEmpty(), QG_MANUAL_PAGE);
        QCOMPARE(manualKeys(part),
                 (QStringList{"H", "Shift+H", "1–9", "V, Shift+V", "Left, Right",
                              "Shift+Left, Shift+Right", "Home, End", "Page Up, Page Down",
                              "Escape"}));
        const QRegularExpressionMatch speed =
            QRegularExpression(QStringLiteral("([1-9]) slowest and ([1-9]) fastest")).match(part);
        QVERIFY2(speed.hasMatch(), "the manual page gives no slowest and fastest speed");

        auto w = openWindow();
        click(control<QCheckBox>(*w, "keepCurvesCheck"));  // two curves kept
        plotOf(*w)->setFocus();
        press(*w, Qt::Key(Qt::Key_0 + speed.captured(1).toInt()));
        const double slowest = secondsSaid(said().back());
        press(*w, Qt::Key(Qt::Key_0 + speed.captured(2).toInt()));
        const double fastest = secondsSaid(said().back());
        QVERIFY2(slowest > fastest && fastest > 0, qPrintable(said().back()));

        said().clear();
        press(*w, Qt::Key_H, Qt::ShiftModifier);
        QVERIFY2(!said().empty() && said().front().startsWith(QStringLiteral("y = ")),
                 "Shift+H says no formula before the first sweep");
        press(*w, Qt::Key_Escape);
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_V, Qt::NoModifier}, {Qt::Key_V, Qt::ShiftModifier},
              {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Left, Qt::ShiftModifier},
              {Qt::Key_Home, Qt::NoModifier}, {Qt::Key_End, Qt::NoModifier},
              {Qt::Key_PageUp, Qt::NoModifier}, {Qt::Key_PageDown, Qt::NoModifier}}) {
            said().clear();
            press(*w, key, modifiers);
            QVERIFY2(!said().empty(), qPrintable(QKeySequence(key | modifiers).toString()));
        }
    }

    // The plot's own menu, opened and closed during Shift+H, leaves the play
    // going: the second kept curve's formula is still said before its sweep.
    // (The real menu is opened in window_menu_test.)
    void theMenuLeavesThePlayGoing()
    {
        auto w = openWindow();
        click(control<QCheckBox>(*w, "keepCurvesCheck"));
        QLineEdit* c = box(*w, "generalCBox");
        typeInto(c, QStringLiteral("1"));
        enter(c);  // y = x² + 1 over y = x²
        plotOf(*w)->setFocus();
        press(*w, Qt::Key_9);  // the shortest sweeps
        said().clear();
        press(*w, Qt::Key_H, Qt::ShiftModifier);
        QCOMPARE(said().size(), std::size_t(1));
        // What the menu's opening and closing do to the plot's focus (the
        // offscreen platform then loses the window's focus altogether).
        QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(plotOf(*w), &out);
        QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
        QApplication::sendEvent(plotOf(*w), &in);
        QTRY_VERIFY_WITH_TIMEOUT(said().size() == 2, 20000);
        QVERIFY2(said().back().startsWith(QStringLiteral("y = ")), qPrintable(said().back()));
    }

    // 画面消去 leaves no curve to trace: the ring goes with it.
    void clearingTakesTheRing()
    {
        auto w = openWindow();
        press(*w, Qt::Key_Right);
        QVERIFY(ringAt(*w, 0, 0));
        click(*w, "clearButton");
        QVERIFY(noRing(*w));
    }

    // Each key's text reaches the accessibility layer while the plot has the
    // focus: the vertex of y = x² on the first →.
    void theTracePointIsSaid()
    {
        auto w = openWindow();
        press(*w, Qt::Key_Right);
        // Said once, as where the point is ("頂点、x = 0, y = 0").
        QCOMPARE(said().size(), std::size_t(1));
        QVERIFY2(said()[0].endsWith(QStringLiteral("x = 0, y = 0")), qPrintable(said()[0]));
        press(*w, Qt::Key_Right);
        QCOMPARE(said().back(), QStringLiteral("x = 1, y = 1"));
        press(*w, Qt::Key_End);
        // Off the grid, with a word on that after the numbers.
        QVERIFY2(said().back().startsWith(QStringLiteral("x = 10, y = 100")),
                 qPrintable(said().back()));
    }

    // Playing with no sound server neither blocks nor prints; the keys go on
    // working meanwhile, and the copy key still copies.
    void playingWithoutSoundIsSilent()
    {
        auto w = openWindow();
        press(*w, Qt::Key_H);
        press(*w, Qt::Key_H, Qt::ShiftModifier);
        press(*w, Qt::Key_3);
        press(*w, Qt::Key_H);
        press(*w, Qt::Key_H);
        QVERIFY2(printed().isEmpty(), qPrintable(printed().join(QLatin1Char('\n'))));
        QTest::keyClick(plotOf(*w), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(surfaceImage(*w).format()),
                 surfaceImage(*w));
        press(*w, Qt::Key_Right);
        QVERIFY(ringAt(*w, 0, 0));
        // Playing and the speed leave the trace point where it is.
        press(*w, Qt::Key_H);
        press(*w, Qt::Key_7);
        QVERIFY(ringAt(*w, 0, 0));
        QVERIFY2(printed().isEmpty(), qPrintable(printed().join(QLatin1Char('\n'))));
        // That no sound can be made is said once, not at every play.
        QTRY_COMPARE(unavailableSaid(), 1);
        press(*w, Qt::Key_H);
        QCoreApplication::processEvents();
        QCOMPARE(unavailableSaid(), 1);
    }

    // 音で聞く stands in the plot's menu after グラフをコピー, shows its key,
    // and plays without a sound server as quietly.
    void theMenuPlays()
    {
        auto w = openWindow();
        QAction* entry = plotMenuEntry(*w, ListenCaption);
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_H));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // What the offscreen platform says of the popup is not the program's.
        printed().clear();
        menu->setActiveAction(entry);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), plotOf(*w));
        QVERIFY2(printed().isEmpty(), qPrintable(printed().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(WindowTraceTest)
#include "window_trace_test.moc"
