// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/qt/pulseoutputplugin.h"

#include "sound/qt/pulseoutput.h"

std::unique_ptr<SoundOutput> PulseOutputPlugin::createOutput(int sampleRate,
                                                             SoundOutput::Listener listener)
{
    return std::make_unique<PulseOutput>(sampleRate, std::move(listener));
}
