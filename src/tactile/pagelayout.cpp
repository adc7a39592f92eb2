// SPDX-License-Identifier: GPL-3.0-or-later
#include "tactile/pagelayout.h"

#include "braille/brailleline.h"
#include "plot/curvedescription.h"
#include "plot/formulareading.h"
#include "plot/plotrecord.h"
#include "plot/trail.h"
#include "tactile/brailledots.h"
#include "tactile/printedformula.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace {

// The page's measures in millimetres, with where each comes from.
//   [BANA] Braille Authority of North America, "Guidelines and Standards
//     for Tactile Graphics" (2010), 3.3 lines and 3.4 areas: lines told apart
//     by width and texture, the most important the strongest; a line broken
//     where a more important one crosses it.
//   [APH] American Printing House for the Blind, "Guidelines for Design of
//     Tactile Graphics" (1997), http://www.aph.org/edresearch/guides.htm:
//     symbols and lines closer than 1/4 inch (6.4 mm) are hard to tell apart.
//   [JIS] JIS T 0921:2017, the Braille cell (tactile/brailledots.h).
namespace measure {
constexpr double Margin = 10;            // an embosser's unprinted edge
constexpr double CurveWidth = 2.0;       // [BANA] the strongest line
constexpr double LargeCurveWidth = 1.5;  // large print
constexpr double AxisWidth = 1.0;        // [BANA] next in importance
constexpr double GridWidth = 0.5;        // [BANA] faint, dotted
constexpr double LargeGridWidth = 0.25;  // large print: thin solid lines
constexpr double LargeFifthGridWidth = 0.5;
constexpr double GridClearance = 3.0;    // [BANA] the grid broken beside the curve
constexpr double FifthGridWidth = 0.8;   // every fifth line a little stronger
// From a line's edge to the nearest grid dot's edge.
constexpr double GridBreak = GridClearance + FifthGridWidth / 2;
constexpr double GridSampling = 0.25;    // where the grid's breaks are decided
constexpr double DotGap = 1.5;           // between the dots of a dotted line, edge to edge
constexpr double KeptCurveWidth = 1.5;   // an earlier curve, dotted
constexpr double MarkerDiameter = 8.0;   // [APH] a shape of at least 1/4 inch
constexpr double RingWidth = 1.2;        // the minimum's ring
constexpr double EndDotDiameter = 4.5;   // a domain end, smaller than a marker
constexpr double MarkerClearance = 1.5;  // the grid kept off a marker
constexpr double TrailDotDiameter = 2.0; // a kept trail point
constexpr double TextureDotDiameter = 1.0;  // [BANA] the band's light texture
constexpr double LabelGap = 4.0;         // a label's distance from the grid
constexpr double LabelColumn = 22.0;     // room for the widest y label
constexpr double TopRow = 7.5;           // the formula's line
constexpr double TopGap = 6.0;           // [APH] between the formula and the grid
constexpr double CaptionGap = 10.0;      // between the grid and the caption
constexpr double CaptionPoints = 10;     // the sighted reader's caption
constexpr double CaptionLeading = 6.0;
constexpr double LabelPoints = 18;       // large print's numbers
constexpr double FormulaPoints = 20;     // large print's formula
constexpr double PointInMillimetres = 25.4 / 72;
// The formula's Braille line and the y label at 10 below it keep Braille's
// distance from line to line.
static_assert(TopRow + TopGap - brailledots::LineHeight / 2 >= brailledots::LineSpacing);
}  // namespace measure

// Heights as gray levels: 0, black, the highest.
namespace height {
constexpr int Highest = 0;   // the curve, the markers, Braille
constexpr int Axis = 64;
constexpr int FifthGrid = 128;
constexpr int Grid = 160;
constexpr int Texture = 192;
constexpr int Caption = 176;  // print only; on swell paper red
}  // namespace height

constexpr int GridHalf = 10;
constexpr double CurveStep = 0.01;   // graph units between samples, at most
constexpr double CurveRise = 0.02;   // graph units the curve rises between samples, at most
constexpr double MaxSamples = 20000;

struct Paper {
    double width, height, unit;
};

Paper paperOf(PaperSize size)
{
    switch (size) {
    case PaperSize::B4: return {364, 257, 10};
    case PaperSize::A3: return {420, 297, 12};
    case PaperSize::A4: break;
    }
    return {297, 210, 8};
}

// Where graph points fall on the page.
struct GridFrame {
    double left, top, unit;
    PagePoint at(double x, double y) const { return {left + (x + GridHalf) * unit, top + (GridHalf - y) * unit}; }
    double right() const { return left + 2 * GridHalf * unit; }
    double bottom() const { return top + 2 * GridHalf * unit; }
};

double valueAt(double a, double b, double c, double x) { return (a * x) * x + b * x + c; }

bool onGrid(double y) { return std::abs(y) <= GridHalf; }

// The x in [from, to] where a·x² + b·x + c = level.
void addCrossings(double a, double b, double c, double level, double from, double to,
                  std::vector<double>& xs)
{
    const double c0 = c - level;
    auto add = [&](double x) {
        if (std::isfinite(x) && x > from && x < to)
            xs.push_back(x);
    };
    if (a == 0) {
        if (b != 0)
            add(-c0 / b);
        return;
    }
    const double discriminant = b * b - 4 * a * c0;
    if (discriminant < 0)
        return;
    const double root = std::sqrt(discriminant);
    add((-b - root) / (2 * a));
    add((-b + root) / (2 * a));
}

// The curve's pieces on the grid between from and to, as polylines on the
// page: the x where it enters and leaves the grid found exactly, the samples
// between close enough that a chord strays less than a hundredth of a unit.
std::vector<std::vector<PagePoint>> curvePieces(const DrawnCurve& curve, double from, double to,
                                                const GridFrame& frame)
{
    std::vector<std::vector<PagePoint>> pieces;
    from = std::max(from, -double(GridHalf));
    to = std::min(to, double(GridHalf));
    if (!(from < to))
        return pieces;
    std::vector<double> bounds{from, to};
    addCrossings(curve.a, curve.b, curve.c, GridHalf, from, to, bounds);
    addCrossings(curve.a, curve.b, curve.c, -GridHalf, from, to, bounds);
    std::sort(bounds.begin(), bounds.end());
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        const double x0 = bounds[i], x1 = bounds[i + 1];
        if (!(x0 < x1) || !onGrid(valueAt(curve.a, curve.b, curve.c, (x0 + x1) / 2)))
            continue;
        std::vector<PagePoint> piece;
        for (double x = x0;; ) {
            const double y = std::clamp(valueAt(curve.a, curve.b, curve.c, x), -double(GridHalf),
                                        double(GridHalf));
            piece.push_back(frame.at(x, y));
            if (x >= x1)
                break;
            // No more than MaxSamples a piece, however steep: a parabola
            // narrower than a hair is drawn as the hair it is.
            const double slope = std::abs(2 * curve.a * x + curve.b);
            const double step = std::max(std::min(CurveStep, CurveRise / slope), (x1 - x0) / MaxSamples);
            x = x + step > x ? std::min(x1, x + step) : x1;
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Points the grid keeps away from, each with its distance, looked up by
// square buckets.
class Obstacles {
public:
    void add(PagePoint p, double clearance)
    {
        widest_ = std::max(widest_, clearance);
        points_.push_back({p, clearance});
    }
    void addLine(const std::vector<std::vector<PagePoint>>& pieces, double clearance)
    {
        for (const auto& piece : pieces)
            for (std::size_t i = 0; i < piece.size(); ++i) {
                add(piece[i], clearance);
                // Between samples far apart, points every half millimetre.
                if (i + 1 < piece.size()) {
                    const double dx = piece[i + 1].x - piece[i].x, dy = piece[i + 1].y - piece[i].y;
                    const int steps = int(std::hypot(dx, dy) / 0.5);
                    for (int s = 1; s < steps; ++s)
                        add({piece[i].x + dx * s / steps, piece[i].y + dy * s / steps}, clearance);
                }
            }
    }
    void index()
    {
        bucket_ = std::max(widest_, 1.0);
        for (std::size_t i = 0; i < points_.size(); ++i)
            buckets_[key(cell(points_[i].p.x), cell(points_[i].p.y))].push_back(i);
    }
    bool near(PagePoint p) const
    {
        const long cx = cell(p.x), cy = cell(p.y);
        for (long dx = -1; dx <= 1; ++dx)
            for (long dy = -1; dy <= 1; ++dy) {
                const auto found = buckets_.find(key(cx + dx, cy + dy));
                if (found == buckets_.end())
                    continue;
                for (const std::size_t i : found->second)
                    if (std::hypot(points_[i].p.x - p.x, points_[i].p.y - p.y) < points_[i].clearance)
                        return true;
            }
        return false;
    }

private:
    struct Obstacle {
        PagePoint p;
        double clearance;
    };
    long cell(double v) const { return long(std::floor(v / bucket_)); }
    static long long key(long x, long y) { return (static_cast<long long>(x) << 32) ^ (y & 0xffffffff); }
    std::vector<Obstacle> points_;
    std::unordered_map<long long, std::vector<std::size_t>> buckets_;
    double widest_ = 0;
    double bucket_ = 1;
};

// The straight line from a to b in the pieces that keep clear of the
// obstacles, each piece its two ends.
void addClearPieces(PagePoint a, PagePoint b, const Obstacles& obstacles,
                    std::vector<std::vector<PagePoint>>& pieces)
{
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const int steps = std::max(1, int(std::round(length / measure::GridSampling)));
    std::vector<PagePoint> piece;
    auto close = [&] {
        if (piece.size() > 1)
            pieces.push_back({piece.front(), piece.back()});
        piece.clear();
    };
    for (int s = 0; s <= steps; ++s) {
        const PagePoint p{a.x + (b.x - a.x) * s / steps, a.y + (b.y - a.y) * s / steps};
        if (obstacles.near(p))
            close();
        else
            piece.push_back(p);
    }
    close();
}

// Dots every pitch millimetres along each piece, from its start.
std::vector<std::vector<PagePoint>> dotsAlong(const std::vector<std::vector<PagePoint>>& pieces,
                                              double pitch)
{
    std::vector<std::vector<PagePoint>> dots;
    for (const auto& piece : pieces) {
        double next = 0, travelled = 0;
        for (std::size_t i = 0; i + 1 < piece.size(); ++i) {
            const PagePoint a = piece[i], b = piece[i + 1];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            while (next <= travelled + length) {
                const double t = length == 0 ? 0 : (next - travelled) / length;
                dots.push_back({{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}});
                next += pitch;
            }
            travelled += length;
        }
    }
    return dots;
}

std::string numberText(int v) { return std::to_string(v); }

struct Layout {
    const PlotRecord& record;
    const Trails& trails;
    PageKind kind;
    GridFrame frame;
    TactilePage page;
    Obstacles obstacles;

    bool tactile() const { return kind == PageKind::Tactile; }
    int raised(int level) const { return tactile() ? level : height::Highest; }

    void addLine(std::vector<std::vector<PagePoint>> pieces, double width, LineStyle style,
                 int level, std::string title, std::string description)
    {
        page.lines.push_back({std::move(pieces), width, style, raised(level), std::move(title),
                              std::move(description)});
        if (page.lines.back().pieces.empty())
            page.lines.pop_back();
    }
    void addDottedLine(const std::vector<std::vector<PagePoint>>& pieces, double width, int level,
                       std::string title, std::string description)
    {
        addLine(dotsAlong(pieces, width + measure::DotGap), width, LineStyle::Points, level,
                std::move(title), std::move(description));
    }

    void addCurves();
    void addNewestCurve(const DrawnCurve& curve);
    void addMarkers(const DrawnCurve& curve, bool newest);
    void addGrid();
    void addAxes();
    void addBand();
    void addTrails();
    void addLabels();
    void addFormula();
};

void Layout::addNewestCurve(const DrawnCurve& curve)
{
    const double width = tactile() ? measure::CurveWidth : measure::LargeCurveWidth;
    const std::string formula = printedFormula(curveFormula(curve));
    const double x0 = curve.domainEnds[0].value, x1 = curve.domainEnds[1].value;
    const bool ordered = !(x0 > x1);
    std::vector<std::vector<PagePoint>> inside, outside;
    if (!curve.domainInForce) {
        inside = curvePieces(curve, -GridHalf, GridHalf, frame);
    } else if (ordered) {
        inside = curvePieces(curve, x0, x1, frame);
        outside = curvePieces(curve, -GridHalf, x0, frame);
        for (auto& piece : curvePieces(curve, x1, GridHalf, frame))
            outside.push_back(std::move(piece));
    } else {
        outside = curvePieces(curve, -GridHalf, GridHalf, frame);
    }
    obstacles.addLine(inside, width / 2 + measure::GridBreak);
    obstacles.addLine(outside, width / 2 + measure::GridBreak);
    addLine(std::move(inside), width, LineStyle::Solid, height::Highest, "グラフ " + formula,
            curve.domainInForce ? "定義域の中の曲線、実線" : "曲線、実線");
    addLine(std::move(outside), width, LineStyle::Dashed, height::Highest,
            "グラフ " + formula + " の定義域の外",
            ordered ? "定義域の外の曲線、破線"
                    : "曲線、破線。x0 > x1 なので、定義域を満たす x はありません");
    if (!curve.domainInForce)
        return;
    for (int end = 0; end < 2; ++end) {
        const double x = curve.domainEnds[end].value;
        const double y = valueAt(curve.a, curve.b, curve.c, x);
        if (!(std::abs(x) <= GridHalf) || !onGrid(y))
            continue;
        const PagePoint at = frame.at(x, y);
        // A marker at the end stands for it: a dot inside the minimum's ring
        // would fill it.
        if (std::any_of(page.markers.begin(), page.markers.end(), [&](const PageMarker& m) {
                return std::hypot(m.center.x - at.x, m.center.y - at.y) < m.diameter / 2;
            }))
            continue;
        obstacles.add(at, measure::EndDotDiameter / 2 + measure::MarkerClearance);
        page.markers.push_back({at, measure::EndDotDiameter, 0, height::Highest,
                                end == 0 ? "定義域の左端" : "定義域の右端",
                                "x = " + domainEndText(curve.domainEnds[end]) + " の点、黒丸"});
    }
}

void Layout::addMarkers(const DrawnCurve& curve, bool newest)
{
    for (const ExtremeBox box : {ExtremeBox::Maximum, ExtremeBox::Minimum}) {
        if (!curve.marked(box))
            continue;
        const bool maximum = box == ExtremeBox::Maximum;
        const Extreme& extreme = maximum ? curve.extremes.maximum : curve.extremes.minimum;
        std::vector<PagePoint> placed;
        for (int i = 0; i < extreme.count; ++i) {
            const double x = extreme.x[i];
            if (!(std::abs(x) <= GridHalf) || !onGrid(extreme.y))
                continue;
            const PagePoint at = frame.at(x, extreme.y);
            if (std::any_of(placed.begin(), placed.end(), [&](PagePoint p) {
                    return std::hypot(p.x - at.x, p.y - at.y) < 1e-9;
                }))
                continue;
            placed.push_back(at);
            obstacles.add(at, measure::MarkerDiameter / 2 + measure::MarkerClearance);
            const std::string of = newest ? "" : "前のグラフの";
            page.markers.push_back({at, measure::MarkerDiameter, maximum ? 0 : measure::RingWidth,
                                    height::Highest, of + (maximum ? "最大値" : "最小値"),
                                    maximum ? "最大値の印、大きな黒丸" : "最小値の印、大きな白丸"});
        }
    }
}

void Layout::addCurves()
{
    for (int i = 0; i < record.curvesKept(); ++i) {
        const DrawnCurve& curve = record.curve(i);
        addMarkers(curve, i == 0);
        if (i == 0) {
            addNewestCurve(curve);
        } else {
            auto pieces = curvePieces(curve, -GridHalf, GridHalf, frame);
            obstacles.addLine(pieces, measure::KeptCurveWidth / 2 + measure::GridBreak);
            addDottedLine(pieces, measure::KeptCurveWidth, height::Highest,
                          "前のグラフ " + printedFormula(curveFormula(curve)),
                          "前に描いた曲線、点線");
        }
    }
}

void Layout::addGrid()
{
    const bool dotted = tactile();
    std::vector<std::vector<PagePoint>> plain, fifth;
    for (int k = -GridHalf; k <= GridHalf; ++k) {
        if (k == 0)
            continue;  // the axes
        auto& into = k % 5 == 0 ? fifth : plain;
        addClearPieces(frame.at(k, -GridHalf), frame.at(k, GridHalf), obstacles, into);
        addClearPieces(frame.at(-GridHalf, k), frame.at(GridHalf, k), obstacles, into);
    }
    const std::string plainTitle = "方眼", fifthTitle = "5 目盛りごとの方眼";
    if (!dotted) {
        addLine(std::move(plain), measure::LargeGridWidth, LineStyle::Solid, height::Grid,
                plainTitle, "1 目盛りごとの方眼、細い線、曲線の近くで途切れる");
        addLine(std::move(fifth), measure::LargeFifthGridWidth, LineStyle::Solid,
                height::FifthGrid, fifthTitle, "x と y が 5 と 10 の方眼、少し太い線");
        return;
    }
    addDottedLine(plain, measure::GridWidth, height::Grid, plainTitle,
                  "1 目盛りごとの方眼、細い点線、曲線の近くで途切れる");
    addDottedLine(fifth, measure::FifthGridWidth, height::FifthGrid, fifthTitle,
                  "x と y が 5 と 10 の方眼、少し太い点線、曲線の近くで途切れる");
}

void Layout::addAxes()
{
    addLine({{frame.at(-GridHalf, 0), frame.at(GridHalf, 0)}}, measure::AxisWidth, LineStyle::Solid,
            height::Axis, "x 軸", "x 軸、実線、左端 -10 から右端 10 まで");
    addLine({{frame.at(0, -GridHalf), frame.at(0, GridHalf)}}, measure::AxisWidth, LineStyle::Solid,
            height::Axis, "y 軸", "y 軸、実線、下端 -10 から上端 10 まで");
}

void Layout::addBand()
{
    const auto& background = record.background();
    if (!background.band)
        return;
    const double x0 = background.bandEnds[0].value, x1 = background.bandEnds[1].value;
    const double from = std::max(std::min(x0, x1), -double(GridHalf));
    const double to = std::min(std::max(x0, x1), double(GridHalf));
    std::vector<std::vector<PagePoint>> dots;
    for (int i = -GridHalf; i < GridHalf; ++i)
        for (int j = -GridHalf; j < GridHalf; ++j) {
            const double x = i + 0.5, y = j + 0.5;
            const PagePoint at = frame.at(x, y);
            if (x >= from && x <= to && !obstacles.near(at))
                dots.push_back({at});
        }
    addLine(std::move(dots), measure::TextureDotDiameter, LineStyle::Points, height::Texture,
            "定義域の帯",
            x0 > x1 ? "定義域の帯、細かい点の模様。x0 > x1 なので、定義域を満たす x はありません"
                    : "定義域の帯、細かい点の模様");
}

void Layout::addTrails()
{
    const auto& kept = record.background().keptPoints;
    const Trail* trailsByBox[] = {&trails.maximum, &trails.minimum};
    for (const ExtremeBox box : {ExtremeBox::Maximum, ExtremeBox::Minimum}) {
        const auto points = trailsByBox[index(box)]->points();
        const std::size_t count = std::min(kept[index(box)], points.size());
        std::vector<std::vector<PagePoint>> dots;
        for (std::size_t i = 0; i < count; ++i)
            if (std::abs(points[i].x) <= GridHalf && onGrid(points[i].y))
                dots.push_back({frame.at(points[i].x, points[i].y)});
        const bool maximum = box == ExtremeBox::Maximum;
        addLine(std::move(dots), measure::TrailDotDiameter, LineStyle::Points, height::Axis,
                maximum ? "最大値の軌跡" : "最小値の軌跡",
                maximum ? "最大値の印があった所、小さな点" : "最小値の印があった所、小さな点");
    }
}

// A label in Braille with its top left corner at topLeft.
void addBraille(Layout& layout, const std::string& cells, PagePoint topLeft, std::string title,
                std::string description)
{
    std::vector<std::vector<PagePoint>> dots;
    for (const PagePoint p : brailledots::dotCenters(cells, topLeft))
        dots.push_back({p});
    layout.addLine(std::move(dots), brailledots::DotDiameter, LineStyle::Points, height::Highest,
                   std::move(title), std::move(description));
}

void Layout::addLabels()
{
    for (const int v : {-10, -5, 5, 10}) {
        const std::string number = numberText(v);
        const PagePoint below = frame.at(v, -GridHalf);
        const PagePoint beside = frame.at(-GridHalf, v);
        if (!tactile()) {
            const double size = measure::LabelPoints * measure::PointInMillimetres;
            page.texts.push_back({{below.x, below.y + measure::LabelGap + size * 0.75},
                                  PageText::Align::Center, measure::LabelPoints, number, false,
                                  height::Highest, "x の目盛り " + number, "x 軸の " + number});
            page.texts.push_back({{beside.x - measure::LabelGap, beside.y + size * 0.35},
                                  PageText::Align::Right, measure::LabelPoints, number, false,
                                  height::Highest, "y の目盛り " + number, "y 軸の " + number});
            continue;
        }
        const std::string cells = brailleLine("$" + number + "$").cells;
        const double width = brailledots::lineWidth(brailledots::cellCount(cells));
        addBraille(*this, cells, {below.x - width / 2, below.y + measure::LabelGap},
                   "x の目盛り " + number, "x 軸の " + number + "、点字、方眼の下");
        addBraille(*this, cells,
                   {beside.x - measure::LabelGap - width, beside.y - brailledots::LineHeight / 2},
                   "y の目盛り " + number, "y 軸の " + number + "、点字、方眼の左");
    }
}

void Layout::addFormula()
{
    if (record.curvesKept() == 0)
        return;
    const std::string formula = curveFormula(record.curve(0));
    if (formula.empty())
        return;
    const std::string printed = printedFormula(formula);
    if (!tactile()) {
        page.texts.push_back({{measure::Margin, measure::Margin + measure::TopRow * 0.8},
                              PageText::Align::Left, measure::FormulaPoints, printed, false,
                              height::Highest, "式", "グラフの式 " + printed});
        return;
    }
    // The formula as the Braille view writes it, from the same exact numbers.
    const BrailleLine line = brailleLine(formulaReadings(record.curve(0)).source());
    const double width = brailledots::lineWidth(brailledots::cellCount(line.cells));
    if (line.complete && width <= page.width - 2 * measure::Margin)
        addBraille(*this, line.cells, {measure::Margin, measure::Margin}, "式",
                   "グラフの式 " + printed + "、点字、ページの上");
    // The print caption for a sighted reader, beside the grid.
    double baseline = frame.top + measure::CaptionLeading;
    const double left = frame.right() + measure::CaptionGap;
    for (int i = 0; i < record.curvesKept(); ++i) {
        const std::string text = printedFormula(curveFormula(record.curve(i)));
        if (text.empty())
            continue;
        page.texts.push_back({{left, baseline}, PageText::Align::Left, measure::CaptionPoints,
                              i == 0 ? text : "点線: " + text, true, height::Caption,
                              "墨字の説明", "晴眼者のための式の墨字"});
        baseline += measure::CaptionLeading;
    }
}

}  // namespace

TactilePage layOutPage(const PlotRecord& record, const Trails& trails, PaperSize paper,
                       PageKind kind)
{
    const Paper sheet = paperOf(paper);
    const double top = measure::Margin + measure::TopRow + measure::TopGap;
    const double left = measure::Margin + measure::LabelColumn + measure::LabelGap;
    Layout layout{record, trails, kind, {left, top, sheet.unit}, {}, {}};
    TactilePage& page = layout.page;
    page.width = sheet.width;
    page.height = sheet.height;
    page.gridLeft = left;
    page.gridTop = top;
    page.gridUnit = sheet.unit;
    const std::string formula =
        record.curvesKept() > 0 ? printedFormula(curveFormula(record.curve(0))) : "";
    page.title = (formula.empty() ? std::string("グラフ") : formula + " のグラフ")
                 + (kind == PageKind::Tactile ? "の触図" : "の拡大印刷");
    // Everything the grid gives way to is placed first, drawn after it.
    layout.addCurves();
    layout.addTrails();
    layout.obstacles.index();
    std::vector<PageLine> front = std::move(page.lines);
    page.lines.clear();
    layout.addBand();
    layout.addGrid();
    layout.addAxes();
    for (auto& line : front)
        page.lines.push_back(std::move(line));
    layout.addLabels();
    layout.addFormula();
    return page;
}
