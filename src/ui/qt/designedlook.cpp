// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/designedlook.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace designedlook {

namespace {

const QString StyleName = QStringLiteral("Fusion");

}  // namespace

QPalette palette()
{
    static const QPalette standard = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(StyleName));
        return fusion->standardPalette();
    }();
    return standard;
}

void applyToApplication()
{
    QApplication::setStyle(StyleName);
    QApplication::setPalette(palette());
}

}  // namespace designedlook
