// SPDX-License-Identifier: GPL-3.0-or-later
// Bad input through the real window. Every text box gets the texts a user
// may type or paste; then Enter in it and a press on each arrow of the spin
// button that reads it. After every step the window still answers (a posted
// event is delivered), every box holds a defined text and the picture is
// drawn. The handlers run synchronously inside the key and mouse events, so
// a step that returns has finished: no waiting on the clock is needed.
#include "windowtest.h"

#include "model/numbertext.h"
#include "ui/qt/adapters.h"
#include "ui/qt/spinbutton.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <string>

using namespace windowtest;
using Part = SpinButton::Part;

namespace {

// Delivers a posted event: proof that the event loop still runs.
bool answers()
{
    class Receiver : public QObject {
    public:
        bool event(QEvent* e) override
        {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            ++seen;
            return true;
        }
        int seen = 0;
    } receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    return receiver.seen == 1;
}

// A text formatNumber wrote: short, and written again unchanged.
bool programText(const QString& text)
{
    const std::string utf8 = text.toStdString();
    if (utf8 == " \u221E" || utf8 == "-\u221E" || utf8 == " NaN")
        return true;  // written for values beyond a double
    return utf8.size() <= 32 && formatNumber(readNumber(utf8)) == utf8;
}

// A box of the coefficient row the program wrote last, which may also show
// the texts of a straight line, " 0", "×", "×".
bool programRowText(const QString& text)
{
    return text == QStringLiteral("×") || programText(text);
}

// The boxes the user types into, each with the spin button that reads it.
struct BoxAndSpin {
    const char* box;
    const char* spin;
};
constexpr BoxAndSpin Boxes[] = {
    {"generalABox", "generalASpin"},        {"generalBBox", "generalBSpin"},
    {"generalCBox", "generalCSpin"},        {"vertexABox", "vertexASpin"},
    {"vertexPBox", "vertexPSpin"},          {"vertexQBox", "vertexQSpin"},
    {"domainLeftBox", "domainLeftSpin"},    {"domainRightBox", "domainRightSpin"},
    {"coefficientStepBox", "generalASpin"}, {"domainStepBox", "domainShiftSpin"},
};

// Puts the domain in force and shown and both markers on, so every event
// runs the band, the domain coloring and the extremum search.
void everythingOn(const MainWindow& w)
{
    for (const char* name : {"domainInForceCheck", "showDomainCheck", "showMaximumCheck",
                             "showMinimumCheck", "keepMaximumCheck", "keepMinimumCheck"})
        click(control<QCheckBox>(w, QString::fromLatin1(name)));
}

// Replaces the box's text the way a user types it: select all, delete, then
// one key per character. Characters beyond ASCII arrive as an input method
// commits them; control characters as keys that carry them as text, the way
// a keyboard delivers Ctrl+letter.
void typeText(QLineEdit* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    for (QChar c : text) {
        const char16_t code = c.unicode();
        if (code >= 0x20 && code < 0x7F) {
            QTest::keyClick(edit, static_cast<char>(code));
        } else if (code < 0x20 || code == 0x7F) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
            QApplication::sendEvent(edit, &release);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(edit, &commit);
        }
    }
}

// Replaces the box's text the way a user pastes: select all, then Ctrl+V.
void pasteInto(QLineEdit* edit, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

QString boxText(const MainWindow& w, const QString& name)
{
    return control<QLineEdit>(w, name)->text();
}

// The window answers, the picture holds the frame, and the core's view of
// every box it reads gives the text the box shows.
void verifyAlive(const MainWindow& w, const QString& step)
{
    QVERIFY2(answers(), qPrintable(step));
    QVERIFY2(countPixels(surfaceImage(w), AxisColor) > 0, qPrintable(step + ": no frame drawn"));
    for (const QString& name : CoefficientBoxes + DomainEndBoxes)
        QVERIFY2(LineEditTextBox(box(w, name)).text() == boxText(w, name).toStdString(),
                 qPrintable(step + ": " + name));
}

// The row the program wrote from the row of the box the user entered or
// stepped holds the program's texts.
void verifyOtherRow(const MainWindow& w, const QString& source, const QString& step)
{
    const int first = CoefficientBoxes.indexOf(source) < 3 ? 3 : 0;
    for (int i = first; i < first + 3; ++i) {
        const QString text = boxText(w, CoefficientBoxes[i]);
        QVERIFY2(programRowText(text),
                 qPrintable(step + ": Value" + QString::number(i) + " \"" + text.left(40) + "\""));
    }
}

}  // namespace

class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinLocale(); }

    void everyBoxTakesAnyText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pasted");
        const auto row = [](const char* name, const QString& text, bool pasted = false) {
            QTest::newRow(name) << text << pasted;
        };
        row("empty", QString());
        row("blanks", QStringLiteral("   "));
        row("letters", QStringLiteral("abc"));
        row("cross", QStringLiteral("×"));
        row("minus", QStringLiteral("-"));
        row("point", QStringLiteral("."));
        row("minus point", QStringLiteral("-."));
        row("1e999", QStringLiteral("1e999"));
        row("-1e999", QStringLiteral("-1e999"));
        row("1e-400", QStringLiteral("1e-400"));
        row("nan", QStringLiteral("nan"));
        row("inf", QStringLiteral("inf"));
        row("500 digits", QString(500, QLatin1Char('9')));
        row("full-width digits", QStringLiteral("１２３．５"));
        row("full-width minus", QStringLiteral("－７"));
        row("pasted line of 10000", QStringLiteral("1234567890").repeated(1000), true);
        row("control characters typed", QStringLiteral("\x01\x02\x1b\x7f"
                                                       "5"));
        row("control characters pasted",
            QStringLiteral("\x01"
                           "5\t\r\n\x7f"
                           "2"),
            true);
    }

    void everyBoxTakesAnyText()
    {
        QFETCH(QString, text);
        QFETCH(bool, pasted);
        auto w = openWindow();
        everythingOn(*w);
        for (const BoxAndSpin& b : Boxes) {
            const QString name = QString::fromLatin1(b.box);
            QLineEdit* edit = control<QLineEdit>(*w, name);
            QVERIFY(edit);
            if (pasted)
                pasteInto(edit, text);
            else
                typeText(edit, text);
            // Printable text arrives whole, however it was entered.
            const bool printable = std::all_of(text.begin(), text.end(),
                                               [](QChar c) { return c.isPrint(); });
            if (printable)
                QCOMPARE(edit->text(), text);

            QTest::keyClick(edit, Qt::Key_Return);
            verifyAlive(*w, name + " Enter");
            if (CoefficientBoxes.contains(name))
                verifyOtherRow(*w, name, name + " Enter");

            for (Part part : {Part::Up, Part::Down}) {
                const QString step = name + (part == Part::Up ? " up" : " down");
                press(*w, b.spin, part);
                verifyAlive(*w, step);
                if (CoefficientBoxes.contains(name)) {
                    QVERIFY2(programText(edit->text()), qPrintable(step));
                    verifyOtherRow(*w, name, step);
                } else if (DomainEndBoxes.contains(name)) {
                    QVERIFY2(programText(edit->text()), qPrintable(step));
                } else if (name == QLatin1String("domainStepBox")) {
                    QVERIFY2(programText(boxText(*w, "domainLeftBox")), qPrintable(step));
                    QVERIFY2(programText(boxText(*w, "domainRightBox")), qPrintable(step));
                } else {
                    QVERIFY2(programText(boxText(*w, "generalABox")), qPrintable(step));
                }
            }
        }
    }

    // Coefficients at the ends of the double range: the window keeps
    // answering, the boxes show what the arithmetic gives (infinities and
    // NaN included) and what can be drawn is drawn.
    void extremeCoefficients_data()
    {
        QTest::addColumn<QStringList>(
            "general");  // typed into generalABox..2, then Enter in generalABox
        QTest::addColumn<QStringList>("vertex");  // what the vertex row then shows
        QTest::addColumn<bool>("minimumAtOrigin");
        QTest::newRow("a 1e-300, b 1e300") << QStringList{"1e-300", "1e300", "0"}
                                           << QStringList{" 1e-300", "-\u221E", "-\u221E"} << false;
        QTest::newRow("a 1e300") << QStringList{"1e300", "0", "0"}
                                 << QStringList{" 1e+300", " 0", " 0"} << true;
        QTest::newRow("a -1e300, c 1e-300") << QStringList{"-1e300", "0", "1e-300"}
                                            << QStringList{"-1e+300", " 0", " 1e-300"} << false;
        QTest::newRow("a 1e-320, b 1")
            << QStringList{"1e-320", "1", "0"}
            << QStringList{" 9.99988867182683e-321", "-\u221E", "-\u221E"} << false;
    }

    void extremeCoefficients()
    {
        QFETCH(QStringList, general);
        QFETCH(QStringList, vertex);
        QFETCH(bool, minimumAtOrigin);
        auto w = openWindow();
        click(control<QCheckBox>(*w, "showMinimumCheck"));
        for (int i = 0; i < 3; ++i)
            typeText(box(*w, CoefficientBoxes[i]), general[i]);
        QTest::keyClick(box(*w, CoefficientBoxes[0]), Qt::Key_Return);
        verifyAlive(*w, "Enter");
        QCOMPARE(QStringList({boxText(*w, "vertexABox"), boxText(*w, "vertexPBox"),
                              boxText(*w, "vertexQBox")}),
                 vertex);
        if (minimumAtOrigin)
            QVERIFY(colorNear(*w, 0, 0, MinimumColor));
    }

    // Steps of 1e308 pressed again and again run every coefficient and
    // both domain ends past the largest double; every press still plots.
    void hugeStepsPressedRepeatedly()
    {
        auto w = openWindow();
        everythingOn(*w);
        typeInto(control<QLineEdit>(*w, "coefficientStepBox"), "1e308");
        typeInto(control<QLineEdit>(*w, "domainStepBox"), "1e308");
        for (const BoxAndSpin& b : Boxes) {
            for (Part part : {Part::Up, Part::Down}) {
                press(*w, b.spin, part, 6);
                verifyAlive(*w, QString::fromLatin1(b.spin));
            }
        }
        // Past the largest double a coefficient shows " ∞", which reads back
        // as the infinity it shows: the vertex row converted from it shows
        // it too and is no straight line's, and a further press stays there.
        typeInto(box(*w, CoefficientBoxes[0]), "1e308");
        press(*w, "generalASpin", Part::Up);
        QCOMPARE(boxText(*w, "generalABox"), QStringLiteral(" \u221E"));
        QCOMPARE(boxText(*w, "vertexABox"), QStringLiteral(" \u221E"));
        QVERIFY(boxText(*w, "vertexPBox") != QStringLiteral("\u00D7"));  // not a straight line
        press(*w, "generalASpin", Part::Down);
        QCOMPARE(boxText(*w, "generalABox"), QStringLiteral(" \u221E"));
        // " NaN" holds no number: a press on it starts from 0.
        press(*w, "vertexQSpin", Part::Up);
        QCOMPARE(boxText(*w, "vertexQBox"), QStringLiteral(" 1e+308"));
        // A domain end likewise stays at its infinity.
        typeInto(box(*w, DomainEndBoxes[0]), "1e308");
        press(*w, "domainShiftSpin", Part::Up);
        QCOMPARE(boxText(*w, "domainLeftBox"), QStringLiteral(" \u221E"));
        verifyAlive(*w, "domain at infinity");
        press(*w, "domainShiftSpin", Part::Down);
        QCOMPARE(boxText(*w, "domainLeftBox"), QStringLiteral(" \u221E"));

        // Back to ordinary numbers, the curve is drawn again.
        QTest::mouseClick(control<QPushButton>(*w, "resetCoefficientsButton"), Qt::LeftButton);
        typeInto(box(*w, DomainEndBoxes[0]), "-5");
        typeInto(box(*w, DomainEndBoxes[1]), "5");
        QTest::keyClick(box(*w, DomainEndBoxes[1]), Qt::Key_Return);
        QVERIFY(colorNear(*w, 2, 4, InsideColor));
        QVERIFY(colorNear(*w, 0, 0, MinimumColor));
    }
};

QTEST_MAIN(BadInputTest)
#include "badinput_test.moc"
