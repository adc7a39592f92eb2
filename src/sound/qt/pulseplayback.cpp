// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/qt/pulseplayback.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

namespace {

constexpr const char* ApplicationName = "２次関数のグラフ";
constexpr const char* StreamName = "グラフの音";
// What the server holds ahead of what it plays: enough for a busy moment
// of the window, short enough that a stop is heard at once (it plays what
// it holds and then the fade).
constexpr pa_usec_t BufferMicroseconds = 120'000;
// The fade at a stop: long enough to make no click, short enough to be
// heard as a stop.
constexpr double FadeSeconds = 0.008;
constexpr std::size_t FrameBytes = FadingPcm::Channels * sizeof(std::int16_t);
// Turns of the main loop in one advance, at most: each dispatches what the
// socket has ready.
constexpr int MaxTurns = 16;

// PulseAudio's description of a stream's samples.
using SampleFormat = pa_sample_spec;

SampleFormat sampleFormatOf(int sampleRate)
{
    SampleFormat format;
    format.format = PA_SAMPLE_S16NE;
    format.rate = static_cast<std::uint32_t>(sampleRate);
    format.channels = FadingPcm::Channels;
    return format;
}

// Where a connection or a stream stands: still being set up, ready, or
// failed or closed by the server.
enum class Progress { Pending, Ready, Broken };

Progress progressOf(pa_context_state_t state)
{
    switch (state) {
    case PA_CONTEXT_READY:
        return Progress::Ready;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        return Progress::Broken;
    default:
        return Progress::Pending;
    }
}

Progress progressOf(pa_stream_state_t state)
{
    switch (state) {
    case PA_STREAM_READY:
        return Progress::Ready;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        return Progress::Broken;
    default:
        return Progress::Pending;
    }
}

}  // namespace

PulsePlayback::PulsePlayback(std::vector<std::int16_t> samples, int sampleRate)
    : pcm_(std::move(samples), static_cast<std::size_t>(FadeSeconds * sampleRate)),
      sampleRate_(sampleRate)
{
}

PulsePlayback::~PulsePlayback()
{
    if (drain_)
        pa_operation_unref(drain_);
    if (stream_) {
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (loop_)
        pa_mainloop_free(loop_);
}

void PulsePlayback::fadeOut() { pcm_.fadeOut(); }

std::optional<SoundOutput::Outcome> PulsePlayback::takeOutcome()
{
    std::optional<SoundOutput::Outcome> outcome;
    outcome.swap(outcome_);
    return outcome;
}

void PulsePlayback::advance()
{
    if (finished_)
        return;
    // Stopped before the server took it: nothing sounds yet, nothing to fade.
    if (pcm_.fading() && !sounding_)
        return end(std::nullopt);
    if (!loop_) {
        if (!connect())
            return end(SoundOutput::Outcome::NoDevice);
    }
    turnLoop();
    const Progress connection = progressOf(pa_context_get_state(context_));
    if (connection != Progress::Ready)
        return settle(connection == Progress::Broken);
    if (!stream_)
        openStream();
    if (!stream_)
        return end(SoundOutput::Outcome::NoDevice);
    const Progress stream = progressOf(pa_stream_get_state(stream_));
    if (stream != Progress::Ready)
        return settle(stream == Progress::Broken);
    if (!sounding_) {
        sounding_ = true;
        outcome_ = SoundOutput::Outcome::Sounding;
    }
    write();
    turnLoop();
    if (drain_ && pa_operation_get_state(drain_) != PA_OPERATION_RUNNING)
        end(std::nullopt);
}

// A new context on a main loop of its own; the server is the one the
// environment and the client's settings name now (PULSE_SERVER, the
// session's socket), and none is started when none runs.
bool PulsePlayback::connect()
{
    loop_ = pa_mainloop_new();
    if (!loop_)
        return false;
    context_ = pa_context_new(pa_mainloop_get_api(loop_), ApplicationName);
    return context_
           && pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
}

void PulsePlayback::openStream()
{
    const SampleFormat format = sampleFormatOf(sampleRate_);
    stream_ = pa_stream_new(context_, StreamName, &format, nullptr);
    if (!stream_)
        return;
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(BufferMicroseconds, &format));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr)
        < 0) {
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
}

// As much of the PCM as the server has room for; at its end (or the
// fade's), a drain, so that the server plays all it holds before the
// connection closes.
void PulsePlayback::write()
{
    const std::size_t room = pa_stream_writable_size(stream_);
    if (room != static_cast<std::size_t>(-1) && room >= FrameBytes && !pcm_.atEnd()) {
        void* data = nullptr;
        std::size_t bytes = room - room % FrameBytes;
        if (pa_stream_begin_write(stream_, &data, &bytes) == 0 && data) {
            const std::size_t frames = pcm_.read(static_cast<std::int16_t*>(data), bytes / FrameBytes);
            if (frames > 0)
                pa_stream_write(stream_, data, frames * FrameBytes, nullptr, 0, PA_SEEK_RELATIVE);
            else
                pa_stream_cancel_write(stream_);
        }
    }
    if (pcm_.atEnd() && !drain_)
        drain_ = pa_stream_drain(stream_, nullptr, nullptr);
}

void PulsePlayback::turnLoop()
{
    for (int turn = 0; turn < MaxTurns && pa_mainloop_iterate(loop_, 0, nullptr) > 0; ++turn) {
    }
}

// A broken connection or stream ends the play: lost when it had sounded,
// else there was nothing to play on. A pending one waits for the next turn.
void PulsePlayback::settle(bool broken)
{
    if (broken)
        end(sounding_ ? SoundOutput::Outcome::Lost : SoundOutput::Outcome::NoDevice);
}

void PulsePlayback::end(std::optional<SoundOutput::Outcome> outcome)
{
    finished_ = true;
    if (outcome)
        outcome_ = outcome;
}
