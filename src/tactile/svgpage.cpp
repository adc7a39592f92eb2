// SPDX-License-Identifier: GPL-3.0-or-later
#include "tactile/svgpage.h"

#include "tactile/tactilepage.h"

#include <cstdio>
#include <string_view>

namespace {

// Dashes along a line, in millimetres.
constexpr double DashLength = 4.0;
constexpr double DashGap = 2.5;

// A length with two decimals: a hundredth of a millimetre is below what an
// embosser places.
std::string mm(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string gray(int level)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", level, level, level);
    return text;
}

std::string labelled(std::string_view title, std::string_view description)
{
    return "<title>" + escaped(title) + "</title><desc>" + escaped(description) + "</desc>";
}

std::string pathData(const PageLine& line)
{
    std::string d;
    for (const auto& piece : line.pieces) {
        for (std::size_t i = 0; i < piece.size(); ++i)
            d += (i == 0 ? "M" : "L") + mm(piece[i].x) + " " + mm(piece[i].y);
        if (line.style == LineStyle::Points)
            d += "h0";  // a round cap on nothing: a dot
    }
    return d;
}

std::string strokeStyle(const PageLine& line)
{
    switch (line.style) {
    case LineStyle::Solid: return " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    case LineStyle::Dashed:
        return " stroke-linecap=\"butt\" stroke-dasharray=\"" + mm(DashLength) + " " + mm(DashGap)
               + "\"";
    case LineStyle::Points: return " stroke-linecap=\"round\"";
    }
    return {};
}

std::string lineElement(const PageLine& line)
{
    return "<path fill=\"none\" stroke=\"" + gray(line.height) + "\" stroke-width=\""
           + mm(line.width) + "\"" + strokeStyle(line) + " d=\"" + pathData(line) + "\">"
           + labelled(line.title, line.description) + "</path>\n";
}

std::string markerElement(const PageMarker& marker)
{
    const std::string color = gray(marker.height);
    const bool ring = marker.ringWidth > 0;
    const double radius = ring ? (marker.diameter - marker.ringWidth) / 2 : marker.diameter / 2;
    const std::string paint = ring ? "fill=\"none\" stroke=\"" + color + "\" stroke-width=\""
                                         + mm(marker.ringWidth) + "\""
                                   : "fill=\"" + color + "\"";
    return "<circle cx=\"" + mm(marker.center.x) + "\" cy=\"" + mm(marker.center.y) + "\" r=\""
           + mm(radius) + "\" " + paint + ">" + labelled(marker.title, marker.description)
           + "</circle>\n";
}

std::string_view anchor(PageText::Align align)
{
    switch (align) {
    case PageText::Align::Center: return "middle";
    case PageText::Align::Right: return "end";
    case PageText::Align::Left: break;
    }
    return "start";
}

std::string textElement(const PageText& text)
{
    constexpr double PointInMillimetres = 25.4 / 72;
    return "<text x=\"" + mm(text.anchor.x) + "\" y=\"" + mm(text.anchor.y) + "\" font-size=\""
           + mm(text.points * PointInMillimetres) + "\" font-family=\"sans-serif\" text-anchor=\""
           + std::string(anchor(text.align)) + "\" fill=\"" + gray(text.height) + "\">"
           + labelled(text.title, text.description) + escaped(text.text) + "</text>\n";
}

}  // namespace

std::string svgPage(const TactilePage& page)
{
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
                      + mm(page.width) + "mm\" height=\"" + mm(page.height) + "mm\" viewBox=\"0 0 "
                      + mm(page.width) + " " + mm(page.height) + "\">\n"
                      + labelled(page.title, "x と y が -10 から 10 までの方眼のグラフ") + "\n"
                      + "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\">"
                      + labelled("用紙", "白地、浮き上がらない") + "</rect>\n";
    for (const PageLine& line : page.lines)
        svg += lineElement(line);
    for (const PageMarker& marker : page.markers)
        svg += markerElement(marker);
    for (const PageText& text : page.texts)
        svg += textElement(text);
    return svg + "</svg>\n";
}
