// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A 24-bit color.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};
