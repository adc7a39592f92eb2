// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/qt/pulseplayback.h"
#include "sound/qt/soundoutput.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

// The output on PulseAudio: each play a PulsePlayback of its own, the one
// before it fading out beside it until it has played what the server held.
// play() and stop() only hand over and mark; a timer of the event loop
// connects, writes and closes, so that no connection is made or torn down
// inside a handler, and it runs only while something plays.
class PulseOutput : public QObject, public SoundOutput {
    Q_OBJECT
public:
    PulseOutput(int sampleRate, Listener listener);
    ~PulseOutput() override;

    void play(std::vector<std::int16_t> samples) override;
    void stop() override;
    bool isPlaying() const override;

private:
    void advance();

    int sampleRate_;
    Listener listener_;
    std::unique_ptr<PulsePlayback> current_;
    std::vector<std::unique_ptr<PulsePlayback>> ending_;
    QTimer ticks_;
};
