// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/cuesound.h"

#include "sound/score.h"
#include "sound/soundshapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// One sine of a note: its frequency as a multiple of the note's, its level,
// and how fast it dies away (0: it does not).
struct Partial {
    double ratio;
    double level;
    double decaySeconds;
};

// A held note rises and falls along short raised-cosine ramps; a struck one
// starts at once, its partials die away, and it ends with a short fall.
enum class Envelope { Held, Struck };

// One note of a cue, `start` seconds after the cue's time, its pitch
// gliding from `frequency` to `endFrequency` in even musical steps.
struct Note {
    double start;
    double seconds;
    double frequency;
    double endFrequency;
    Envelope envelope;
    double level;  // share of full scale
    std::vector<Partial> partials;
};

constexpr double HeldRampSeconds = 0.006;
constexpr double StruckRiseSeconds = 0.002;
constexpr double StruckFallSeconds = 0.01;

// A plucked string, bright and quick: the crossing, and twice for a double
// root, which crosses the axis twice over.
const std::vector<Partial> Pluck{{1, 1, 0.06}, {2, 0.5, 0.035}, {3, 0.3, 0.02}};
constexpr double PluckHz = 1760;  // A6
constexpr double PluckSeconds = 0.1;
constexpr double PluckLevel = 0.42;
constexpr double SecondPluck = 0.085;

// A whistle sliding up an octave.
const std::vector<Partial> Whistle{{1, 1, 0}, {2, 0.2, 0}};
constexpr double WhistleFromHz = 1100;
constexpr double WhistleToHz = 2200;
constexpr double WhistleSeconds = 0.11;
constexpr double WhistleLevel = 0.36;

// A hollow reed-like note: odd harmonics only.
const std::vector<Partial> Hollow{{1, 1, 0}, {3, 0.35, 0}, {5, 0.2, 0}};
constexpr double VertexFirstHz = 1319;  // E6
constexpr double VertexSecondHz = 988;  // B5
constexpr double VertexNoteSeconds = 0.065;
constexpr double VertexLevel = 0.32;

// A buzz: every harmonic, falling as a sawtooth's do.
const std::vector<Partial> Buzz{{1, 1, 0},    {2, 0.5, 0},  {3, 0.33, 0}, {4, 0.25, 0},
                                {5, 0.2, 0},  {6, 0.17, 0}, {7, 0.14, 0}, {8, 0.12, 0}};
constexpr double BuzzHz = 1047;  // C6
constexpr double BuzzSeconds = 0.12;
constexpr double BuzzLevel = 0.26;

// A struck bell: inharmonic partials, the higher dying faster.
const std::vector<Partial> Bell{{1, 0.6, 0.25}, {2.76, 0.25, 0.12}, {5.4, 0.15, 0.07}};
constexpr double MaximumBellHz = 1568;  // G6
constexpr double MinimumBellHz = 1175;  // D6
constexpr double BellSeconds = 0.6;
constexpr double BellLevel = 0.5;
constexpr double SecondStrike = 0.13;

// The grid's ticks: a faint short tick, and a fuller knock at x = 0.
const std::vector<Partial> Tick{{1, 1, 0.003}};
constexpr double TickHz = 2200;
constexpr double TickSeconds = 0.015;
constexpr double TickLevel = 0.1;
const std::vector<Partial> Knock{{1, 1, 0.012}, {2, 0.5, 0.006}};
constexpr double KnockHz = 1480;
constexpr double KnockSeconds = 0.04;
constexpr double KnockLevel = 0.2;

Note steady(double start, double seconds, double frequency, Envelope envelope, double level,
            const std::vector<Partial>& partials)
{
    return {start, seconds, frequency, frequency, envelope, level, partials};
}

std::vector<Note> notesOf(Cue cue)
{
    const Envelope held = Envelope::Held, struck = Envelope::Struck;
    switch (cue) {
    case Cue::AxisCrossing:
        return {steady(0, PluckSeconds, PluckHz, struck, PluckLevel, Pluck)};
    case Cue::AxisTouching:
        return {steady(0, PluckSeconds, PluckHz, struck, PluckLevel, Pluck),
                steady(SecondPluck, PluckSeconds, PluckHz, struck, PluckLevel, Pluck)};
    case Cue::YIntercept:
        return {{0, WhistleSeconds, WhistleFromHz, WhistleToHz, held, WhistleLevel, Whistle}};
    case Cue::Vertex:
        return {steady(0, VertexNoteSeconds, VertexFirstHz, held, VertexLevel, Hollow),
                steady(VertexNoteSeconds, VertexNoteSeconds, VertexSecondHz, held, VertexLevel,
                       Hollow)};
    case Cue::DomainEnd:
        return {steady(0, BuzzSeconds, BuzzHz, held, BuzzLevel, Buzz)};
    case Cue::Maximum:
        return {steady(0, BellSeconds, MaximumBellHz, struck, BellLevel, Bell)};
    case Cue::Minimum:
        return {steady(0, BellSeconds, MinimumBellHz, struck, BellLevel, Bell),
                steady(SecondStrike, BellSeconds, MinimumBellHz, struck, BellLevel, Bell)};
    case Cue::GridTick:
        return {steady(0, TickSeconds, TickHz, struck, TickLevel, Tick)};
    case Cue::OriginTick:
        return {steady(0, KnockSeconds, KnockHz, struck, KnockLevel, Knock)};
    }
    return {};
}

double envelopeAt(const Note& note, double t)
{
    const double ramp = note.envelope == Envelope::Held ? HeldRampSeconds : StruckRiseSeconds;
    const double fall = note.envelope == Envelope::Held ? HeldRampSeconds : StruckFallSeconds;
    return raisedCosine(t / ramp) * raisedCosine((note.seconds - t) / fall);
}

void addNote(const Note& note, double time, double left, double right, int sampleRate,
             std::vector<double>& buffer)
{
    const std::size_t frames = buffer.size() / 2;
    const double nyquist = sampleRate / 2.0;
    const double highest = std::max(note.frequency, note.endFrequency);
    const auto first = static_cast<std::size_t>(std::lround((time + note.start) * sampleRate));
    const auto count = static_cast<std::size_t>(std::lround(note.seconds * sampleRate));
    const double glide = std::log2(note.endFrequency / note.frequency);
    double phase = 0;
    for (std::size_t k = 0; k <= count && first + k < frames; ++k) {
        const double t = double(k) / sampleRate;
        double sum = 0;
        for (const Partial& partial : note.partials) {
            if (partial.ratio * highest >= nyquist)
                continue;
            const double decay = partial.decaySeconds > 0 ? std::exp(-t / partial.decaySeconds) : 1;
            sum += partial.level * decay * std::sin(partial.ratio * phase);
        }
        const double sample = note.level * envelopeAt(note, t) * sum;
        buffer[2 * (first + k)] += sample * left;
        buffer[2 * (first + k) + 1] += sample * right;
        // Not wrapped: a partial at a ratio that is no whole number would
        // jump at each wrap. A cue is short, so the phase stays small.
        phase += TwoPi * note.frequency * std::exp2(glide * t / note.seconds) / sampleRate;
    }
}

}  // namespace

void addCueSound(Cue cue, double time, double pan, int sampleRate, std::vector<double>& buffer)
{
    if (sampleRate <= 0 || !(time >= 0))
        return;
    const ChannelGains gains = equalPowerGains(pan);
    for (const Note& note : notesOf(cue))
        addNote(note, time, gains.left, gains.right, sampleRate, buffer);
}

double cueSeconds(Cue cue)
{
    double end = 0;
    for (const Note& note : notesOf(cue))
        end = std::max(end, note.start + note.seconds);
    return end;
}

double cueRhythmSeconds(Cue cue)
{
    double last = 0;
    for (const Note& note : notesOf(cue))
        last = std::max(last, note.start);
    return last;
}
