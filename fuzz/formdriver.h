// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Turns fuzz bytes into a sequence of the window's control events and runs
// them through the handlers against a state wired to fake controls. Bytes
// are read from the front, one event after the other, so a seed file can be
// written by hand (fuzz/corpus/makeseeds.py writes the seeds):
//
//   byte 0         options: bit 0 makes a program write of a check box raise
//                  its click, as some toolkits do; the other bits are left to
//                  the target (the raster target takes its pixel ratio there)
//   then events    an opcode byte (modulo the number of kinds) and its
//                  operands, each operand one byte unless said otherwise
//
// Reading past the end yields zeros, and the run ends when the bytes do.

#include "fakewindow.h"
#include "fuzzcheck.h"
#include "model/numbertext.h"
#include "ui/handlers.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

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

// The ten boxes the user can type into: the six coefficient boxes, the two
// domain ends, the coefficient step and the domain step.
constexpr int TextBoxCount = 10;

// Check boxes the user can click, in this order: domain in force, show the
// domain, keep curves, show the maximum and the minimum, keep their trails.
constexpr int CheckBoxCount = 7;

enum class Kind : std::uint8_t {
    Type,             // box, text, key: the text replaces the box's, then a key
    CoefficientKey,   // index 0..5, key
    DomainEndKey,     // index 0..1, key
    CoefficientStep,  // index 0..5, direction
    DomainEndStep,    // index 0..1, direction
    DomainShift,      // direction
    Check,            // box, state 0..2: the box takes the state, then its click
    Reset,            // the reset button
    Clear,            // the clear button
    Density,          // slider position 1..10
    Exit,             // the end button: the run stops
    Repeat,           // count 1..256: the next event runs that many times
    NearlyFull,       // gap 0..15: both trails hold 9999 - gap points
    Kinds
};

// What the events did, for the checks after each one.
struct Effects {
    bool updated = false;       // updateCoefficients ran
    int domainEndsWritten = 0;  // bit i: a domain spin rewrote domain end i
    int steppedBox = -1;        // the coefficient box a spin press rewrote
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
    handlers::Direction direction = handlers::Direction::Up;
    bool enter = true;  // the key is Return or Enter, which the line edit reports
    int value = 0;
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

// Even key bytes are Enter; odd ones are that key code, 13 the Enter key's.
inline bool decodeEnter(ByteReader& in)
{
    constexpr std::uint8_t EnterKeyCode = 13;
    const std::uint8_t key = in.byte();
    return key % 2 == 0 || key == EnterKeyCode;
}

inline handlers::Direction decodeDirection(ByteReader& in)
{
    return in.byte() % 2 == 0 ? handlers::Direction::Up : handlers::Direction::Down;
}

inline Event decodeEvent(ByteReader& in)
{
    Event e;
    e.kind = static_cast<Kind>(in.byte() % static_cast<int>(Kind::Kinds));
    switch (e.kind) {
    case Kind::Type:
        e.index = in.byte() % TextBoxCount;
        e.text = decodeText(in);
        e.enter = decodeEnter(in);
        break;
    case Kind::CoefficientKey:
        e.index = in.byte() % 6;
        e.enter = decodeEnter(in);
        break;
    case Kind::DomainEndKey:
        e.index = in.byte() % 2;
        e.enter = decodeEnter(in);
        break;
    case Kind::CoefficientStep:
        e.index = in.byte() % 6;
        e.direction = decodeDirection(in);
        break;
    case Kind::DomainEndStep:
        e.index = in.byte() % 2;
        e.direction = decodeDirection(in);
        break;
    case Kind::DomainShift:
        e.direction = decodeDirection(in);
        break;
    case Kind::Check:
        e.index = in.byte() % CheckBoxCount;
        e.value = in.byte() % 3;
        break;
    case Kind::Density:
        e.value = in.byte() % 10 + 1;
        break;
    case Kind::Repeat:
        e.value = in.byte() + 1;
        break;
    case Kind::NearlyFull:
        e.value = Trail::Capacity - in.byte() % 16;
        break;
    case Kind::Reset:
    case Kind::Clear:
    case Kind::Exit:
    case Kind::Kinds:
        break;
    }
    return e;
}

// Drives one FakeWindow: decodes the options, runs the load event, then
// applies events one by one.
class FormDriver {
public:
    FormDriver(FakeWindow& t, std::uint8_t options) : t_(t)
    {
        if (options & 1) {
            for (int i = 0; i < 2; ++i)
                t_.keepTrailChecks[i].onProgramChange = [this] {
                    handlers::onKeepTrailToggled(t_.state, t_.plot);
                };
        }
    }

    void load() { handlers::onStart(t_.state, t_.plot); }

    bool ended() const { return t_.programEnd.ended; }

    Effects apply(const Event& e)
    {
        WindowState& state = t_.state;
        PlotState& plot = t_.plot;
        Effects done;
        switch (e.kind) {
        case Kind::Type:
            box(e.index).setText(e.text);
            if (e.index < 6)
                done.updated = enterCoefficient(e.index, e.enter);
            else if (e.index < 8 && e.enter)
                handlers::onDomainEndEntered(state, plot);
            break;
        case Kind::CoefficientKey:
            done.updated = enterCoefficient(e.index, e.enter);
            break;
        case Kind::DomainEndKey:
            if (e.enter)
                handlers::onDomainEndEntered(state, plot);
            break;
        case Kind::CoefficientStep:
            handlers::onCoefficientStep(state, plot, e.index, e.direction);
            done.updated = true;
            done.steppedBox = e.index;
            break;
        case Kind::DomainEndStep:
            handlers::onDomainEndStep(state, plot, e.index, e.direction);
            done.domainEndsWritten = 1 << e.index;
            break;
        case Kind::DomainShift:
            handlers::onDomainShift(state, plot, e.direction);
            done.domainEndsWritten = 3;
            break;
        case Kind::Check:
            done.updated = click(e.index, static_cast<CheckState>(e.value));
            break;
        case Kind::Reset:
            handlers::onResetCoefficients(state, plot);
            done.updated = true;
            break;
        case Kind::Clear:
            handlers::onClear(state, plot);
            break;
        case Kind::Density:
            t_.densitySlider.position = e.value;
            break;
        case Kind::Exit:
            handlers::onExit(state);
            break;
        case Kind::NearlyFull:
            // A shortcut to the states that thousands of plots reach.
            fillTo(plot.trails.maximum, e.value);
            fillTo(plot.trails.minimum, e.value);
            break;
        case Kind::Repeat:
        case Kind::Kinds:
            break;
        }
        return done;
    }

private:
    // Enter in a coefficient box reaches its handler; another key does not.
    bool enterCoefficient(int index, bool enter)
    {
        if (enter)
            handlers::onCoefficientEntered(t_.state, t_.plot, index);
        return enter;
    }

    // The trail then holds size points: those it held, repeated from its
    // start as far as needed, or, of a longer trail, its first ones.
    static void fillTo(Trail& trail, int size)
    {
        const std::vector<GraphPoint> held(trail.points().begin(), trail.points().end());
        trail.clear();
        for (std::size_t i = 0; i < static_cast<std::size_t>(size); ++i)
            trail.record(held.empty() ? GraphPoint{} : held[i % held.size()]);
    }

    FakeTextBox& box(int index)
    {
        if (index < 6)
            return t_.coefficientBoxes[index];
        if (index < 8)
            return t_.domainEndBoxes[index - 6];
        return index == 8 ? t_.coefficientStepBox : t_.domainStepBox;
    }

    // The user's click leaves the box in the state (a click event follows
    // the new state), then its handler runs. Returns whether it updated.
    bool click(int index, CheckState state)
    {
        WindowState& s = t_.state;
        PlotState& plot = t_.plot;
        switch (index) {
        case 0:
            t_.domainInForceCheck.state = state;
            handlers::onDomainInForceToggled(s, plot);
            return true;
        case 1:
            t_.showDomainCheck.state = state;  // no handler: read at the next drawing
            return false;
        case 2:
            t_.keepCurvesCheck.state = state;
            handlers::onKeepCurvesToggled(s, plot);
            return true;
        case 3:
        case 4:
            t_.showExtremeChecks[index - 3].state = state;
            handlers::onShowExtremeToggled(s, plot, index - 3);
            return true;
        default:
            t_.keepTrailChecks[index - 5].state = state;
            handlers::onKeepTrailToggled(s, plot);
            return true;
        }
    }

    FakeWindow& t_;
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
inline bool otherRowWritten(const FakeWindow& t)
{
    const auto& boxes = t.coefficientBoxes;
    if (t.state.generalRowIsSource) {
        if (boxes[3].contents == " 0" && boxes[4].contents == "\u00D7"
            && boxes[5].contents == "\u00D7")
            return true;
        return writtenByProgram(boxes[3].contents) && writtenByProgram(boxes[4].contents)
               && writtenByProgram(boxes[5].contents);
    }
    return writtenByProgram(boxes[0].contents) && writtenByProgram(boxes[1].contents)
           && writtenByProgram(boxes[2].contents);
}

// The checks on the state and the boxes after every event.
inline void checkState(const FakeWindow& t, const Effects& done)
{
    const PlotState& plot = t.plot;
    FUZZ_CHECK(plot.trails.maximum.points().size() <= Trail::Capacity);
    FUZZ_CHECK(plot.trails.minimum.points().size() <= Trail::Capacity);
    FUZZ_CHECK(plot.mapping.gridUnit >= -3276 && plot.mapping.gridUnit <= -1);
    FUZZ_CHECK(plot.surface->settings().penWidth == 1);
    if (done.updated)
        FUZZ_CHECK(otherRowWritten(t));
    if (done.steppedBox >= 0)
        FUZZ_CHECK(writtenByProgram(t.coefficientBoxes[done.steppedBox].contents));
    for (int i = 0; i < 2; ++i)
        if (done.domainEndsWritten & (1 << i))
            FUZZ_CHECK(writtenByProgram(t.domainEndBoxes[i].contents));
}

}  // namespace fuzzdriver
