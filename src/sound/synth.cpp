// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth.h"

#include "sound/cuesound.h"
#include "sound/limiter.h"
#include "sound/score.h"
#include "sound/soundshapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
// The tone's loudness as a share of full scale: with a cue over it, room
// to spare below full scale; the limiter takes care of the rare rest.
constexpr double ToneLevel = 0.4;
// No sample comes nearer full scale than this (-1 dB).
constexpr double Ceiling = 0.89;
// The raised-cosine ramp of the tone's gain and timbre.
constexpr double RampSeconds = 0.005;
// The Below timbre: a square wave's first odd harmonics, rounder than a
// square, plainly not a sine.
constexpr double BelowHarmonics[] = {1, 3, 5};

// The soft sound in the tone's place while the curve is off the grid: a
// bright hiss above it, a dark hush below it, told apart at once; noise,
// so that it is never taken for a pitch of the curve. Each is noise through
// a band-pass filter (a biquad of R. Bristow-Johnson's Audio EQ Cookbook),
// its level the share of full scale of its root mean square.
struct Hush {
    double center;  // Hz
    double q;
    double level;
};
constexpr Hush AboveHush{5000, 2, 0.05};
constexpr Hush BelowHush{350, 2, 0.07};
constexpr double HushRampSeconds = 0.015;
// The band's center stays this share of the sample rate below it.
constexpr double HighestCenterShare = 0.4;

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

// White noise through a band-pass filter: the same noise at every render,
// so that a play sounds the same each time.
class BandNoise {
public:
    BandNoise(const Hush& hush, int sampleRate)
    {
        const double center = std::min(hush.center, HighestCenterShare * sampleRate);
        const double w = TwoPi * center / sampleRate;
        const double alpha = std::sin(w) / (2 * hush.q);
        const double a0 = 1 + alpha;
        b0_ = alpha / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alpha) / a0;
        // Uniform white noise has a root mean square of 1/√3; the filter
        // passes the share of its power in its band, about the band's
        // width (center / q) over the Nyquist frequency.
        const double passed = std::sqrt((center / hush.q) / (sampleRate / 2.0));
        scale_ = hush.level * std::sqrt(3.0) / passed;
    }

    double next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;  // Knuth's MMIX LCG
        const double white = double(state_ >> 11) / double(1ULL << 53) * 2 - 1;
        const double y = b0_ * (white - x2_) - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = white;
        y2_ = y1_;
        y1_ = y;
        return scale_ * y;
    }

private:
    double b0_ = 0, a1_ = 0, a2_ = 0, scale_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
    std::uint64_t state_ = 1;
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
// through every stretch, so that it glides without a break, and the soft
// sound of the curve's side where it is off the grid.
void addTones(const Score& score, int sampleRate, std::vector<double>& buffer)
{
    if (score.tones.empty())
        return;
    const int rampSamples = static_cast<int>(std::lround(RampSeconds * sampleRate));
    const int hushSamples = static_cast<int>(std::lround(HushRampSeconds * sampleRate));
    Ramp gain(rampSamples);
    Ramp below(rampSamples);
    Ramp above(hushSamples);
    Ramp under(hushSamples);
    BandNoise aboveNoise(AboveHush, sampleRate);
    BandNoise underNoise(BelowHush, sampleRate);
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
        OffGrid offGrid = OffGrid::No;
        if (next < score.tones.size() && t >= score.tones[next].start) {
            const Tone& tone = score.tones[next];
            const double share = tone.duration > 0 ? (t - tone.start) / tone.duration : 0;
            frequency = tone.frequency + (tone.endFrequency - tone.frequency) * share;
            pan = tone.pan + (tone.endPan - tone.pan) * share;
            gainTarget = tone.gain;
            belowTarget = tone.timbre == Timbre::Below ? 1 : 0;
            offGrid = tone.offGrid;
        }
        const double level = gain.next(gainTarget);
        const double mix = below.next(belowTarget);
        const double wave = (1 - mix) * std::sin(phase)
                            + mix * belowWave(phase, nyquist, frequency);
        const double hush = above.next(offGrid == OffGrid::Above ? 1 : 0) * aboveNoise.next()
                            + under.next(offGrid == OffGrid::Below ? 1 : 0) * underNoise.next();
        const double sample = ToneLevel * level * wave + hush;
        const ChannelGains gains = equalPowerGains(pan);
        buffer[2 * n] += sample * gains.left;
        buffer[2 * n + 1] += sample * gains.right;
        phase = std::fmod(phase + TwoPi * frequency / sampleRate, TwoPi);
    }
}

// The frames the score needs: its length, the last ramp of the tone and
// the last cue's sound.
std::size_t framesOf(const Score& score, int sampleRate)
{
    double end = score.seconds + HushRampSeconds;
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
        addCueSound(mark.cue, mark.time, mark.pan, sampleRate, buffer);
    limitPeaks(buffer, sampleRate, Ceiling);
    // Never louder than full, nor a volume that is no number.
    const double volume = score.volume > 0 ? std::min(score.volume, 1.0) : 0;
    std::vector<std::int16_t> pcm(buffer.size());
    std::transform(buffer.begin(), buffer.end(), pcm.begin(),
                   [volume](double v) { return toSample(volume * v); });
    return pcm;
}
