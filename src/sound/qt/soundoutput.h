// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtPlugin>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Where PCM sounds: the desktop's default output, in a module of its own
// that the program loads on the first play, so that a start-up loads no
// sound library. The PCM is 16-bit signed stereo, interleaved L R, at the
// sample rate the output was made for.
class SoundOutput {
public:
    // What became of a play, told from the event loop, never from inside a
    // call of the output.
    enum class Outcome {
        Sounding,      // the output took the play
        NoDevice,      // no sound server or no device to play on
        Lost,          // the connection to the sound server broke off mid-play
    };
    using Listener = std::function<void(Outcome)>;

    virtual ~SoundOutput() = default;

    // Plays the samples from their start, in place of whatever was playing,
    // which fades out. Safe inside any handler: the output opens and closes
    // its connections later, in the event loop, and each play opens one
    // anew, on the default device as the sound server has it then.
    virtual void play(std::vector<std::int16_t> samples) = 0;
    // Fades out what plays (a few milliseconds) and drops the rest.
    virtual void stop() = 0;
    // Whether a play is on its way or sounding and not stopped.
    virtual bool isPlaying() const = 0;
};

// The module's root object: it makes the output. The id names the version
// of both interfaces; a module built against another version is refused.
class SoundOutputPlugin {
public:
    virtual ~SoundOutputPlugin() = default;
    virtual std::unique_ptr<SoundOutput> createOutput(int sampleRate,
                                                      SoundOutput::Listener listener) = 0;
};

#define QG_SOUND_OUTPUT_IID "io.github.quadratic_graph.SoundOutput/2"
Q_DECLARE_INTERFACE(SoundOutputPlugin, QG_SOUND_OUTPUT_IID)
