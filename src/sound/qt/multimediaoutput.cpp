// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/qt/soundoutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtGlobal>

#include <memory>

namespace {

constexpr int Channels = 2;

QAudioFormat pcmFormat(int sampleRate)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(Channels);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Qt Multimedia 6.4 tells the console, as a plain warning, when it finds no
// sound server ("PulseAudioService: pa_context_connect() failed"): a student
// without sound is not to be told. While the player opens and starts the
// output, the messages of the sound system are dropped; any other goes on
// as before.
class QuietSound {
public:
    QuietSound() : previous_(qInstallMessageHandler(drop)) { outer() = previous_; }
    ~QuietSound() { qInstallMessageHandler(previous_); }
    QuietSound(const QuietSound&) = delete;
    QuietSound& operator=(const QuietSound&) = delete;

private:
    static QtMessageHandler& outer()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static bool fromSound(const QMessageLogContext& context, const QString& message)
    {
        const QByteArrayView category(context.category ? context.category : "");
        return category.startsWith("qt.multimedia") || message.startsWith(u"PulseAudio")
               || message.startsWith(u"QPulseAudio") || message.startsWith(u"QAudio");
    }
    static void drop(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (fromSound(context, message))
            return;
        if (outer())
            outer()(type, context, message);
        else
            qt_message_output(type, context, message);
    }

    QtMessageHandler previous_;
};

// The output on a QAudioSink that reads the PCM from memory (pull mode).
class MultimediaOutput : public SoundOutput {
public:
    explicit MultimediaOutput(int sampleRate) : format_(pcmFormat(sampleRate)) {}
    ~MultimediaOutput() override { closeSink(); }

    // Each play has a sink of its own: Qt 6.4's PulseAudio sink, started
    // again after a few plays, opens a stream that stays silent.
    void play(const QByteArray& pcm) override
    {
        closeSink();
        const QuietSound quiet;
        if (pcm.isEmpty() || !openSink())
            return;
        buffer_.setData(pcm);
        buffer_.open(QIODevice::ReadOnly);
        sink_->start(&buffer_);
        if (sink_->error() != QAudio::NoError)
            closeSink();
    }

    void stop() override
    {
        if (sink_)
            sink_->stop();
        buffer_.close();
    }

    bool isPlaying() const override { return sink_ && sink_->state() == QAudio::ActiveState; }

private:
    // A sink on the default output as the desktop has it now; none (no
    // sound server, no device) leaves the output silent until the next play.
    bool openSink()
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(format_))
            return false;
        sink_ = std::make_unique<QAudioSink>(device, format_);
        return true;
    }

    void closeSink()
    {
        if (sink_)
            sink_->stop();
        sink_.reset();
        buffer_.close();
    }

    QAudioFormat format_;
    std::unique_ptr<QAudioSink> sink_;
    QBuffer buffer_;
};

}  // namespace

extern "C" Q_DECL_EXPORT SoundOutput* qgCreateSoundOutput(int sampleRate)
{
    return new MultimediaOutput(sampleRate);
}
