// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pointsofinterest.h"

#include "curveform.h"
#include "plot/curvedescription.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct InterestCase {
    const char* name;
    CurveCase curve;
    std::vector<std::string> spoken;  // in x order
};

void PrintTo(const InterestCase& c, std::ostream* os) { *os << c.name; }

class Interest : public testing::TestWithParam<InterestCase> {};

TEST_P(Interest, InXOrderWithWhatEachIs)
{
    CurveForm form;
    const std::vector<PointOfInterest> points = pointsOfInterest(form.plotted(GetParam().curve));
    std::vector<std::string> spoken;
    for (std::size_t i = 0; i < points.size(); ++i) {
        spoken.push_back(points[i].spoken);
        if (i > 0) {
            EXPECT_LT(points[i - 1].x, points[i].x);
        }
    }
    EXPECT_EQ(spoken, GetParam().spoken);
}

// clang-format off
const InterestCase interestCases[] = {
    {"fractions_as_the_description_writes_them", {Row::General, {"3", "1", "0"}},
     {"x 軸との交点 (-3分の1, 0)（約 (-0.333, 0)）",
      "頂点 (-6分の1, -12分の1)（約 (-0.167, -0.0833)）",
      "x 軸との交点、y 軸との交点 (0, 0)"}},
    {"surds_and_a_y_intercept_above_the_grid", {Row::Vertex, {"2", "3", "-4"}},
     {"y 軸との交点 (0, 14)",
      "x 軸との交点 (3 - ルート2, 0)（約 (1.59, 0)）",
      "頂点 (3, -4)",
      "x 軸との交点 (3 + ルート2, 0)（約 (4.41, 0)）"}},
    {"the_minimum_where_it_touches_the_axis", {Row::General, {"1", "0", "0"}, nullptr, nullptr, true},
     {"最小値 0（x = 0、頂点、x 軸との接点、y 軸との交点）"}},
    {"no_extremes_without_their_markers", {Row::General, {"1", "0", "0"}},
     {"頂点、x 軸との接点、y 軸との交点 (0, 0)"}},
    {"the_minimum_at_a_domain_end", {Row::General, {"-1", "0", "-28"}, "-2", "1", true},
     {"最小値 -32（x = -2、定義域の左端）",
      "最大値 -28（x = 0、頂点、y 軸との交点）",
      "定義域の右端 (1, -29)"}},
    {"a_fractional_extreme_with_its_decimal", {Row::General, {"3", "1", "0"}, "-1", "1", true},
     {"定義域の左端 (-1, 2)",
      "x 軸との交点 (-3分の1, 0)（約 (-0.333, 0)）",
      "最小値 -12分の1（約 -0.0833、x = -6分の1（約 -0.167）、頂点）",
      "x 軸との交点、y 軸との交点 (0, 0)",
      "最大値 4（x = 1、定義域の右端）"}},
    {"a_domain_over_the_whole_grid_keeps_its_ends", {Row::General, {"0", "0", "1"}, "-10", "10"},
     {"定義域の左端 (-10, 1)", "y 軸との交点 (0, 1)", "定義域の右端 (10, 1)"}},
    {"the_ends_of_an_empty_domain_are_the_markers_places",
     {Row::General, {"-1", "5", "-5"}, "2", "-5", true},
     {"定義域の右端、最小値の印 (-5, -55)",
      "y 軸との交点 (0, -5)",
      "x 軸との交点 (2分の(5 - ルート5), 0)（約 (1.38, 0)）",
      "定義域の左端、最大値の印 (2, 1)",
      "頂点 (2.5, 1.25)",
      "x 軸との交点 (2分の(5 + ルート5), 0)（約 (3.62, 0)）"}},
    {"a_line", {Row::General, {"0", "2", "4"}},
     {"x 軸との交点 (-2, 0)", "y 軸との交点 (0, 4)"}},
    {"the_x_axis_itself", {Row::General, {"0", "0", "0"}}, {"y 軸との交点 (0, 0)"}},
    {"nothing_beyond_x_10", {Row::Vertex, {"1", "20", "0"}}, {"y 軸との交点 (0, 400)"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Curves, Interest, testing::ValuesIn(interestCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The trace says the vertex in the very words the description uses.
TEST(Interest, SharesTheDescriptionsNumbers)
{
    CurveForm form;
    for (const CurveCase& curve :
         {CurveCase{Row::General, {"3", "1", "0"}}, CurveCase{Row::Vertex, {"0.5", "-1.25", "7"}},
          CurveCase{Row::General, {"-4", "2", "3"}}}) {
        const DrawnCurve& drawn = form.plotted(curve);
        const std::string description = describeCurve(drawn);
        for (const PointOfInterest& point : pointsOfInterest(drawn)) {
            if (!point.spoken.starts_with("頂点 "))
                continue;
            const std::string vertex = point.spoken.substr(std::string("頂点 ").size());
            EXPECT_NE(description.find("頂点は点 " + vertex + "、"), std::string::npos)
                << vertex << " in " << description;
        }
    }
}

struct CoordinatesCase {
    const char* name;
    CurveCase curve;
    double x;
    const char* spoken;
};

void PrintTo(const CoordinatesCase& c, std::ostream* os) { *os << c.name; }

class Coordinates : public testing::TestWithParam<CoordinatesCase> {};

TEST_P(Coordinates, AreSpokenExactlyWhereExact)
{
    CurveForm form;
    EXPECT_EQ(spokenCoordinates(form.plotted(GetParam().curve), GetParam().x), GetParam().spoken);
}

// clang-format off
const CoordinatesCase coordinatesCases[] = {
    {"whole_numbers", {Row::General, {"1", "0", "0"}}, 2, "x = 2, y = 4"},
    {"a_decimal_without_residue", {Row::General, {"1", "0", "0"}}, 0.1 + 0.2, "x = 0.3, y = 0.09"},
    {"outside_the_grid", {Row::General, {"1", "0", "0"}}, -5, "x = -5, y = 25、グラフの範囲（-10 から 10）の外"},
    {"the_vertex_as_a_fraction", {Row::General, {"3", "1", "0"}}, -1.0 / 6,
     "x = -6分の1（約 -0.167）, y = -12分の1（約 -0.0833）"},
    {"a_root_as_a_surd", {Row::Vertex, {"2", "3", "-4"}}, 3 - std::sqrt(2.0),
     "x = 3 - ルート2（約 1.59）, y = 0"},
    {"a_decimal_coefficient", {Row::Vertex, {"0.1", "0", "0.2"}}, 3, "x = 3, y = 1.1"},
    {"the_grids_edge_is_inside", {Row::General, {"1", "0", "1"}}, 3, "x = 3, y = 10"},
    {"just_beyond_the_grids_edge", {Row::General, {"1", "0", "1.01"}}, 3,
     "x = 3, y = 10.01、グラフの範囲（-10 から 10）の外"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Curves, Coordinates, testing::ValuesIn(coordinatesCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
