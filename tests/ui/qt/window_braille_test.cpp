// SPDX-License-Identifier: GPL-3.0-or-later
// The Braille view: B on the plot and 「点字で読む」 in its menu open it
// beside the window, a line of Unicode Braille for each sentence; it
// follows a coefficient's step, 画面消去 and the trace point, its caret on
// the student's line; Escape gives the focus back to the plot;
// 「点字をコピー」 puts its text on the clipboard.
#include "windowtest.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QWindow>

using namespace windowtest;
using Part = SpinButton::Part;

namespace {

// The lines worked out by hand from the rules in docs/braille.md: 数式指示符
// 56, = 25 25, the square 126, + 26, − 35, 数符 3456, ( ) 236 356
// ([hashidate]; [engine]); 読点 56 and a blank, 句点 256
// ([kisoku]).
const QString Square = QStringLiteral("⠰⠽⠒⠒⠭⠣");  // y=x²
// A step of b by the form's 0.1: y=x²+0.1x, y=(x+0.05)²-0.0025; 小数点 2.
const QString SteppedGeneral = QStringLiteral("⠰⠽⠒⠒⠭⠣⠢⠼⠚⠂⠁⠭");
const QString SteppedVertex = QStringLiteral("⠰⠽⠒⠒⠦⠭⠢⠼⠚⠂⠚⠑⠴⠣⠔⠼⠚⠂⠚⠚⠃⠑");
// ガメンワ ショーキョサレテ イテ、 グラフワ アリマセン。
const QString Cleared = QStringLiteral("⠐⠡⠿⠴⠄⠀⠈⠺⠒⠈⠪⠱⠛⠟⠀⠃⠟⠰⠀⠐⠩⠑⠭⠄⠀⠁⠓⠵⠻⠴⠲");
// x=0、 y=0: the trace point at the vertex
const QString AtTheVertex = QStringLiteral("⠰⠭⠒⠒⠼⠚⠰⠀⠰⠽⠒⠒⠼⠚");

QWidget* brailleView()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("brailleView"))
            return window;
    return nullptr;
}

QPlainTextEdit* brailleText()
{
    QWidget* view = brailleView();
    return view ? view->findChild<QPlainTextEdit*>(QStringLiteral("brailleText")) : nullptr;
}

QStringList lines() { return brailleText()->toPlainText().split(QLatin1Char('\n')); }

// The curve's lines: the function in the source row's form with its shape,
// the other form, the intercepts and the extremes, the formulas as given.
bool showsCurve(const QString& source, const QString& other)
{
    const QStringList shown = lines();
    return shown.size() >= 4 && shown[0].startsWith(source + QChar(0x2800))
           && shown[1].contains(QChar(0x2800) + other + QChar(0x2800));
}

int caretLine() { return brailleText()->textCursor().blockNumber(); }

// B on the plot, the view then open with the focus on its text.
void openByKey(const MainWindow& w)
{
    plotOf(w)->setFocus();
    QTest::keyClick(plotOf(w), Qt::Key_B);
    QTRY_VERIFY(brailleView() && brailleView()->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), brailleText());
}

// The program's window active again, the focus on its plot.
void backToThePlot(MainWindow& w)
{
    w.windowHandle()->requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), w.windowHandle());
    plotOf(w)->setFocus();
}

}  // namespace

class WindowBrailleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinLocale(); }

    void bOpensTheViewBesideTheWindow()
    {
        auto w = openWindow();
        openByKey(*w);
        QVERIFY(showsCurve(Square, Square));
        QCOMPARE(lines().size(), 4);
        QVERIFY(brailleText()->isReadOnly());
        QVERIFY(!brailleView()->geometry().intersects(w->frameGeometry()));
        // The window stays as designed: the view is no part of it.
        QVERIFY(!w->isAncestorOf(brailleView()));
        QVERIFY(!brailleText()->accessibleName().isEmpty());
        QVERIFY(brailleText()->accessibleDescription().contains(QStringLiteral("点字")));
    }

    void theLinesFollowTheCoefficientsTheClearAndTheTracePoint()
    {
        auto w = openWindow();
        openByKey(*w);
        press(*w, CoefficientSpins[1], Part::Up, 1);
        QVERIFY(showsCurve(SteppedGeneral, SteppedVertex));

        click(*w, "clearButton");
        QCOMPARE(lines(), QStringList{Cleared});

        press(*w, CoefficientSpins[1], Part::Down, 1);
        QVERIFY(showsCurve(Square, Square));
        const QStringList curve = lines();
        // Back on the plot, the view open beside it.
        backToThePlot(*w);
        QTest::keyClick(plotOf(*w), Qt::Key_Right);
        QCOMPARE(lines(), curve + QStringList{AtTheVertex});
        QTest::keyClick(plotOf(*w), Qt::Key_Escape);
        QVERIFY(brailleView()->isVisible());
        QCOMPARE(lines(), curve);
    }

    void theCaretStaysOnTheStudentsLine()
    {
        auto w = openWindow();
        openByKey(*w);
        backToThePlot(*w);
        QTest::keyClick(plotOf(*w), Qt::Key_Right);
        QVERIFY(brailleView()->isVisible());
        QTest::keyClick(brailleText(), Qt::Key_Down);
        QCOMPARE(caretLine(), 1);
        press(*w, CoefficientSpins[1], Part::Up, 1);
        QCOMPARE(caretLine(), 1);
        // Fewer lines than the caret's: the last one.
        QTest::keyClick(brailleText(), Qt::Key_Down);
        click(*w, "clearButton");
        QCOMPARE(caretLine(), 0);
    }

    void escapeGivesTheFocusBackToThePlot()
    {
        auto w = openWindow();
        openByKey(*w);
        QTest::keyClick(brailleText(), Qt::Key_Escape);
        QTRY_VERIFY(!brailleView()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), plotOf(*w));
        // Its close box does the same.
        openByKey(*w);
        brailleView()->close();
        QTRY_COMPARE(QApplication::focusWidget(), plotOf(*w));
    }

    void theMenuOpensTheViewAndCopiesItsText()
    {
        auto w = openWindow();
        choosePlotMenuEntry(*w, QStringLiteral("点字で読む"));
        QTRY_VERIFY(brailleView() && brailleView()->isVisible());
        brailleView()->close();
        press(*w, CoefficientSpins[1], Part::Up, 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        plotOf(*w)->setFocus();
        choosePlotMenuEntry(*w, QStringLiteral("点字をコピー"));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), brailleText()->toPlainText());
        QVERIFY(showsCurve(SteppedGeneral, SteppedVertex));
    }
};

QTEST_MAIN(WindowBrailleTest)
#include "window_braille_test.moc"
