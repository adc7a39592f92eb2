// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/braillelines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A line the writer could not write whole would not say all its sentence
// says: it is left out, as an empty one is; the others keep their order.
TEST(BrailleLines, LeaveOutWhatIsNotWrittenWhole)
{
    const std::vector<std::string> readings{"$y=x^2$", "", "漢字", "$x=2$、 $y=4$", "$y=x^2"};
    EXPECT_EQ(brailleLines(readings),
              (std::vector<std::string>{"⠰⠽⠒⠒⠭⠣", "⠰⠭⠒⠒⠼⠃⠰⠀⠰⠽⠒⠒⠼⠙"}));
}

}  // namespace
