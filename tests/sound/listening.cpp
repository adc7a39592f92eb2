// SPDX-License-Identifier: GPL-3.0-or-later
#include "listening.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
constexpr std::size_t LoudnessWindow = 4096;  // 93 ms at RenderRate
constexpr std::size_t OnsetFrame = RenderRate / 500;

double hann(std::size_t n, std::size_t count)
{
    return 0.5 - 0.5 * std::cos(TwoPi * double(n) / double(count - 1));
}

void fft(std::vector<std::complex<double>>& values)
{
    const std::size_t count = values.size();
    for (std::size_t i = 1, j = 0; i < count; ++i) {
        std::size_t bit = count >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    for (std::size_t length = 2; length <= count; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -TwoPi / double(length));
        for (std::size_t start = 0; start < count; start += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd = values[start + k + length / 2] * w;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                w *= turn;
            }
        }
    }
}

}  // namespace

std::vector<double> channelOf(const std::vector<std::int16_t>& pcm, int which)
{
    std::vector<double> samples;
    for (std::size_t i = static_cast<std::size_t>(which); i < pcm.size(); i += 2)
        samples.push_back(pcm[i]);
    return samples;
}

std::vector<double> monoOf(const std::vector<std::int16_t>& pcm)
{
    std::vector<double> sum(pcm.size() / 2);
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] = double(pcm[2 * i]) + pcm[2 * i + 1];
    return sum;
}

double energyOf(const std::vector<double>& samples, std::size_t first, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = first; i < first + count && i < samples.size(); ++i)
        sum += samples[i] * samples[i];
    return sum;
}

std::vector<double> powerSpectrum(const std::vector<double>& samples, std::size_t first,
                                  std::size_t count)
{
    std::vector<std::complex<double>> values(count);
    for (std::size_t n = 0; n < count && first + n < samples.size(); ++n)
        values[n] = samples[first + n] * hann(n, count);
    fft(values);
    std::vector<double> power(count / 2);
    for (std::size_t k = 0; k < power.size(); ++k)
        power[k] = std::norm(values[k]);
    return power;
}

double aWeight(double frequency)
{
    const double f2 = frequency * frequency;
    const double ra = 12194.0 * 12194.0 * f2 * f2
                      / ((f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9))
                         * (f2 + 12194.0 * 12194.0));
    const double decibels = 20 * std::log10(ra) + 2.0;
    return std::pow(10.0, decibels / 10);
}

double loudestWeightedPower(const std::vector<double>& samples)
{
    double loudest = 0;
    for (std::size_t first = 0; first < samples.size(); first += LoudnessWindow / 4) {
        const std::vector<double> power = powerSpectrum(samples, first, LoudnessWindow);
        double weighted = 0;
        for (std::size_t k = 1; k < power.size(); ++k)
            weighted += power[k] * aWeight(double(k) * RenderRate / LoudnessWindow);
        loudest = std::max(loudest, weighted);
    }
    return loudest;
}

double bandPower(const std::vector<double>& samples, std::size_t first, std::size_t count,
                 double low, double high)
{
    const std::vector<double> power = powerSpectrum(samples, first, count);
    double sum = 0;
    for (std::size_t k = 0; k < power.size(); ++k) {
        const double f = double(k) * RenderRate / double(count);
        if (low <= f && f <= high)
            sum += power[k];
    }
    return sum;
}

double powerAt(const std::vector<double>& samples, std::size_t first, std::size_t count,
               double frequency)
{
    const double w = TwoPi * frequency / RenderRate;
    double s1 = 0, s2 = 0;
    for (std::size_t n = 0; n < count && first + n < samples.size(); ++n) {
        const double s = samples[first + n] * hann(n, count) + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
}

double strongestFrequency(const std::vector<double>& samples, std::size_t first, std::size_t count,
                          double low, double high)
{
    const std::vector<double> power = powerSpectrum(samples, first, count);
    const double binWidth = double(RenderRate) / double(count);
    double best = low;
    double bestPower = -1;
    for (std::size_t k = 0; k < power.size(); ++k) {
        const double f = double(k) * binWidth;
        if (low <= f && f <= high && power[k] > bestPower) {
            bestPower = power[k];
            best = f;
        }
    }
    double refined = best;
    bestPower = -1;
    for (double f = best - binWidth; f <= best + binWidth; f += 1) {
        const double p = powerAt(samples, first, count, f);
        if (p > bestPower) {
            bestPower = p;
            refined = f;
        }
    }
    return refined;
}

std::vector<std::size_t> onsetsOf(const std::vector<double>& samples)
{
    std::vector<double> frames;
    for (std::size_t first = 0; first < samples.size(); first += OnsetFrame)
        frames.push_back(energyOf(samples, first, OnsetFrame));
    const double loudest = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
    std::vector<std::size_t> onsets;
    bool armed = true;
    double floor = 0, top = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const double e = frames[i];
        if (armed && e > loudest / 20 && e > 4 * floor) {
            onsets.push_back(i * OnsetFrame);
            armed = false;
            top = e;
        }
        if (!armed) {
            top = std::max(top, e);
            if (e < top / 4) {
                armed = true;
                floor = e;
            }
        } else {
            floor = std::min(floor, e);
        }
    }
    return onsets;
}

Extent soundingExtent(const std::vector<double>& samples)
{
    double peak = 0;
    for (double v : samples)
        peak = std::max(peak, std::fabs(v));
    if (peak == 0)
        return {};
    const auto loud = [peak](double v) { return std::fabs(v) > peak / 100; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    return {static_cast<std::size_t>(first - samples.begin()),
            static_cast<std::size_t>(last - samples.begin())};
}
