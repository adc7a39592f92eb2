// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/limiter.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

// The gain starts down this long before a peak and so reaches the peak's
// gain at the peak itself: short enough not to be heard as a dip before it.
constexpr double LookAheadSeconds = 0.005;
// It stays down this long after the peak, so that the peaks of one loud
// moment do not pump the gain up and down at the rate of their wave.
constexpr double HoldSeconds = 0.04;

// The gain each frame needs to stay within the ceiling: 1 where it does.
std::vector<double> neededGains(const std::vector<double>& interleaved, double ceiling)
{
    std::vector<double> needed(interleaved.size() / 2, 1.0);
    for (std::size_t n = 0; n < needed.size(); ++n) {
        const double peak = std::max(std::fabs(interleaved[2 * n]), std::fabs(interleaved[2 * n + 1]));
        if (peak > ceiling)
            needed[n] = ceiling / peak;
    }
    return needed;
}

// The least of `values` over [n - before, n + after] for each n, in one
// pass: a queue holds the indices of the candidates, their values rising.
std::vector<double> windowMinimum(const std::vector<double>& values, std::size_t before,
                                  std::size_t after)
{
    std::vector<double> least(values.size(), 1.0);
    std::deque<std::size_t> candidates;
    const std::size_t count = values.size();
    for (std::size_t last = 0; last < count + after; ++last) {
        if (last < count) {
            while (!candidates.empty() && values[candidates.back()] >= values[last])
                candidates.pop_back();
            candidates.push_back(last);
        }
        if (last < after)
            continue;
        const std::size_t n = last - after;
        while (candidates.front() + before < n)
            candidates.pop_front();
        least[n] = values[candidates.front()];
    }
    return least;
}

// The mean of each `length` values ending at n: the gain glides linearly
// between its levels. A mean of values each no greater than the gain a peak
// needs is no greater either, so the glide never lets a peak through.
std::vector<double> movingMean(const std::vector<double>& values, std::size_t length)
{
    std::vector<double> mean(values.size());
    double sum = 0;
    for (std::size_t n = 0; n < values.size(); ++n) {
        sum += values[n];
        if (n >= length)
            sum -= values[n - length];
        const std::size_t counted = std::min(n + 1, length);
        // Before the start the gain is 1.
        mean[n] = (sum + double(length - counted)) / double(length);
    }
    return mean;
}

}  // namespace

void limitPeaks(std::vector<double>& interleaved, int sampleRate, double ceiling)
{
    if (sampleRate <= 0)
        return;
    const std::vector<double> needed = neededGains(interleaved, ceiling);
    if (std::all_of(needed.begin(), needed.end(), [](double g) { return g == 1; }))
        return;
    const auto lookAhead = static_cast<std::size_t>(std::max(1L, std::lround(LookAheadSeconds * sampleRate)));
    const auto hold = static_cast<std::size_t>(std::lround(HoldSeconds * sampleRate));
    const std::vector<double> gains = movingMean(windowMinimum(needed, hold, lookAhead), lookAhead);
    for (std::size_t n = 0; n < gains.size(); ++n) {
        // The mean may round a hair above the gain needed: never past it.
        const double gain = std::min(gains[n], needed[n]);
        interleaved[2 * n] *= gain;
        interleaved[2 * n + 1] *= gain;
    }
}
