// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/designedlook.h"

#include <QApplication>

namespace designedlook {

namespace {

const QString StyleName = QStringLiteral("Fusion");

}  // namespace

// Built here rather than asked of the style, whose palette may follow a dark
// desktop.
QPalette palette()
{
    const QColor window(239, 239, 239);
    const QColor dark = window.darker(150);
    const QColor mid = window.darker(130);
    const QColor shadow = dark.darker(135);
    const QColor disabledText(190, 190, 190);
    const QColor highlight(48, 140, 198);
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);

    QPalette light(Qt::black, window, window.lighter(150), dark, mid, Qt::black, Qt::white);
    light.setBrush(QPalette::Midlight, mid.lighter(110));
    light.setBrush(QPalette::Button, window);
    light.setBrush(QPalette::Shadow, shadow);
    light.setBrush(QPalette::HighlightedText, Qt::white);
    light.setBrush(QPalette::PlaceholderText, placeholder);
    light.setBrush(QPalette::Active, QPalette::Highlight, highlight);
    light.setBrush(QPalette::Inactive, QPalette::Highlight, highlight);
    light.setBrush(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    light.setBrush(QPalette::Disabled, QPalette::Text, disabledText);
    light.setBrush(QPalette::Disabled, QPalette::WindowText, disabledText);
    light.setBrush(QPalette::Disabled, QPalette::ButtonText, disabledText);
    light.setBrush(QPalette::Disabled, QPalette::Base, window);
    light.setBrush(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    light.setBrush(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    return light;
}

void applyToApplication()
{
    QApplication::setStyle(StyleName);
    QApplication::setPalette(palette());
}

}  // namespace designedlook
