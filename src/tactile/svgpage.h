// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

struct TactilePage;

// The page as an SVG document in millimetres, every element with a <title>
// and a <desc>, each element's height as its gray level (black the highest),
// which embossers that read an SVG's gray levels raise as dot heights.
std::string svgPage(const TactilePage& page);
