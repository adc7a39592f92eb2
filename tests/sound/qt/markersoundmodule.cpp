// SPDX-License-Identifier: GPL-3.0-or-later
// A sound module that must never be loaded: a Qt plugin under the interface
// id it is built with (QG_MARKER_IID), which ends the process the moment it
// is loaded, so a test that passes shows it was not. Built under the id of
// an earlier version, and under the program's own id to be planted where
// the program must not look.
#include <QObject>
#include <QtPlugin>

#include <cstdlib>

namespace {

[[maybe_unused]] const bool loaded = (std::abort(), true);

}  // namespace

class MarkerSoundModule : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QG_MARKER_IID)
};

#include "markersoundmodule.moc"
