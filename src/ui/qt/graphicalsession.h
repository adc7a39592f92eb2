// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>

// Whether the program has a screen to show its window on, known before Qt
// starts: Qt's X11 and Wayland platforms end the program with an abort
// (and on some systems a core dump) where they find no display.
namespace graphicalsession {

// Reads an environment variable: its value, or nullptr where it is not set.
using Environment = std::function<const char*(const char*)>;

// The one line the program prints where there is none, in Japanese and in
// English, naming the variables it looked at.
extern const std::string_view MissingLine;

// False only where no display is named, as DISPLAY, WAYLAND_DISPLAY and
// WAYLAND_SOCKET are all unset or empty, and Qt would look for one: its
// platform is not chosen (QT_QPA_PLATFORM unset or empty), or the platforms
// chosen are X11 and Wayland ones only ("xcb", "wayland", "wayland-egl",
// a list such as "wayland;xcb"), and no Wayland compositor listens at the
// socket that Qt's Wayland platform tries by default ("wayland-0" in
// XDG_RUNTIME_DIR). Any other platform, such as "offscreen", needs no
// display.
bool available(const Environment& environment);

}  // namespace graphicalsession
