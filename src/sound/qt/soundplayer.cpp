// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/qt/soundplayer.h"

#include "sound/qt/soundoutput.h"
#include "sound/synth.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// Where the output module is: beside the installed program, in its private
// folder of the prefix's lib (QG_SOUND_MODULE_INSTALLED, relative to the
// program's folder), or, in the build tree, where the build put it.
QString modulePath()
{
    const QStringList candidates{QDir(QCoreApplication::applicationDirPath())
                                     .filePath(QStringLiteral(QG_SOUND_MODULE_INSTALLED)),
                                 QStringLiteral(QG_SOUND_MODULE_BUILT)};
    for (const QString& path : candidates)
        if (QFileInfo::exists(path))
            return path;
    return {};
}

}  // namespace

SoundPlayer::SoundPlayer() = default;

// The output goes before its module is unloaded (QLibrary leaves it loaded).
SoundPlayer::~SoundPlayer() { output_.reset(); }

void SoundPlayer::play(const Score& score)
{
    stop();
    if (score.tones.empty() && score.cues.empty())
        return;
    const std::vector<std::int16_t> samples = render(score, SampleRate);
    SoundOutput* out = samples.empty() ? nullptr : output();
    if (!out)
        return;
    out->play(QByteArray(reinterpret_cast<const char*>(samples.data()),
                         static_cast<qsizetype>(samples.size() * sizeof(std::int16_t))));
}

void SoundPlayer::stop()
{
    if (output_)
        output_->stop();
}

bool SoundPlayer::isPlaying() const { return output_ && output_->isPlaying(); }

// Loaded once; a module that is missing or does not load leaves the player
// silent for the run.
SoundOutput* SoundPlayer::output()
{
    if (loaded_)
        return output_.get();
    loaded_ = true;
    module_.setFileName(modulePath());
    if (module_.fileName().isEmpty() || !module_.load())
        return nullptr;
    if (auto create = reinterpret_cast<CreateSoundOutput>(module_.resolve(QG_SOUND_OUTPUT_ENTRY)))
        output_.reset(create(SampleRate));
    return output_.get();
}
