// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/graphicalsession.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace graphicalsession {

const std::string_view MissingLine =
    "２次関数のグラフ: グラフィカルなセッション（X11 または Wayland）の中で起動してください。"
    "DISPLAY も WAYLAND_DISPLAY も設定されていません。 / "
    "Quadratic Function Graph needs a graphical session (X11 or Wayland): "
    "neither DISPLAY nor WAYLAND_DISPLAY is set.";

namespace {

bool isSet(const Environment& environment, const char* name)
{
    const char* value = environment(name);
    return value && *value;
}

// Whether a Wayland compositor's socket lies where Qt connects without
// WAYLAND_DISPLAY.
bool defaultWaylandSocket(const Environment& environment)
{
    const char* runtime = environment("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return false;
    std::error_code error;
    return std::filesystem::is_socket(std::filesystem::path(runtime) / "wayland-0", error);
}

// Whether a platform of the list that QT_QPA_PLATFORM holds ("name" or
// "name:options", separated by ';') needs no display.
bool choosesDisplaylessPlatform(std::string_view platforms, bool waylandSocket)
{
    while (!platforms.empty()) {
        const std::string_view entry = platforms.substr(0, platforms.find(';'));
        const std::string_view name = entry.substr(0, entry.find(':'));
        const bool wayland = name.substr(0, 7) == "wayland";
        if (!name.empty() && name != "xcb" && (!wayland || waylandSocket))
            return true;
        platforms.remove_prefix(std::min(platforms.size(), entry.size() + 1));
    }
    return false;
}

}  // namespace

bool available(const Environment& environment)
{
    if (isSet(environment, "DISPLAY") || isSet(environment, "WAYLAND_DISPLAY")
        || isSet(environment, "WAYLAND_SOCKET"))
        return true;
    const char* platforms = environment("QT_QPA_PLATFORM");
    return platforms && choosesDisplaylessPlatform(platforms, defaultWaylandSocket(environment));
}

}  // namespace graphicalsession
