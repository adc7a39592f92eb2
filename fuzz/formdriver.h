// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Turns fuzz bytes into a sequence of the window's control events and runs
// them through the handlers against a Form1 wired to fake controls. Bytes are
// read from the front, one event after the other, so a seed file can be
// written by hand (fuzz/corpus/makeseeds.py writes the seeds):
//
//   byte 0         options: bit 0 makes a program write of a check box raise
//                  its click, as some toolkits do; the other bits are left to
//                  the target (the raster target takes its pixel ratio there)
//   then events    an opcode byte (modulo the number of kinds) and its
//                  operands, each operand one byte unless said otherwise
//
// Reading past the end yields zeros, and the run ends when the bytes do.

#include "fuzzcheck.h"
#include "model/numbertext.h"
#include "testform.h"
#include "ui/handlers.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace fuzzdriver {

// Texts a user may type or paste that reach the edges of the number range at
// once, so even short inputs try them.
inline constexpr std::array<std::string_view, 48> EdgeTexts{"",
                                                            " ",
                                                            "   ",
                                                            "\u00D7",
                                                            "-",
                                                            ".",
                                                            "-.",
                                                            "+",
                                                            "e",
                                                            "1e",
                                                            "abc",
                                                            "1e999",
                                                            "-1e999",
                                                            "1e-400",
                                                            "-1e-400",
                                                            "nan",
                                                            "NaN",
                                                            "inf",
                                                            " \u221E",
                                                            "-\u221E",
                                                            "1e308",
                                                            "-1e308",
                                                            "1.79769313486232e+308",
                                                            "-1.79769313486232e+308",
                                                            "1.7976931348623157e308",
                                                            "4.94065645841247e-324",
                                                            "2.2250738585072014e-308",
                                                            "1e-300",
                                                            "1e300",
                                                            "1e38",
                                                            "3.4028235e38",
                                                            "3.5e38",
                                                            "-3.5e38",
                                                            "1e39",
                                                            "1e-45",
                                                            "0.1",
                                                            "0.2",
                                                            "-0",
                                                            "10",
                                                            "-10",
                                                            "9.99999999999999",
                                                            "10.0000000000001",
                                                            "3276",
                                                            "32768",
                                                            "\uFF11\uFF12\uFF13",
                                                            "\uFF0D\uFF15",
                                                            "\u3000\uFF10\uFF0E\uFF15",
                                                            "\t\n\r\x01\x7F"};

// The ten boxes the user can type into: Value(0..5), rangeText(0..1),
// intervalText, intervalText2.
constexpr int TextBoxCount = 10;

// Check boxes the user can click, in this order: rangeEnableCheck,
// dispRangeCheck, remainOldCheck, maxMinCheck(0..1), remainMaxMinCheck(0..1).
constexpr int CheckBoxCount = 7;

enum class Kind : std::uint8_t {
    Type,        // box, text, key: the text replaces the box's, then a key-down
    ValueKey,    // index 0..5, key
    RangeKey,    // index 0..1, key
    Spin1,       // index 0..5, direction
    Spin2,       // index 0..1, direction
    RangeMove,   // direction
    Check,       // box, value 0..2: the box takes the value, then its click
    Init,        // the initialise button
    Clear,       // the clear button
    Density,     // slider position 1..10
    Exit,        // the end button: the run stops
    Repeat,      // count 1..256: the next event runs that many times
    NearlyFull,  // gap 0..15: both trail counts become 9999 - gap
    Kinds
};

// What the events did, for the checks after each one.
struct Effects {
    bool updated = false;  // updateCoefficients ran
    int rangeWritten = 0;  // bit i: a domain spin rewrote rangeText(i)
    int spunValue = -1;    // the Value box a spin press rewrote
};

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool atEnd() const { return pos_ >= size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint16_t word()
    {
        const std::uint16_t low = byte();
        return static_cast<std::uint16_t>(low | (byte() << 8));
    }
    double rawDouble()
    {
        std::array<std::uint8_t, sizeof(double)> bytes{};
        for (auto& b : bytes)
            b = byte();
        double value = 0;
        std::memcpy(&value, bytes.data(), sizeof value);
        return value;
    }
    std::string_view bytes(std::size_t count)
    {
        const std::size_t n = std::min(count, size_ - std::min(pos_, size_));
        const std::string_view view(reinterpret_cast<const char*>(data_) + pos_, n);
        pos_ += n;
        return view;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

struct Event {
    Kind kind = Kind::Exit;
    int index = 0;
    handlers::Press press = handlers::Press::Up;
    std::int16_t keyCode = handlers::EnterKey;
    std::int16_t value = 0;
    std::string text;
};

// The longest pasted text an event makes: a line of 10,000 characters.
constexpr std::size_t LongestPaste = 10000;

inline std::string decodeText(ByteReader& in)
{
    switch (in.byte() % 4) {
    case 0:
        return std::string(EdgeTexts[in.byte() % EdgeTexts.size()]);
    case 1:
        return formatNumber(in.rawDouble());  // any double, as the program writes it
    case 2:
        return std::string(in.bytes(in.byte()));  // any bytes, up to 255
    default: {
        // A long paste: one of the edge texts or a digit, repeated.
        const std::uint8_t pick = in.byte();
        const std::string unit = pick < EdgeTexts.size() ? std::string(EdgeTexts[pick])
                                                         : std::string(1, '0' + pick % 10);
        const std::size_t length = in.word() % (LongestPaste + 1);
        std::string text;
        while (!unit.empty() && text.size() + unit.size() <= length)
            text += unit;
        return text;
    }
    }
}

// Even key bytes are Enter; odd ones are that key code (13 among them).
inline std::int16_t decodeKey(ByteReader& in)
{
    const std::uint8_t key = in.byte();
    return key % 2 == 0 ? handlers::EnterKey : static_cast<std::int16_t>(key);
}

inline handlers::Press decodePress(ByteReader& in)
{
    return in.byte() % 2 == 0 ? handlers::Press::Up : handlers::Press::Down;
}

inline Event decodeEvent(ByteReader& in)
{
    Event e;
    e.kind = static_cast<Kind>(in.byte() % static_cast<int>(Kind::Kinds));
    switch (e.kind) {
    case Kind::Type:
        e.index = in.byte() % TextBoxCount;
        e.text = decodeText(in);
        e.keyCode = decodeKey(in);
        break;
    case Kind::ValueKey:
        e.index = in.byte() % 6;
        e.keyCode = decodeKey(in);
        break;
    case Kind::RangeKey:
        e.index = in.byte() % 2;
        e.keyCode = decodeKey(in);
        break;
    case Kind::Spin1:
        e.index = in.byte() % 6;
        e.press = decodePress(in);
        break;
    case Kind::Spin2:
        e.index = in.byte() % 2;
        e.press = decodePress(in);
        break;
    case Kind::RangeMove:
        e.press = decodePress(in);
        break;
    case Kind::Check:
        e.index = in.byte() % CheckBoxCount;
        e.value = static_cast<std::int16_t>(in.byte() % 3);
        break;
    case Kind::Density:
        e.value = static_cast<std::int16_t>(in.byte() % 10 + 1);
        break;
    case Kind::Repeat:
        e.value = static_cast<std::int16_t>(in.byte() + 1);
        break;
    case Kind::NearlyFull:
        e.value = static_cast<std::int16_t>(MarkCapacity - in.byte() % 16);
        break;
    case Kind::Init:
    case Kind::Clear:
    case Kind::Exit:
    case Kind::Kinds:
        break;
    }
    return e;
}

// Drives one TestForm: decodes the options, runs the load event, then
// applies events one by one.
class FormDriver {
public:
    FormDriver(TestForm& t, std::uint8_t options) : t_(t)
    {
        if (options & 1) {
            for (int i = 0; i < 2; ++i)
                t_.remainMaxMinCheck[i].onProgramChange = [this, i] {
                    handlers::remainMaxMinCheckClick(t_.form, i);
                };
        }
    }

    void load() { handlers::formLoad(t_.form); }

    bool ended() const { return t_.program.ended; }

    Effects apply(const Event& e)
    {
        Form1& form = t_.form;
        Effects done;
        switch (e.kind) {
        case Kind::Type:
            box(e.index).setText(e.text);
            if (e.index < 6) {
                handlers::valueKeyDown(form, e.index, e.keyCode);
                done.updated = e.keyCode == handlers::EnterKey;
            } else if (e.index < 8) {
                handlers::rangeTextKeyDown(form, e.index - 6, e.keyCode);
            }
            break;
        case Kind::ValueKey:
            handlers::valueKeyDown(form, e.index, e.keyCode);
            done.updated = e.keyCode == handlers::EnterKey;
            break;
        case Kind::RangeKey:
            handlers::rangeTextKeyDown(form, e.index, e.keyCode);
            break;
        case Kind::Spin1:
            handlers::spin1Press(form, e.index, e.press);
            done.updated = true;
            done.spunValue = e.index;
            break;
        case Kind::Spin2:
            handlers::spin2Press(form, e.index, e.press);
            done.rangeWritten = 1 << e.index;
            break;
        case Kind::RangeMove:
            handlers::rangeMoveSpinPress(form, e.press);
            done.rangeWritten = 3;
            break;
        case Kind::Check:
            done.updated = click(e.index, e.value);
            break;
        case Kind::Init:
            handlers::valueInitButtonClick(form);
            done.updated = true;
            break;
        case Kind::Clear:
            handlers::clearButtonClick(form);
            break;
        case Kind::Density:
            t_.densityBar.value = e.value;
            break;
        case Kind::Exit:
            handlers::exitButtonClick(form);
            break;
        case Kind::NearlyFull:
            // A shortcut to the states that thousands of plots reach: the
            // rows keep the points recorded in them so far.
            form.maxMarkCount = e.value;
            form.minMarkCount = e.value;
            break;
        case Kind::Repeat:
        case Kind::Kinds:
            break;
        }
        return done;
    }

private:
    FakeTextBox& box(int index)
    {
        if (index < 6)
            return t_.Value[index];
        if (index < 8)
            return t_.rangeText[index - 6];
        return index == 8 ? t_.intervalText : t_.intervalText2;
    }

    // The user's click leaves the box at the value (a click event follows
    // the new state), then its handler runs. Returns whether it updated.
    bool click(int index, std::int16_t value)
    {
        Form1& form = t_.form;
        switch (index) {
        case 0:
            t_.rangeEnableCheck.value = value;
            handlers::rangeEnableCheckClick(form);
            return true;
        case 1:
            t_.dispRangeCheck.value = value;  // no handler: read at the next drawing
            return false;
        case 2:
            t_.remainOldCheck.value = value;
            handlers::remainOldCheckClick(form);
            return true;
        case 3:
        case 4:
            t_.maxMinCheck[index - 3].value = value;
            handlers::maxMinCheckClick(form, index - 3);
            return true;
        default:
            t_.remainMaxMinCheck[index - 5].value = value;
            handlers::remainMaxMinCheckClick(form, index - 5);
            return true;
        }
    }

    TestForm& t_;
};

// Decodes events until the input, the budget or the program ends, expanding
// repeats, and calls afterEvent with the effects of each applied event.
template <typename AfterEvent>
void runEvents(ByteReader& in, FormDriver& driver, int budget, AfterEvent afterEvent)
{
    while (!in.atEnd() && !driver.ended() && budget > 0) {
        Event event = decodeEvent(in);
        int times = 1;
        if (event.kind == Kind::Repeat) {
            times = event.value;
            event = decodeEvent(in);
        }
        for (int i = 0; i < times && budget > 0 && !driver.ended(); ++i, --budget)
            afterEvent(driver.apply(event));
    }
}

// A text the program wrote: one of those written for values beyond a double,
// or a fixed point of reading and writing, short.
inline bool writtenByProgram(std::string_view text)
{
    if (text == " \u221E" || text == "-\u221E" || text == " NaN")
        return true;
    return text.size() <= 32 && formatNumber(readNumber(text)) == text;
}

// The row updateCoefficients wrote holds the program's texts.
inline bool otherRowWritten(const TestForm& t)
{
    if (t.form.generalMode != 0) {
        if (t.Value[3].text == " 0" && t.Value[4].text == "\u00D7" && t.Value[5].text == "\u00D7")
            return true;
        return writtenByProgram(t.Value[3].text) && writtenByProgram(t.Value[4].text)
               && writtenByProgram(t.Value[5].text);
    }
    return writtenByProgram(t.Value[0].text) && writtenByProgram(t.Value[1].text)
           && writtenByProgram(t.Value[2].text);
}

// The checks on the state record and the boxes after every event.
inline void checkState(const TestForm& t, const Effects& done)
{
    const Form1& form = t.form;
    FUZZ_CHECK(form.maxMarkCount >= 0 && form.maxMarkCount <= MarkCapacity);
    FUZZ_CHECK(form.minMarkCount >= 0 && form.minMarkCount <= MarkCapacity);
    FUZZ_CHECK(form.gridUnit >= -3276 && form.gridUnit <= -1);
    FUZZ_CHECK(form.controls.Graph->settings().drawWidth == 1);
    if (done.updated)
        FUZZ_CHECK(otherRowWritten(t));
    if (done.spunValue >= 0)
        FUZZ_CHECK(writtenByProgram(t.Value[done.spunValue].text));
    for (int i = 0; i < 2; ++i)
        if (done.rangeWritten & (1 << i))
            FUZZ_CHECK(writtenByProgram(t.rangeText[i].text));
}

}  // namespace fuzzdriver
