// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A point on the page in millimetres from its top left corner, y downward.
struct PagePoint {
    double x = 0;
    double y = 0;
};

// How a line is drawn: solid, in dashes, or as round dots, one at each point
// of its pieces (a dotted line is laid out as its dots).
enum class LineStyle { Solid, Dashed, Points };

// A line of several pieces (a piece is a polyline), or a set of dots.
// height is how high an embosser raises it, as a gray level: 0 (black) is
// the highest, 255 (white) not raised at all.
struct PageLine {
    std::vector<std::vector<PagePoint>> pieces;
    double width = 0;  // the stroke, or the dots' diameter
    LineStyle style = LineStyle::Solid;
    int height = 0;
    std::string title;
    std::string description;
};

// A marker: a solid disc, or a ring whose stroke is ringWidth.
struct PageMarker {
    PagePoint center;
    double diameter = 0;
    double ringWidth = 0;  // 0: a solid disc
    int height = 0;
    std::string title;
    std::string description;
};

// A print text: its baseline's anchor point (the left end, the middle or the
// right end by align) and its size in points.
struct PageText {
    enum class Align { Left, Center, Right };
    PagePoint anchor;
    Align align = Align::Left;
    double points = 0;
    std::string text;
    // A caption for a sighted reader on a tactile page: red on swell paper,
    // where red does not swell.
    bool caption = false;
    int height = 0;
    std::string title;
    std::string description;
};

// One page, drawn in the order lines, markers, texts.
struct TactilePage {
    double width = 0;  // millimetres
    double height = 0;
    std::string title;
    // The grid: the graph's point (-10, 10) at (gridLeft, gridTop), one graph
    // unit gridUnit millimetres.
    double gridLeft = 0;
    double gridTop = 0;
    double gridUnit = 0;
    std::vector<PageLine> lines;
    std::vector<PageMarker> markers;
    std::vector<PageText> texts;
};
