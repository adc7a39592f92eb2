// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/qt/fadingpcm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

FadingPcm::FadingPcm(std::vector<std::int16_t> samples, std::size_t fadeFrames)
    : samples_(std::move(samples)), fadeFrames_(std::max<std::size_t>(fadeFrames, 1)),
      end_(samples_.size() / Channels)
{
}

std::size_t FadingPcm::read(std::int16_t* out, std::size_t frames)
{
    const std::size_t count = std::min(frames, end_ - std::min(end_, position_));
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t frame = position_ + k;
        const double gain = gainAt(frame);
        for (int c = 0; c < Channels; ++c) {
            const std::int16_t sample = samples_[frame * Channels + c];
            out[k * Channels + c] = gain == 1 ? sample
                                              : static_cast<std::int16_t>(std::lround(sample * gain));
        }
    }
    position_ += count;
    return count;
}

void FadingPcm::fadeOut()
{
    if (fading())
        return;
    fadeStart_ = position_;
    end_ = std::min(end_, position_ + fadeFrames_);
}

// 1 before the fade; from its first frame down a half cosine to 0 just past
// its last, so that the last frame played is already near silence.
double FadingPcm::gainAt(std::size_t frame) const
{
    if (!fading() || frame < fadeStart_)
        return 1;
    const double done = double(frame - fadeStart_ + 1) / double(fadeFrames_);
    return 0.5 * (1 + std::cos(std::numbers::pi * std::min(done, 1.0)));
}
