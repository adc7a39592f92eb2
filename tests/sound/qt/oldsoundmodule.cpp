// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for a sound module of an earlier version: a Qt plugin under
// the interface id the program used before. Loading it ends the process,
// so a test that passes shows it was never loaded.
#include <QObject>
#include <QtPlugin>

#include <cstdlib>

namespace {

[[maybe_unused]] const bool loaded = (std::abort(), true);

}  // namespace

class OldSoundModule : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "io.github.quadratic_graph.SoundOutput/1")
};

#include "oldsoundmodule.moc"
