// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/extremes.h"
#include "model/windowstate.h"
#include "plot/kepttext.h"

#include <array>
#include <cstddef>

// A text as a plot read it from a box: the text, the number readNumber gives
// for it, and whether it begins with a number at all (readNumber gives 0 for
// a word or an empty box).
struct ReadText {
    KeptText text;
    double value = 0;
    bool holdsNumber = false;
};

// What is needed to tell one curve as the plot drew it: the coefficients in
// force and the texts they came from, the domain as read, which show boxes
// were ticked, the extremes the markers were given, and whether any piece of
// the curve was drawn inside the grid.
struct DrawnCurve {
    bool generalRowIsSource = false;
    double a = 0, b = 0, c = 0, p = 0, q = 0;
    // The source row's three texts: a, b, c or a, p, q.
    std::array<ReadText, 3> source;
    std::array<ReadText, 2> domainEnds;
    bool domainInForce = false;
    std::array<bool, 2> extremeShown{};  // by ExtremeBox::Maximum, ExtremeBox::Minimum
    Extremes extremes;
    bool drawnOnGrid = false;

    // A marker was drawn for this extreme: its box ticked and a place found
    // that is not at an infinite domain end, where no marker can be seen.
    bool marked(ExtremeBox box) const;
};

// What the plot shows since the last fresh background: that background's
// band and kept trail points, and the curves drawn over it, the newest
// first. The newest Told curves are kept whole, a function drawn again
// taking the place of its earlier self; the functions that left a piece on
// the grid are counted, each once, up to FunctionCapacity of them. Everything is stored in
// place, so recording never allocates.
class PlotRecord {
public:
    static constexpr int Told = 4;
    static constexpr int FunctionCapacity = 1000;

    // What drawBackground drew: the band with its ends, and how many kept
    // points of each trail. The curves are forgotten.
    struct Background {
        bool drawn = false;
        bool band = false;
        std::array<ReadText, 2> bandEnds;
        std::array<std::size_t, 2> keptPoints{};  // by ExtremeBox
    };

    void startBackground(const WindowState& state, std::size_t keptMaximum,
                         std::size_t keptMinimum);
    // A curve plotCurve has just drawn, its extremes found as its markers.
    void addCurve(const WindowState& state, const Extremes& extremes, bool drawnOnGrid);

    const Background& background() const { return background_; }
    // The curves kept whole, newest first: index 0 is the newest.
    int curvesKept() const { return kept_; }
    const DrawnCurve& curve(int newestFirst) const;
    // Different functions on the plot, and whether there were more than
    // FunctionCapacity of them, so that the count is a lower bound.
    int functions() const { return functions_; }
    bool functionsOverflowed() const { return overflowed_; }
    // Whether any curve on the plot had a marker of that extreme drawn.
    bool anyMarked(ExtremeBox box) const { return marked_[index(box)]; }

private:
    struct Function {
        double a, b, c;
    };
    bool knownFunction(double a, double b, double c) const;
    void forgetKept(double a, double b, double c);

    Background background_;
    std::array<DrawnCurve, Told> curves_{};  // newest at index 0
    int kept_ = 0;
    std::array<Function, FunctionCapacity> seen_{};
    int functions_ = 0;
    bool overflowed_ = false;
    std::array<bool, 2> marked_{};
};
