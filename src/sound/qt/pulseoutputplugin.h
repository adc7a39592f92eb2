// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/qt/soundoutput.h"

#include <QObject>

// The sound module's root object, as Qt's plugin loader finds it: it makes
// the output on PulseAudio.
class PulseOutputPlugin : public QObject, public SoundOutputPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QG_SOUND_OUTPUT_IID)
    Q_INTERFACES(SoundOutputPlugin)
public:
    std::unique_ptr<SoundOutput> createOutput(int sampleRate,
                                              SoundOutput::Listener listener) override;
};
