// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recordingsurface.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ostream>
#include <vector>

// Queries over what a RecordingSurface recorded, and printers so that
// failed assertions show the operations.

using Op = RecordingSurface::Op;
using OpKind = RecordingSurface::Kind;
using Ops = std::vector<Op>;

inline std::ostream& operator<<(std::ostream& out, Rgb c)
{
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

inline std::ostream& operator<<(std::ostream& out, OpKind kind)
{
    switch (kind) {
    case OpKind::Clear:
        return out << "Clear";
    case OpKind::Repaint:
        return out << "Repaint";
    case OpKind::Line:
        return out << "Line";
    case OpKind::Box:
        return out << "Box";
    case OpKind::Circle:
        return out << "Circle";
    }
    return out << "?";
}

inline std::ostream& operator<<(std::ostream& out, const SurfaceSettings& s)
{
    return out << "pen " << s.penColor << (s.penStyle == PenStyle::Dotted ? " dotted" : " solid")
               << " width " << s.penWidth << (s.filled ? " filled " : " unfilled ") << s.fillColor;
}

inline std::ostream& operator<<(std::ostream& out, const Op& op)
{
    out << op.kind;
    if (op.kind == OpKind::Circle)
        out << " at (" << op.x1 << ", " << op.y1 << ") r " << op.x2;
    else if (op.kind == OpKind::Line || op.kind == OpKind::Box)
        out << " (" << op.x1 << ", " << op.y1 << ")-(" << op.x2 << ", " << op.y2 << ")";
    return out << " [" << op.settings << "]";
}

// Same kind, coordinates and settings in force.
inline bool operator==(const Op& a, const Op& b)
{
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2
           && a.settings == b.settings;
}

// Whether two operations leave the same marks on the picture. A segment is
// not filled, so the fill settings in force play no part in it.
inline bool samePicture(const Op& a, const Op& b)
{
    if (a.kind != OpKind::Line)
        return a == b;
    const SurfaceSettings& s = a.settings;
    const SurfaceSettings& t = b.settings;
    return b.kind == OpKind::Line && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2
           && s.penColor == t.penColor && s.penStyle == t.penStyle && s.penWidth == t.penWidth;
}

inline bool samePicture(const Ops& a, const Ops& b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(),
                         [](const Op& x, const Op& y) { return samePicture(x, y); });
}

// The operations from index first on.
inline Ops opsFrom(const Ops& ops, std::size_t first)
{
    return Ops(ops.begin() + static_cast<std::ptrdiff_t>(std::min(first, ops.size())), ops.end());
}

// The operations after the last clear, or all of them when there is none.
inline Ops afterLastClear(const Ops& ops)
{
    const auto last = std::find_if(ops.rbegin(), ops.rend(),
                                   [](const Op& op) { return op.kind == OpKind::Clear; });
    return Ops(last.base(), ops.end());
}

inline Ops ofKind(const Ops& ops, OpKind kind)
{
    Ops found;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(found),
                 [kind](const Op& op) { return op.kind == kind; });
    return found;
}

inline std::size_t countOf(const Ops& ops, OpKind kind)
{
    return static_cast<std::size_t>(
        std::count_if(ops.begin(), ops.end(), [kind](const Op& op) { return op.kind == kind; }));
}

// The segments drawn with the given pen width (the curve is drawn at 2, the
// frame at 1).
inline Ops linesOfWidth(const Ops& ops, int width)
{
    Ops found;
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(found), [width](const Op& op) {
        return op.kind == OpKind::Line && op.settings.penWidth == width;
    });
    return found;
}
