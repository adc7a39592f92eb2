// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/qt/soundoutput.h"
#include "sound/score.h"

#include <QObject>
#include <QPluginLoader>
#include <QString>

#include <memory>

// Plays the core's scores on the desktop's default sound output: each score
// is rendered to PCM (16-bit stereo at SampleRate) in memory and the output
// reads it from there. The output is a module of the program's own, loaded
// on the first play from the program's private folder of plugins (bin/../
// lib/quadratic-graph/plugins) and from nowhere else, so a run that never
// plays pays nothing for sound. Every call is safe inside any handler (a
// menu's, a key's): the output connects and disconnects later, in the event
// loop. Each play opens the output anew, so a sound server started or
// restarted since the last play is used. When nothing can sound, the player
// tells why once, until a play sounds again.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    static constexpr int SampleRate = 44100;

    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Plays the score from its start, in place of whatever was playing,
    // which fades out. An empty score only stops.
    void play(const Score& score);
    // Fades out in a few milliseconds; the rest of the sound is dropped.
    void stop();
    // Whether a score is on its way or sounding and not stopped.
    bool isPlaying() const;

signals:
    // Nothing could sound: 「音を出せません。」 and the reason, as a
    // sentence to tell the student.
    void unavailable(const QString& sentence);

private:
    SoundOutput* output();
    void heard(SoundOutput::Outcome outcome);
    void fail(const char* reason);

    QPluginLoader module_;
    bool loaded_ = false;
    bool told_ = false;
    std::unique_ptr<SoundOutput> output_;
};
