// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int Rate = 44100;
constexpr double Ceiling = 0.9;

// Interleaved stereo: a 300 Hz sine at `level` in both channels, `loud`
// from 0.4 s to 0.5 s, one second in all.
std::vector<double> burst(double level, double loud)
{
    std::vector<double> samples;
    for (int n = 0; n < Rate; ++n) {
        const double t = double(n) / Rate;
        const double v = (t >= 0.4 && t < 0.5 ? loud : level)
                         * std::sin(2 * std::numbers::pi * 300 * t);
        samples.push_back(v);
        samples.push_back(-0.5 * v);
    }
    return samples;
}

TEST(Limiter, LeavesWhatStaysBelowTheCeilingAlone)
{
    std::vector<double> samples = burst(0.5, 0.85);
    const std::vector<double> before = samples;
    limitPeaks(samples, Rate, Ceiling);
    EXPECT_EQ(samples, before);
}

TEST(Limiter, HoldsAPeakToTheCeilingGlidingDownAndBack)
{
    std::vector<double> samples = burst(0.5, 2);
    const std::vector<double> before = samples;
    limitPeaks(samples, Rate, Ceiling);
    double largest = 0;
    for (double v : samples)
        largest = std::max(largest, std::fabs(v));
    EXPECT_LE(largest, Ceiling);
    EXPECT_GT(largest, 0.95 * Ceiling);  // turned down no further than it must be
    // The gain, where the wave is far from zero: both channels alike, and
    // gliding, never faster than from full to nothing in a millisecond.
    double lastGain = 1;
    std::size_t last = 0;
    double steepest = 0;
    for (std::size_t n = 0; n < samples.size() / 2; ++n) {
        if (std::fabs(before[2 * n]) < 0.2)
            continue;
        const double gain = samples[2 * n] / before[2 * n];
        EXPECT_NEAR(samples[2 * n + 1] / before[2 * n + 1], gain, 1e-12);
        steepest = std::max(steepest, std::fabs(gain - lastGain) / double(n - last));
        lastGain = gain;
        last = n;
    }
    EXPECT_LT(steepest, 1.0 / (0.001 * Rate));
    // Well before and well after the loud stretch, the sound is as it was.
    for (double t : {0.1, 0.3, 0.7, 0.9}) {
        const auto n = static_cast<std::size_t>(t * Rate);
        EXPECT_DOUBLE_EQ(samples[2 * n], before[2 * n]) << t;
    }
}

TEST(Limiter, NothingWithoutARate)
{
    std::vector<double> samples = burst(0.5, 2);
    const std::vector<double> before = samples;
    limitPeaks(samples, 0, Ceiling);
    EXPECT_EQ(samples, before);
}

}  // namespace
