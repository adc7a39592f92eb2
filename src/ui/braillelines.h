// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The lines of the Braille view, one for each reading, in order, as
// Unicode Braille (braille/brailleline.h). A reading the writer cannot
// write whole is left out, as an empty one is: a line that does not say
// all its sentence says is not shown.
std::vector<std::string> brailleLines(const std::vector<std::string>& readings);
