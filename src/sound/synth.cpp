// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth.h"

#include "sound/score.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
// Loudness as a share of full scale: the tone and the cues together stay
// below it.
constexpr double ToneLevel = 0.45;
constexpr double CueLevel = 0.35;
// The raised-cosine ramp of the tone's gain and timbre.
constexpr double RampSeconds = 0.005;
// The Below timbre: a square wave's first odd harmonics, rounder than a
// square, plainly not a sine.
constexpr double BelowHarmonics[] = {1, 3, 5};

// One sine of a cue: its frequency, level and how fast it dies away (0: it
// does not).
struct Partial {
    double frequency;
    double level;
    double decaySeconds;
};

// A cue's sound: partials from `start` to `start + seconds` after the cue's
// time, shaped by a raised-cosine rise and fall, or by a decay for a bell.
struct CueNote {
    double start;
    double seconds;
    std::vector<Partial> partials;
};

constexpr double BlipSeconds = 0.05;
constexpr double TickSeconds = 0.025;
constexpr double VertexNoteSeconds = 0.06;
constexpr double BellSeconds = 0.6;
constexpr double BellRiseSeconds = 0.003;
constexpr double BellFallSeconds = 0.01;
// A struck bell's partials: inharmonic, the higher dying faster.
constexpr double BellRatios[] = {1, 2.76, 5.4};
constexpr double BellLevels[] = {0.6, 0.25, 0.15};
constexpr double BellDecays[] = {0.2, 0.1, 0.06};
constexpr double MaximumBell = 1568;  // G6: the higher bell for the maximum
constexpr double MinimumBell = 784;   // G5

std::vector<Partial> bell(double frequency)
{
    std::vector<Partial> partials;
    for (std::size_t i = 0; i < std::size(BellRatios); ++i)
        partials.push_back({frequency * BellRatios[i], BellLevels[i], BellDecays[i]});
    return partials;
}

bool isBell(Cue cue) { return cue == Cue::Maximum || cue == Cue::Minimum; }

std::vector<CueNote> notesOf(Cue cue)
{
    switch (cue) {
    case Cue::AxisCrossing:
        return {{0, BlipSeconds, {{1760, 1, 0}}}};
    case Cue::YIntercept:
        return {{0, BlipSeconds, {{1320, 1, 0}}}};
    case Cue::DomainEnd:
        return {{0, TickSeconds, {{2640, 1, 0}}}};
    case Cue::Vertex:
        return {{0, VertexNoteSeconds, {{990, 1, 0}}},
                {VertexNoteSeconds, VertexNoteSeconds, {{1320, 1, 0}}}};
    case Cue::Maximum:
        return {{0, BellSeconds, bell(MaximumBell)}};
    case Cue::Minimum:
        return {{0, BellSeconds, bell(MinimumBell)}};
    }
    return {};
}

double cueSeconds(Cue cue)
{
    double end = 0;
    for (const CueNote& note : notesOf(cue))
        end = std::max(end, note.start + note.seconds);
    return end;
}

// 0 at share 0, 1 at share 1 (and back to 0 at share 2), along a cosine.
double raisedCosine(double share) { return (1 - std::cos(std::numbers::pi * share)) / 2; }

// The equal-power gains of the left and right channels.
void panGains(double pan, double& left, double& right)
{
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    left = std::cos(angle);
    right = std::sin(angle);
}

// A value that follows its target along raised-cosine ramps of a fixed
// length, from wherever it is when the target changes.
class Ramp {
public:
    explicit Ramp(int samples) : samples_(std::max(samples, 1)) {}

    double next(double target)
    {
        if (target != to_) {
            from_ = current_;
            to_ = target;
            position_ = 0;
        }
        if (position_ < samples_)
            ++position_;
        current_ = from_ + (to_ - from_) * raisedCosine(double(position_) / samples_);
        return current_;
    }

private:
    int samples_;
    double from_ = 0, to_ = 0, current_ = 0;
    int position_ = 0;
};

double belowWave(double phase, double nyquist, double frequency)
{
    double sum = 0;
    for (double harmonic : BelowHarmonics) {
        if (harmonic * frequency < nyquist)
            sum += std::sin(harmonic * phase) / harmonic;
    }
    return sum;
}

// The continuous tone, added to the interleaved buffer: one phase running
// through every stretch, so that it glides without a break.
void addTones(const Score& score, int sampleRate, std::vector<double>& buffer)
{
    if (score.tones.empty())
        return;
    const int rampSamples = static_cast<int>(std::lround(RampSeconds * sampleRate));
    Ramp gain(rampSamples);
    Ramp below(rampSamples);
    const double nyquist = sampleRate / 2.0;
    double phase = 0;
    double frequency = score.tones.front().frequency;
    double pan = score.tones.front().pan;
    double belowTarget = score.tones.front().timbre == Timbre::Below ? 1 : 0;
    std::size_t next = 0;
    for (std::size_t n = 0; 2 * n < buffer.size(); ++n) {
        const double t = double(n) / sampleRate;
        while (next < score.tones.size()
               && t >= score.tones[next].start + score.tones[next].duration)
            ++next;
        double gainTarget = 0;
        if (next < score.tones.size() && t >= score.tones[next].start) {
            const Tone& tone = score.tones[next];
            const double share = tone.duration > 0 ? (t - tone.start) / tone.duration : 0;
            frequency = tone.frequency + (tone.endFrequency - tone.frequency) * share;
            pan = tone.pan + (tone.endPan - tone.pan) * share;
            gainTarget = tone.gain;
            belowTarget = tone.timbre == Timbre::Below ? 1 : 0;
        }
        const double level = gain.next(gainTarget);
        const double mix = below.next(belowTarget);
        const double wave = (1 - mix) * std::sin(phase)
                            + mix * belowWave(phase, nyquist, frequency);
        double left = 0, right = 0;
        panGains(pan, left, right);
        buffer[2 * n] += ToneLevel * level * wave * left;
        buffer[2 * n + 1] += ToneLevel * level * wave * right;
        phase = std::fmod(phase + TwoPi * frequency / sampleRate, TwoPi);
    }
}

// The envelope of a note at `t` seconds into it: a bell rises at once and
// dies away, the other notes rise and fall along a raised cosine.
double envelope(const CueNote& note, bool bell, double t)
{
    if (!bell)
        return raisedCosine(2 * t / note.seconds);
    const double rise = t < BellRiseSeconds ? raisedCosine(t / BellRiseSeconds) : 1;
    const double left = note.seconds - t;
    const double fall = left < BellFallSeconds ? raisedCosine(left / BellFallSeconds) : 1;
    return rise * fall;
}

void addCue(const CueMark& mark, int sampleRate, std::vector<double>& buffer)
{
    const std::size_t frames = buffer.size() / 2;
    double left = 0, right = 0;
    panGains(mark.pan, left, right);
    const bool bell = isBell(mark.cue);
    const double nyquist = sampleRate / 2.0;
    for (const CueNote& note : notesOf(mark.cue)) {
        const auto first = static_cast<std::size_t>(
            std::lround((mark.time + note.start) * sampleRate));
        const auto count = static_cast<std::size_t>(std::lround(note.seconds * sampleRate));
        for (std::size_t k = 0; k <= count && first + k < frames; ++k) {
            const double t = double(k) / sampleRate;
            double sum = 0;
            for (const Partial& partial : note.partials) {
                if (partial.frequency >= nyquist)
                    continue;
                const double decay = partial.decaySeconds > 0 ? std::exp(-t / partial.decaySeconds)
                                                              : 1;
                sum += partial.level * decay * std::sin(TwoPi * partial.frequency * t);
            }
            const double sample = CueLevel * envelope(note, bell, t) * sum;
            buffer[2 * (first + k)] += sample * left;
            buffer[2 * (first + k) + 1] += sample * right;
        }
    }
}

// The frames the score needs: its length, the last ramp of the tone and
// the last cue's sound.
std::size_t framesOf(const Score& score, int sampleRate)
{
    double end = score.seconds + RampSeconds;
    for (const CueMark& mark : score.cues)
        end = std::max(end, mark.time + cueSeconds(mark.cue));
    return static_cast<std::size_t>(std::ceil(end * sampleRate)) + 1;
}

std::int16_t toSample(double v)
{
    constexpr double Full = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * Full));
}

}  // namespace

std::vector<std::int16_t> render(const Score& score, int sampleRate)
{
    if (sampleRate <= 0 || !(score.seconds > 0))
        return {};
    std::vector<double> buffer(2 * framesOf(score, sampleRate), 0.0);
    addTones(score, sampleRate, buffer);
    for (const CueMark& mark : score.cues)
        addCue(mark, sampleRate, buffer);
    // Never louder than full, nor a volume that is no number.
    const double volume = score.volume > 0 ? std::min(score.volume, 1.0) : 0;
    std::vector<std::int16_t> pcm(buffer.size());
    std::transform(buffer.begin(), buffer.end(), pcm.begin(),
                   [volume](double v) { return toSample(volume * v); });
    return pcm;
}
