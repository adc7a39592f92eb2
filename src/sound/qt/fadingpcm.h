// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Stereo 16-bit PCM read out in pieces, which on a stop ends in a short
// fade instead of a cut: the frames at the read position ramp down to
// silence over the fade's length (a raised cosine), and then the sound ends.
// A cut in the middle of a wave is heard as a click.
class FadingPcm {
public:
    static constexpr int Channels = 2;

    FadingPcm(std::vector<std::int16_t> samples, std::size_t fadeFrames);

    // Copies up to `frames` frames from the read position to `out` (room for
    // frames * Channels samples) and moves on; returns how many it copied,
    // 0 at the end.
    std::size_t read(std::int16_t* out, std::size_t frames);
    // From the read position on, the fade and then the end; the PCM's own
    // end, if it comes first, stays the end. A second stop changes nothing.
    void fadeOut();
    bool fading() const { return fadeStart_ != NotFading; }
    bool atEnd() const { return position_ >= end_; }

private:
    static constexpr std::size_t NotFading = static_cast<std::size_t>(-1);
    double gainAt(std::size_t frame) const;

    std::vector<std::int16_t> samples_;
    std::size_t fadeFrames_;
    std::size_t position_ = 0;  // frames
    std::size_t end_;           // frames
    std::size_t fadeStart_ = NotFading;
};
