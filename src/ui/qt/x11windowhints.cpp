// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/x11windowhints.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// The Motif window manager hints: their flags, functions and decorations,
// as Motif's MwmUtil.h defines them.
constexpr uint32_t HintsFunctions = 1U << 0;
constexpr uint32_t HintsDecorations = 1U << 1;
constexpr uint32_t FunctionMove = 1U << 2;
constexpr uint32_t FunctionClose = 1U << 5;
constexpr uint32_t DecorationBorder = 1U << 1;
constexpr uint32_t DecorationTitle = 1U << 3;
constexpr uint32_t DecorationMenu = 1U << 4;
constexpr std::string_view HintsAtom = "_MOTIF_WM_HINTS";

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

}  // namespace

void tellX11FixedWindow(QWindow& window)
{
    // The offscreen platform may answer for X11 too, without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t hints = atom(connection, HintsAtom);
    if (hints == XCB_ATOM_NONE)
        return;
    // flags, functions, decorations, input mode, status
    const std::array<uint32_t, 5> values{HintsFunctions | HintsDecorations,
                                         FunctionMove | FunctionClose,
                                         DecorationBorder | DecorationTitle | DecorationMenu, 0,
                                         0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), hints,
                        hints, 32, uint32_t(values.size()), values.data());
    xcb_flush(connection);
}
