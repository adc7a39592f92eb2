// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/squareroot.h"

std::optional<SquareRoot> squareRootOf(const mpq_class&) { return std::nullopt; }
