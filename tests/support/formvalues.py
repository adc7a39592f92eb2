#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window's form as the tests read it: where the window opens, its size,
every widget's place and the plot's drawing area.

As a module, for the end-to-end tests: Form(path) reads a form (by default
the tree's src/ui/qt/mainwindow.ui).

As a script, for the C++ tests: formvalues.py FORM.ui OUTPUT.h writes
formvalues.h, with, besides the above, every widget's class, parent and
accessible description, every line edit's text, every check box's state and
every slider's value. The header needs no Qt, so the core's fake controls
use it too.
"""
import os
import sys
import xml.etree.ElementTree as ET

FORM = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "ui", "qt",
                    "mainwindow.ui")

CHECK_STATES = {"Qt::Unchecked": "Unchecked", "Qt::Checked": "Checked",
                "Qt::PartiallyChecked": "PartiallyChecked"}


def prop(widget, name):
    for p in widget.findall("property"):
        if p.get("name") == name:
            return p
    return None


def cpp_string(text):
    out = []
    for byte in text.encode("utf-8"):
        if byte < 0x20 or byte >= 0x7F or chr(byte) in '"\\':
            out.append(f"\\x{byte:02x}\"\"")
        else:
            out.append(chr(byte))
    return '"' + "".join(out) + '"'


def children(widget):
    """The widgets placed in widget: at places of their own, or by its layout."""
    return widget.findall("widget") + widget.findall("layout/item/widget")


def widgets(root):
    form = root.find("widget")
    yield form, ""
    stack = [(form, child) for child in children(form)]
    while stack:
        parent, widget = stack.pop(0)
        yield widget, parent.get("name")
        stack.extend((widget, child) for child in children(widget))


def geometry(widget, parent=None):
    """The widget's x, y, width and height in its parent; a widget that the
    parent's layout places fills the parent, whose margins are 0."""
    geometry_prop = prop(widget, "geometry")
    if geometry_prop is None:
        return (0, 0) + geometry(parent)[2:]
    rect = geometry_prop.find("rect")
    return tuple(int(rect.find(k).text) for k in ("x", "y", "width", "height"))


class Form:
    """The places the form gives, in device-independent pixels."""

    def __init__(self, path=FORM):
        self.root = ET.parse(path).getroot()
        self.widgets = {}
        self.parents = {}
        for widget, parent in widgets(self.root):
            self.widgets[widget.get("name")] = widget
            self.parents[widget.get("name")] = parent
        point = prop(self.root.find("widget"), "clientPosition").find("point")
        self.client_position = (int(point.find("x").text), int(point.find("y").text))

    def window_size(self):
        """The window's client area: width, height."""
        return geometry(self.root.find("widget"))[2:]

    def place(self, name):
        """The widget's x, y, width and height in the window."""
        x, y, w, h = self.geometry(name)
        parent = self.parents[name]
        while self.parents.get(parent):
            px, py, _, _ = self.geometry(parent)
            x, y = x + px, y + py
            parent = self.parents[parent]
        return x, y, w, h

    def geometry(self, name):
        """The widget's x, y, width and height in its parent."""
        parent = self.parents[name]
        return geometry(self.widgets[name], self.widgets[parent] if parent else None)

    def drawing_area(self):
        """The plot inside its border: x, y, width, height in the window."""
        x, y, w, h = self.place("plot")
        border = int(prop(self.widgets["plot"], "lineWidth").find("number").text)
        return x + border, y + border, w - 2 * border, h - 2 * border


def main(form_path, header_path):
    form = Form(form_path)
    root = form.root
    client = "{}, {}".format(*form.client_position)
    window = "{}, {}".format(*form.window_size())
    area = "{}, {}, {}, {}".format(*form.drawing_area())
    places, descriptions, texts, checks, sliders = [], [], [], [], []
    for widget, parent in widgets(root):
        name, cls = widget.get("name"), widget.get("class")
        x, y, w, h = form.geometry(name)
        places.append(f'    {{"{name}", "{cls}", "{parent}", {x}, {y}, {w}, {h}}},')
        description = prop(widget, "accessibleDescription")
        if description is not None:
            descriptions.append(f'    {{"{name}", {cpp_string(description.find("string").text or "")}}},')
        if cls.endswith("LineEdit"):
            text = prop(widget, "text")
            texts.append(f'    {{"{name}", {cpp_string(text.find("string").text or "") if text is not None else chr(34) * 2}}},')
        if cls.endswith("CheckBox"):
            state = prop(widget, "checkState")
            value = CHECK_STATES[state.find("enum").text] if state is not None else "Unchecked"
            checks.append(f'    {{"{name}", CheckState::{value}}},')
        if cls.endswith("Slider"):
            numbers = [int(prop(widget, k).find("number").text) for k in ("value", "minimum", "maximum")]
            sliders.append(f'    {{"{name}", {numbers[0]}, {numbers[1]}, {numbers[2]}}},')
    with open(header_path, "w", encoding="utf-8") as out:
        out.write(HEADER.format(client=client, window=window, area=area, places="\n".join(places),
                                descriptions="\n".join(descriptions), texts="\n".join(texts),
                                checks="\n".join(checks), sliders="\n".join(sliders)))


HEADER = """\
// Written by tests/support/formvalues.py from the window's form; do not edit.
#pragma once

#include "model/ports.h"

#include <cstddef>
#include <string_view>

// What the window's form sets: where the window opens, its size, the plot's
// drawing area, every widget's place and accessible description, and the
// start values of its line edits, check boxes and sliders.
namespace formvalues {{

// The top-left corner of the window's client area on the screen.
struct Point {{
    int x;
    int y;
}};
inline constexpr Point ClientPosition{{{client}}};

// The window's client area.
struct Size {{
    int width;
    int height;
}};
inline constexpr Size WindowSize{{{window}}};

// The plot inside its border, in the window.
struct Rect {{
    int x;
    int y;
    int width;
    int height;
}};
inline constexpr Rect DrawingArea{{{area}}};

// A widget's class, parent (empty for the window) and place in its parent,
// in device-independent pixels.
struct Place {{
    std::string_view name;
    std::string_view className;
    std::string_view parent;
    int x;
    int y;
    int width;
    int height;
}};
inline constexpr Place Places[] = {{
{places}
}};

struct Text {{
    std::string_view name;
    std::string_view text;
}};
// The accessible descriptions the form gives.
inline constexpr Text Descriptions[] = {{
{descriptions}
}};
inline constexpr Text Texts[] = {{
{texts}
}};

struct Check {{
    std::string_view name;
    CheckState state;
}};
inline constexpr Check Checks[] = {{
{checks}
}};

struct SliderValue {{
    std::string_view name;
    int value;
    int minimum;
    int maximum;
}};
inline constexpr SliderValue Sliders[] = {{
{sliders}
}};

// The entry of the widget of that name; a name the form does not hold does
// not compile.
template <class Entry, std::size_t N>
consteval const Entry& find(const Entry (&entries)[N], std::string_view name)
{{
    for (const Entry& entry : entries)
        if (entry.name == name)
            return entry;
    throw "no widget of that name in the form";
}}

consteval std::string_view text(std::string_view name) {{ return find(Texts, name).text; }}
consteval CheckState checkState(std::string_view name) {{ return find(Checks, name).state; }}
consteval int sliderValue(std::string_view name) {{ return find(Sliders, name).value; }}

}}  // namespace formvalues
"""

if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
