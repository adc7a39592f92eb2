// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/qt/fadingpcm.h"
#include "sound/qt/soundoutput.h"

#include <optional>

struct pa_context;
struct pa_mainloop;
struct pa_operation;
struct pa_stream;

// One play on a PulseAudio server (or PipeWire's, which speaks its
// protocol): a connection of its own, made on the first advance(), so that
// a server started, restarted or changed since the last play is the one
// used; a stream to the server's default sink, fed from the PCM as the
// server asks for it; the end drained before the connection closes, so
// that nothing buffered is cut. The connection runs on a PulseAudio main
// loop that advance() turns without waiting: no thread, and no call back
// into the program from elsewhere. Never starts a sound server.
class PulsePlayback {
public:
    PulsePlayback(std::vector<std::int16_t> samples, int sampleRate);
    ~PulsePlayback();
    PulsePlayback(const PulsePlayback&) = delete;
    PulsePlayback& operator=(const PulsePlayback&) = delete;

    // Connects, writes what the server has room for, drains at the end.
    // Call it often (every few milliseconds) until finished().
    void advance();
    // Fades out from what was last handed to the server; the server plays
    // what it holds and then the fade.
    void fadeOut();

    bool fading() const { return pcm_.fading(); }
    // Played to its end, or failed: it may be destroyed.
    bool finished() const { return finished_; }
    // What became of the play, once: Sounding when the server took the
    // stream, or the failure that ended it.
    std::optional<SoundOutput::Outcome> takeOutcome();

private:
    bool connect();
    void openStream();
    void write();
    void turnLoop();
    void settle(bool broken);
    void end(std::optional<SoundOutput::Outcome> outcome);

    FadingPcm pcm_;
    int sampleRate_;
    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_operation* drain_ = nullptr;
    bool sounding_ = false;
    bool finished_ = false;
    std::optional<SoundOutput::Outcome> outcome_;
};
