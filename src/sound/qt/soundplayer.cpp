// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/qt/soundplayer.h"

#include "sound/synth.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace {

constexpr int Channels = 2;

QAudioFormat pcmFormat()
{
    QAudioFormat format;
    format.setSampleRate(SoundPlayer::SampleRate);
    format.setChannelCount(Channels);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() { closeOutput(); }

void SoundPlayer::play(const Score& score)
{
    stop();
    if (score.tones.empty() && score.cues.empty())
        return;
    const std::vector<std::int16_t> samples = render(score, SampleRate);
    if (samples.empty() || !openOutput())
        return;
    buffer_.setData(reinterpret_cast<const char*>(samples.data()),
                    static_cast<int>(samples.size() * sizeof(std::int16_t)));
    buffer_.open(QIODevice::ReadOnly);
    sink_->start(&buffer_);
    if (sink_->error() != QAudio::NoError)
        closeOutput();
}

void SoundPlayer::stop()
{
    if (sink_)
        sink_->stop();
    buffer_.close();
}

bool SoundPlayer::isPlaying() const { return sink_ && sink_->state() == QAudio::ActiveState; }

// The default output as the desktop has it now; none (no sound server, no
// device) leaves the player silent until the next play.
bool SoundPlayer::openOutput()
{
    if (sink_)
        return true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(pcmFormat()))
        return false;
    sink_ = new QAudioSink(device, pcmFormat(), this);
    // A sink that fails while playing (the server gone) is dropped; the
    // next play opens the output afresh.
    connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState)
            QMetaObject::invokeMethod(this, &SoundPlayer::dropFailedOutput, Qt::QueuedConnection);
    });
    return true;
}

void SoundPlayer::dropFailedOutput()
{
    if (sink_ && sink_->error() != QAudio::NoError && sink_->error() != QAudio::UnderrunError)
        closeOutput();
}

void SoundPlayer::closeOutput()
{
    if (!sink_)
        return;
    sink_->stop();
    delete sink_;
    sink_ = nullptr;
    buffer_.close();
}
