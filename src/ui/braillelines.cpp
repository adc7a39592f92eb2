// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/braillelines.h"

#include "braille/brailleline.h"

std::vector<std::string> brailleLines(const std::vector<std::string>& readings)
{
    std::vector<std::string> lines;
    for (const std::string& reading : readings) {
        BrailleLine line = brailleLine(reading);
        if (line.complete && !line.cells.empty())
            lines.push_back(std::move(line.cells));
    }
    return lines;
}
