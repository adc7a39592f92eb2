// SPDX-License-Identifier: GPL-3.0-or-later
// Writes each line of standard input, a reading, as Braille on a line of its
// own: "complete" or "incomplete", a tab, and the cells. For the kana check
// against brltty's table, and for looking at the dots by hand.
#include "braille/brailleline.h"

#include <iostream>
#include <string>

int main()
{
    std::string reading;
    while (std::getline(std::cin, reading)) {
        const BrailleLine line = brailleLine(reading);
        std::cout << (line.complete ? "complete" : "incomplete") << '\t' << line.cells << '\n';
    }
    return 0;
}
