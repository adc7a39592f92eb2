// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/appicon.h"

#include <QDir>
#include <QString>

// The build renders the icon's SVG to one PNG per size and embeds those of
// the window's sizes under one resource folder. QIcon hands out the bitmap
// made for the size asked for, in device pixels on a high-DPI screen.
QIcon appIcon()
{
    const QDir folder(QStringLiteral(":" QG_ICON_RESOURCE_PREFIX));
    QIcon icon;
    for (const QString& name : folder.entryList(QDir::Files))
        icon.addFile(folder.filePath(name));
    return icon;
}
