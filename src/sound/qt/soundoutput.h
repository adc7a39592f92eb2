// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Where PCM sounds: the desktop's default output, through Qt Multimedia, in
// a module of its own that the program loads on the first play, so that
// neither Qt Multimedia nor the sound server's client libraries are loaded
// at start-up. The PCM is 16-bit signed stereo, interleaved, at the sample
// rate the output was made for.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Plays the samples from their start, in place of whatever was playing.
    // Without a device, or when it fails, nothing sounds and nothing is
    // said; the next play tries again.
    virtual void play(const QByteArray& pcm) = 0;
    // Stops at once; the rest of the sound is dropped.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

// The module's one entry point, by this name: a new output for the rate.
#define QG_SOUND_OUTPUT_ENTRY "qgCreateSoundOutput"
using CreateSoundOutput = SoundOutput* (*)(int sampleRate);
