// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/qt/soundplayer.h"

#include "sound/synth.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonValue>

#include <new>

namespace {

// Where the module is, from the program's own folder: the build tree and
// the install have the same layout (QG_SOUND_MODULE_FROM_BIN, a relative
// path).
QString modulePath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                           + QStringLiteral(QG_SOUND_MODULE_FROM_BIN));
}

// The reasons, in the words a textbook would use.
constexpr const char* NoSound = "音を出せません。";
constexpr const char* NoDevice = "音を出す装置が見つかりません。";
constexpr const char* Lost = "音を出す装置との接続が切れました。";
constexpr const char* NoMemory = "音を作るためのメモリが足りません。";
constexpr const char* NoModule = "音を出す部品がないか、この版のものではありません。";

bool isEmpty(const Score& score) { return score.tones.empty() && score.cues.empty(); }

}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

// The output goes before its module (which stays loaded).
SoundPlayer::~SoundPlayer() { output_.reset(); }

void SoundPlayer::play(const Score& score)
{
    stop();
    if (isEmpty(score))
        return;
    std::vector<std::int16_t> samples;
    try {
        samples = render(score, SampleRate);
    } catch (const std::bad_alloc&) {
        return fail(NoMemory);
    }
    if (samples.empty())
        return;
    if (SoundOutput* out = output())
        out->play(std::move(samples));
    else
        fail(NoModule);
}

void SoundPlayer::stop()
{
    if (output_)
        output_->stop();
}

bool SoundPlayer::isPlaying() const { return output_ && output_->isPlaying(); }

// Loaded once. The module's interface id is read from its metadata before
// it is loaded: a module of another version, or no plugin of ours, is never
// loaded at all, and the player stays silent for the run.
SoundOutput* SoundPlayer::output()
{
    if (loaded_)
        return output_.get();
    loaded_ = true;
    module_.setFileName(modulePath());
    if (module_.metaData().value(QLatin1String("IID")).toString()
        != QLatin1String(QG_SOUND_OUTPUT_IID))
        return nullptr;
    auto* plugin = qobject_cast<SoundOutputPlugin*>(module_.instance());
    if (plugin)
        output_ = plugin->createOutput(SampleRate,
                                       [this](SoundOutput::Outcome outcome) { heard(outcome); });
    return output_.get();
}

void SoundPlayer::heard(SoundOutput::Outcome outcome)
{
    switch (outcome) {
    case SoundOutput::Outcome::Sounding:
        told_ = false;
        break;
    case SoundOutput::Outcome::NoDevice:
        fail(NoDevice);
        break;
    case SoundOutput::Outcome::Lost:
        fail(Lost);
        break;
    }
}

void SoundPlayer::fail(const char* reason)
{
    if (told_)
        return;
    told_ = true;
    emit unavailable(QString::fromUtf8(NoSound) + QString::fromUtf8(reason));
}
