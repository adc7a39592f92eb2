// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// The session bus the program may use, settled before Qt starts. Where no
// session bus is named (DBUS_SESSION_BUS_ADDRESS unset or empty) and the
// user's bus socket is not there either ("bus" in XDG_RUNTIME_DIR, which
// the D-Bus library looks for next), the library would start a bus of its
// own through dbus-launch --autolaunch at Qt's first look at the bus (the
// accessibility bridge's), and that bus would outlive the program. There
// is then no screen reader listening on any bus of the session anyway:
// the program names the bus "disabled:", which the library refuses at once.
namespace sessionbus {

using Environment = std::function<const char*(const char*)>;
using FileExists = std::function<bool(const std::string&)>;

// The value DBUS_SESSION_BUS_ADDRESS is to take, or an empty string where
// it is to stay as it is.
std::string addressToSet(const Environment& environment, const FileExists& exists);

// Sets DBUS_SESSION_BUS_ADDRESS as addressToSet() says, from the process's
// own environment and files.
void preventAutolaunch();

}  // namespace sessionbus
