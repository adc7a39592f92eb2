// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What a listener hears of rendered PCM, measured: loudness as the ear
// weighs it, the energy in one band, where sounds start, the strongest
// frequency. Every measure takes samples of one channel (or of both added)
// at RenderRate.

constexpr int RenderRate = 44100;

// One channel of interleaved stereo PCM (0 left, 1 right); both added.
std::vector<double> channelOf(const std::vector<std::int16_t>& pcm, int which);
std::vector<double> monoOf(const std::vector<std::int16_t>& pcm);

// Σ x² over [first, first + count), cut at the end.
double energyOf(const std::vector<double>& samples, std::size_t first, std::size_t count);

// The power spectrum of `count` samples from `first` (a power of two)
// under a Hann window: the power at bin k, k·RenderRate/count Hz.
std::vector<double> powerSpectrum(const std::vector<double>& samples, std::size_t first,
                                  std::size_t count);

// The A-weighting of IEC 61672-1 as a factor on power: how much of a
// sine's power at `frequency` the ear's loudness counts, 1 at 1 kHz.
double aWeight(double frequency);

// The loudest A-weighted power over any window of about 93 ms (the ear adds
// up a short sound's energy over about 100 ms: Zwicker and Fastl,
// Psychoacoustics, on temporal integration), in steps of a quarter window.
double loudestWeightedPower(const std::vector<double>& samples);

// The power of the window from `first` in [low, high] Hz.
double bandPower(const std::vector<double>& samples, std::size_t first, std::size_t count,
                 double low, double high);

// The frequency (Hz) of the strongest bin between low and high Hz over the
// window, refined to 1 Hz.
double strongestFrequency(const std::vector<double>& samples, std::size_t first, std::size_t count,
                          double low, double high);

// The power at one frequency over a Hann-windowed stretch (Goertzel).
double powerAt(const std::vector<double>& samples, std::size_t first, std::size_t count,
               double frequency);

// The onsets of a sound heard alone, in 2 ms frames: a frame loud enough
// (a twentieth of the loudest frame's power) that rises four times above
// the quietest frame since the sound last fell to a quarter of its height.
std::vector<std::size_t> onsetsOf(const std::vector<double>& samples);

// The first and one past the last sample louder than a hundredth of the
// peak (-40 dB); {0, 0} for silence.
struct Extent {
    std::size_t first = 0;
    std::size_t last = 0;
};
Extent soundingExtent(const std::vector<double>& samples);
