// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exactnumber.h"

ExactNumber readExactNumber(std::string_view) { return {}; }
