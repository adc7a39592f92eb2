#include "markers/extremes.h"

#include "model/form1.h"
#include "model/numbertext.h"
#include "plot/background.h"
#include "plot/quadratic.h"
#include "plot/surface.h"

#include <array>
#include <functional>

namespace {

constexpr Rgb MaximumColor{230, 0, 0};
constexpr Rgb MinimumColor{0, 180, 0};
constexpr double UnsetValue = 10000;  // the y of a candidate before it is computed

// One place where an extreme may lie.
struct Candidate {
    double x = 0;
    double y = UnsetValue;
    bool computed = false;
};

// The left end, the right end and the vertex, in the order they are tested.
using Candidates = std::array<Candidate, 3>;
constexpr int LeftEnd = 0;
constexpr int RightEnd = 1;
constexpr int Vertex = 2;

struct Domain {
    double x0;
    double x1;
};

Domain readDomain(const Form1& form)
{
    return {readNumber(form.controls.rangeText[0]->Text()),
            readNumber(form.controls.rangeText[1]->Text())};
}

bool domainInForce(const Form1& form) { return form.controls.rangeEnableCheck->Value() != 0; }

Candidate computedAt(const Form1& form, double x) { return {x, quadraticAt(form, x), true}; }

Candidates findCandidates(const Form1& form)
{
    Candidates candidates{};
    if (domainInForce(form)) {
        const Domain domain = readDomain(form);
        candidates[LeftEnd] = computedAt(form, domain.x0);
        candidates[RightEnd] = computedAt(form, domain.x1);
    }
    if (form.coefA != 0)
        candidates[Vertex] = computedAt(form, (-form.coefB / form.coefA) / 2);
    return candidates;
}

// The search over the domain: start at the left end and take a later
// candidate only when it beats the result strictly.
template <typename Beats>
double searchDomain(const Form1& form, double yL, double yR, double yv, double xv, bool hasVertex,
                    Beats beats)
{
    const Domain domain = readDomain(form);
    double result = yL;
    if (beats(yR, result))
        result = yR;
    if (hasVertex && domain.x0 <= xv && xv <= domain.x1 && beats(yv, result))
        result = yv;
    return result;
}

double domainExtreme(const Form1& form, const Candidates& c, bool maximum)
{
    const Candidate& v = c[Vertex];
    return maximum ? findMaximum(form, c[LeftEnd].y, c[RightEnd].y, v.y, v.x, v.computed)
                   : findMinimum(form, c[LeftEnd].y, c[RightEnd].y, v.y, v.x, v.computed);
}

// Circles every computed candidate whose value equals the extreme and
// returns the x of the last of them, or markedX when none matches.
double markMatches(Surface& graph, const Candidates& candidates, double extreme, double markedX,
                   std::int16_t u)
{
    const float radius = markerRadius(u);
    for (const Candidate& candidate : candidates) {
        if (candidate.computed && candidate.y == extreme) {
            graph.Circle(-candidate.x * u, candidate.y * u, radius);
            markedX = candidate.x;
        }
    }
    return markedX;
}

void record(MarkTable& marks, std::int16_t& count, double x, double y)
{
    if (count >= MarkCapacity)
        return;
    ++count;
    marks[count][1] = x;
    marks[count][2] = y;
}

void setMarkerColor(Surface& graph, Rgb color)
{
    graph.setForeColor(color);
    graph.setFillStyle(SurfaceSettings::SolidStyle);
    graph.setFillColor(color);
}

}  // namespace

double findMinimum(const Form1& form, double yL, double yR, double yv, double xv, bool hasVertex)
{
    return searchDomain(form, yL, yR, yv, xv, hasVertex, std::less<double>{});
}

double findMaximum(const Form1& form, double yL, double yR, double yv, double xv, bool hasVertex)
{
    return searchDomain(form, yL, yR, yv, xv, hasVertex, std::greater<double>{});
}

void markExtremes(Form1& form)
{
    const FormControls& controls = form.controls;
    Surface& graph = *controls.Graph;
    const Candidates candidates = findCandidates(form);
    const bool domain = domainInForce(form);
    const double a = form.coefA;

    double maxY = UnsetValue;
    double minY = UnsetValue;
    if (domain) {
        minY = domainExtreme(form, candidates, false);
        maxY = domainExtreme(form, candidates, true);
    } else if (a < 0) {
        maxY = candidates[Vertex].y;
    } else if (a > 0) {
        minY = candidates[Vertex].y;
    } else {
        return;  // a straight line over the whole line has no extreme
    }

    double markedX = 0;
    if (controls.maxMinCheck[0]->Value() != 0 && (domain || !(a > 0))) {
        setMarkerColor(graph, MaximumColor);
        markedX = markMatches(graph, candidates, maxY, markedX, form.gridUnit);
        record(form.maxMarks, form.maxMarkCount, markedX, maxY);
    }
    if (!domain && a < 0)
        return;
    if (controls.maxMinCheck[1]->Value() != 0) {
        setMarkerColor(graph, MinimumColor);
        markedX = markMatches(graph, candidates, minY, markedX, form.gridUnit);
        record(form.minMarks, form.minMarkCount, markedX, minY);
    }
}
