// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plotdescription.h"

#include "model/windowstate.h"
#include "plot/curvedescription.h"
#include "plot/plotframe.h"
#include "plot/plotrecord.h"
#include "plot/plotwords.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr const char* Cleared = "画面は消去されていて、グラフはありません。";

// The earlier curves that were drawn on the grid, by their formulas.
std::string earlierCurves(const PlotRecord& record)
{
    std::vector<std::string> formulas;
    for (int i = 1; i < record.curvesKept(); ++i) {
        const DrawnCurve& curve = record.curve(i);
        const std::string formula = curveFormula(curve);
        if (curve.drawnOnGrid && !formula.empty())
            formulas.push_back(formula);
    }
    const int newest = record.curve(0).drawnOnGrid ? 1 : 0;
    const int others = record.functions() - newest - static_cast<int>(formulas.size());
    if (formulas.empty() && others <= 0)
        return {};
    const std::string count = (record.functionsOverflowed() ? "少なくとも " : "")
                              + std::to_string(others) + " 本";
    if (formulas.empty())
        return "前のグラフも " + count + "残っています。";
    std::string list;
    for (const std::string& formula : formulas)
        list += (list.empty() ? "" : "、") + formula;
    if (others > 0)
        list += "、ほかに " + count;
    return "前のグラフも残っています（新しい順に " + list + "）。";
}

// Where the band lies, after a blank: " x = -5 と x = 5 の間", " x = 3 より左";
// "グラフ全体" between two opposite infinities; none when both ends lie at
// one infinity and nothing of it is drawn.
std::optional<std::string> bandPlace(const std::array<ReadText, 2>& ends)
{
    const bool infinite0 = std::isinf(ends[0].value);
    const bool infinite1 = std::isinf(ends[1].value);
    if (infinite0 && infinite1) {
        if (ends[0].value == ends[1].value)
            return std::nullopt;
        return "グラフ全体";
    }
    if (infinite0 || infinite1) {
        const ReadText& finite = infinite0 ? ends[1] : ends[0];
        const double infinity = infinite0 ? ends[0].value : ends[1].value;
        return " x = " + domainEndText(finite) + (infinity < 0 ? " より左" : " より右");
    }
    return " x = " + domainEndText(ends[0]) + " と x = " + domainEndText(ends[1]) + " の間";
}

// Whether the band reaches into the grid: it lies between its ends, in
// either order. A double beyond 10 stands for a number beyond 10, so the
// band is never said to lie outside when it does not.
bool bandOnGrid(const std::array<ReadText, 2>& ends)
{
    const double low = std::min(ends[0].value, ends[1].value);
    const double high = std::max(ends[0].value, ends[1].value);
    return high >= -plotframe::GridExtent && low <= plotframe::GridExtent;
}

std::string band(const PlotRecord::Background& background)
{
    if (!background.band)
        return {};
    const std::optional<std::string> place = bandPlace(background.bandEnds);
    if (!place)
        return {};
    if (!bandOnGrid(background.bandEnds))
        return "定義域の帯は" + *place + "で、" + std::string(plotwords::OffGrid) + "にあります。";
    return "定義域の帯を" + *place + "に表示しています。";
}

std::string keptPoints(const PlotRecord::Background& background)
{
    const std::size_t maximum = background.keptPoints[index(ExtremeBox::Maximum)];
    const std::size_t minimum = background.keptPoints[index(ExtremeBox::Minimum)];
    if (maximum == 0 && minimum == 0)
        return {};
    std::string points;
    if (maximum > 0)
        points = "最大値の点を " + std::to_string(maximum) + " 個";
    if (minimum > 0)
        points += std::string(points.empty() ? "" : "、") + "最小値の点を "
                  + std::to_string(minimum) + " 個";
    return "残した印として、" + points + "表示しています。";
}

std::string legend(const PlotRecord& record)
{
    const bool maximum = record.anyMarked(ExtremeBox::Maximum);
    const bool minimum = record.anyMarked(ExtremeBox::Minimum);
    if (maximum && minimum)
        return "赤い印は最大値、緑の印は最小値です。";
    if (maximum)
        return "赤い印は最大値です。";
    if (minimum)
        return "緑の印は最小値です。";
    return {};
}

}  // namespace

std::string describePlot(const PlotRecord& record)
{
    const PlotRecord::Background& background = record.background();
    if (record.curvesKept() == 0)
        return Cleared + band(background) + keptPoints(background);
    return describeCurve(record.curve(0)) + earlierCurves(record) + band(background)
           + keptPoints(background) + legend(record);
}

std::string summarizePlot(const PlotRecord& record)
{
    if (record.curvesKept() == 0)
        return Cleared;
    return summarizeCurve(record.curve(0));
}
