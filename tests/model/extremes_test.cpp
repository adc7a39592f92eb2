// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/extremes.h"

#include "fakewindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An extreme as a student reads it off the markers: not sought, sought and
// absent, or its value at every x that attains it.
struct Expected {
    bool sought;
    double y;
    std::vector<double> x;
};

constexpr Expected NotSought{false, 0, {}};
const Expected Absent{true, 0, {}};

void expectExtreme(const Expected& expected, const Extreme& actual)
{
    EXPECT_EQ(expected.sought, actual.sought);
    ASSERT_EQ(expected.x.size(), static_cast<std::size_t>(actual.count));
    for (std::size_t i = 0; i < expected.x.size(); ++i)
        EXPECT_EQ(expected.x[i], actual.x[i]) << "candidate " << i;
    if (actual.count > 0) {
        EXPECT_EQ(expected.y, actual.y);
    }
}

TEST(FindExtremes, SearchTheEndsAndAVertexInsideTheClosedDomain)
{
    struct SearchCase {
        const char* name;
        double a, b, c;
        const char* x0;  // nullptr: no domain in force
        const char* x1;
        Expected maximum, minimum;
    };
    // clang-format off
    const SearchCase cases[] = {
        {"vertex inside", 1, 0, 0, "-1", " 2", {true, 4, {2}}, {true, 0, {0}}},
        {"vertex on the left end counts, twice", 1, 2, 1, "-1", " 1",
         {true, 4, {1}}, {true, 0, {-1, -1}}},
        {"vertex on the right end counts, twice", -1, 2, 0, "-1", " 1",
         {true, 1, {1, 1}}, {true, -3, {-1}}},
        {"vertex beyond the right end takes no part", 1, -4, 4, "-1", " 1",
         {true, 9, {-1}}, {true, 1, {1}}},
        {"reversed domain: the ends alone", 1, 0, 0, " 1", "-1",
         {true, 1, {1, -1}}, {true, 1, {1, -1}}},
        {"a line: the ends alone", 0, 2, 1, "-1", " 1", {true, 3, {1}}, {true, -1, {-1}}},
        {"no domain, opening upward: the minimum alone", 1, -2, 0, nullptr, nullptr,
         NotSought, {true, -1, {1}}},
        {"no domain, opening downward: the maximum alone", -1, 0, 4, nullptr, nullptr,
         {true, 4, {0}}, NotSought},
        {"no domain, a line: nothing sought", 0, 2, 1, nullptr, nullptr, NotSought, NotSought},
        {"an infinite end: no maximum", 1, 0, 0, "-\u221E", " 2", Absent, {true, 0, {0}}},
        // f(1e10) is ∞ − ∞: that end takes no part.
        {"a value that is no number takes no part", 1e300, -1e300, 0, " 0", "1e10",
         {true, 0, {0}}, {true, -2.5e299, {0.5}}},
    };
    // clang-format on
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWindow t;
        t.setCoefficients(c.a, c.b, c.c);
        if (c.x0 != nullptr) {
            t.domainInForceCheck.state = CheckState::Checked;
            t.domainEndBoxes[0].contents = c.x0;
            t.domainEndBoxes[1].contents = c.x1;
        }
        const Extremes found = findExtremes(t.state);
        {
            SCOPED_TRACE("maximum");
            expectExtreme(c.maximum, found.maximum);
        }
        {
            SCOPED_TRACE("minimum");
            expectExtreme(c.minimum, found.minimum);
        }
    }
}

}  // namespace
