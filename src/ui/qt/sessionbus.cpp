// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/sessionbus.h"

#include <cstdlib>
#include <sys/stat.h>

namespace sessionbus {

namespace {

constexpr const char* AddressVariable = "DBUS_SESSION_BUS_ADDRESS";
constexpr const char* NoBus = "disabled:";

bool isSet(const char* value) { return value && *value; }

}  // namespace

std::string addressToSet(const Environment& environment, const FileExists& exists)
{
    if (isSet(environment(AddressVariable)))
        return {};
    const char* runtime = environment("XDG_RUNTIME_DIR");
    if (isSet(runtime) && exists(std::string(runtime) + "/bus"))
        return {};
    return NoBus;
}

void preventAutolaunch()
{
    const std::string address = addressToSet(std::getenv, [](const std::string& path) {
        struct stat info;
        return stat(path.c_str(), &info) == 0;
    });
    if (!address.empty())
        setenv(AddressVariable, address.c_str(), 1);
}

}  // namespace sessionbus
