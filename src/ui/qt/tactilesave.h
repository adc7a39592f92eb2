// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QIODevice;
class QWidget;
struct PlotState;

// The plot's menu entries 「触図を保存…」 and 「拡大印刷用に保存…」: the
// plot as a tactile page (SVG for an embosser or PDF for swell paper, A4,
// B4 or A3 landscape, chosen by the file type) or as a large-print PDF,
// written where the user chooses. The work runs queued after the menu's
// handling, since the file dialog runs an event loop of its own.
class TactileSave : public QObject {
    Q_OBJECT

public:
    TactileSave(const PlotState& plot, QAction* tactileAction, QAction* largePrintAction,
                QWidget* window);

private:
    void saveTactile();
    void saveLargePrint();

    const PlotState& plot_;
    QWidget* window_;
};

// Writes the file at path through QSaveFile, by write on the open file: the
// file appears whole or not at all. The message that says why it could not
// be written, or "" when it was.
QString saveFile(const QString& path, const std::function<bool(QIODevice&)>& write);
