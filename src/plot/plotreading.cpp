// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plotreading.h"

#include "plot/curvedescription.h"
#include "plot/plotrecord.h"

namespace {

// 「画面は消去されていて、グラフはありません。」
constexpr const char* ClearedReading =
    "\u30AC\u30E1\u30F3\u30EF \u30B7\u30E7\u30FC\u30AD\u30E7\u30B5\u30EC\u30C6 \u30A4\u30C6\u3001"
    " \u30B0\u30E9\u30D5\u30EF \u30A2\u30EA\u30DE\u30BB\u30F3\u3002";

}  // namespace

std::vector<std::string> plotReadings(const PlotRecord& record)
{
    if (record.curvesKept() == 0)
        return {ClearedReading};
    return curveReadings(record.curve(0));
}
