// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/windowstate.h"
#include "plot/plotframe.h"

#include <array>
#include <string_view>

// The names the plot's description and the audio trace both give to the
// places and ideas of a plot, each in this one place, so that a student
// hears one name for one idea wherever it is told.
namespace plotwords {

// The grid's range, -10..10 on both axes, as what a point or a curve lies
// outside of: "頂点はグラフの範囲（-10 から 10）の外にあります".
inline constexpr std::string_view OffGrid = "グラフの範囲（-10 から 10）の外";
// Its reading for Braille (braille/brailleline.h).
inline constexpr std::string_view OffGridReading = "グラフノ ハンイ（$-10$ カラ $10$）ノ ソト";
static_assert(plotframe::GridExtent == 10, "OffGrid names the grid's extent");

// Each name with its reading for Braille (braille/brailleline.h) beside it.
inline constexpr std::string_view Vertex = "頂点";
inline constexpr std::string_view VertexReading = "チョーテン";
inline constexpr std::string_view Axis = "軸";
inline constexpr std::string_view AxisReading = "ジク";
inline constexpr std::string_view Domain = "定義域";
inline constexpr std::string_view DomainReading = "テイギイキ";
inline constexpr std::string_view YIntercept = "y 軸との交点";
inline constexpr std::string_view YInterceptReading = "$y$ ジクトノ コーテン";
// Where the curve meets the x-axis: a point where it crosses, the point
// where it touches, and all the points it shares with the axis.
inline constexpr std::string_view XCrossing = "x 軸との交点";
inline constexpr std::string_view XCrossingReading = "$x$ ジクトノ コーテン";
inline constexpr std::string_view XTouching = "x 軸との接点";
inline constexpr std::string_view XTouchingReading = "$x$ ジクトノ セッテン";
inline constexpr std::string_view XCommonPoints = "x 軸との共有点";
inline constexpr std::string_view XCommonPointsReading = "$x$ ジクトノ キョーユーテン";

// The domain's ends, left (x0) then right (x1).
inline constexpr std::array<std::string_view, 2> DomainEnds{"定義域の左端", "定義域の右端"};
inline constexpr std::array<std::string_view, 2> DomainEndsReading{"テイギイキノ ヒダリハシ",
                                                                   "テイギイキノ ミギハシ"};

// The extremes, by index(ExtremeBox).
inline constexpr std::array<std::string_view, 2> Extremes{"最大値", "最小値"};
constexpr std::string_view extreme(ExtremeBox box) { return Extremes[index(box)]; }
inline constexpr std::array<std::string_view, 2> ExtremesReading{"サイダイチ", "サイショーチ"};
constexpr std::string_view extremeReading(ExtremeBox box) { return ExtremesReading[index(box)]; }

}  // namespace plotwords
