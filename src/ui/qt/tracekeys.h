// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/audiotrace.h"
#include "sound/qt/soundplayer.h"

#include <QObject>

class GraphWidget;
class QAction;
class QKeyEvent;
struct PlotState;

// The audio trace's keys on the plot, handed to the core's AudioTrace, and
// its replies carried out: the sound played, the ring drawn, the text told
// to assistive tools. The keys, while the plot has the focus: H (the
// listen action, also in the plot's context menu) plays the newest curve
// and, while it plays, stops it; Shift+H plays the kept curves; the digits
// 1 to 9 set the speed; ← and → move the trace point, with Shift by a
// tenth; Home and End take it to the ends; Page Up and Page Down to the
// previous and next point of interest; Escape stops the sound and takes the
// ring away. The focus leaving the plot stops the sound; a new plot takes
// the ring away.
class TraceKeys : public QObject {
    Q_OBJECT
public:
    TraceKeys(const PlotState& plot, GraphWidget* graph, QAction* listenAction,
              QObject* parent = nullptr);

    // The plot was drawn afresh: the trace starts over.
    void plotted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressed(const QKeyEvent& key);
    void listen();
    void carryOut(const AudioTrace::Reply& reply);

    const PlotState& plot_;
    GraphWidget* graph_;
    AudioTrace trace_;
    SoundPlayer player_;
};
