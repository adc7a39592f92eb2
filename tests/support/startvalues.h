// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ports.h"

#include <array>
#include <cstdint>

// What the window's controls hold when it is created, before the load
// event, for the fake controls the core's tests wire to a state record.
namespace startvalues {

constexpr std::array<const char*, 6> Value{" 1", " 0", " 0", " 1", " 0", " 0"};
constexpr std::array<const char*, 2> rangeText{"-5", " 5"};
constexpr const char* intervalText = "0.1";
constexpr const char* intervalText2 = "0.2";
constexpr std::int16_t remainMaxMinCheck = CheckBox::Grayed;  // both keep-trail boxes
constexpr int densityBar = 5;

}  // namespace startvalues
