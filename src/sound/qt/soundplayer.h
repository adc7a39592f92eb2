// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/score.h"

#include <QLibrary>

#include <memory>

class SoundOutput;

// Plays the core's scores on the desktop's default sound output: each score
// is rendered to PCM (16-bit stereo at SampleRate) in memory and the output
// reads it from there. The output, in its module, is loaded and opened on
// the first play, not before, so a run that never plays pays nothing for
// sound. Without the module, without an output, or when it fails to open
// or to play, nothing sounds and nothing is said: the player simply stays
// silent, and the output tries again on the next play.
class SoundPlayer {
public:
    static constexpr int SampleRate = 44100;

    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Plays the score from its start, in place of whatever was playing. An
    // empty score only stops.
    void play(const Score& score);
    // Stops at once; the rest of the sound is dropped.
    void stop();
    // Whether a score is sounding now.
    bool isPlaying() const;

private:
    SoundOutput* output();

    QLibrary module_;
    bool loaded_ = false;
    std::unique_ptr<SoundOutput> output_;
};
