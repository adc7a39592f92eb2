// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/tracekeys.h"

#include "plot/plotstate.h"
#include "ui/qt/graphwidget.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

namespace {

constexpr int Back = -1;
constexpr int Forward = 1;

bool isEmpty(const Score& score) { return score.tones.empty() && score.cues.empty(); }

}  // namespace

TraceKeys::TraceKeys(const PlotState& plot, GraphWidget* graph, QAction* listenAction,
                     QObject* parent)
    : QObject(parent), plot_(plot), graph_(graph)
{
    graph->installEventFilter(this);
    // Queued: the menu or the key that chose it has finished with its event
    // before a sound output is opened or closed, which may run a nested
    // event loop.
    connect(listenAction, &QAction::triggered, this, &TraceKeys::listen, Qt::QueuedConnection);
}

void TraceKeys::plotted()
{
    trace_.plotted();
    graph_->setRing(std::nullopt);
}

bool TraceKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == graph_) {
        if (event->type() == QEvent::KeyPress && pressed(static_cast<QKeyEvent&>(*event)))
            return true;
        // The plot's own context menu takes the focus for a moment; the
        // sound goes on under it.
        if (event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            player_.stop();
    }
    return QObject::eventFilter(watched, event);
}

// The trace's keys, with no modifier but Shift (and the keypad's, for the
// keys it also has); any other key goes on to the plot.
bool TraceKeys::pressed(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    if (modifiers != Qt::NoModifier && !shift)
        return false;
    const PlotRecord& record = plot_.record;
    const int k = key.key();
    if (k == Qt::Key_H && shift)
        carryOut(trace_.playKept(record));
    else if (k >= Qt::Key_1 && k <= Qt::Key_9 && !shift)
        carryOut(trace_.setSpeed(k - Qt::Key_0));
    else if (k == Qt::Key_Left || k == Qt::Key_Right)
        carryOut(trace_.step(record, k == Qt::Key_Left ? Back : Forward, shift));
    else if ((k == Qt::Key_Home || k == Qt::Key_End) && !shift)
        carryOut(trace_.toEnd(record, k == Qt::Key_Home ? Back : Forward));
    else if ((k == Qt::Key_PageUp || k == Qt::Key_PageDown) && !shift)
        carryOut(trace_.jump(record, k == Qt::Key_PageUp ? Back : Forward));
    else if (k == Qt::Key_Escape && !shift) {
        carryOut(trace_.escape());
        graph_->setRing(std::nullopt);
    } else
        return false;
    return true;
}

// H, or 音で聞く in the menu: plays the newest curve, or stops it while it
// plays.
void TraceKeys::listen()
{
    if (player_.isPlaying())
        player_.stop();
    else
        carryOut(trace_.play(plot_.record));
}

// The ring moves with each trace point a reply gives and stays through the
// replies that give none (a play, a speed); Escape and a new plot take it
// away.
void TraceKeys::carryOut(const AudioTrace::Reply& reply)
{
    if (reply.stop)
        player_.stop();
    if (!isEmpty(reply.score))
        player_.play(reply.score);
    if (reply.ring)
        graph_->setRing(plot_.mapping.toSurface({reply.ring->x, reply.ring->y}));
    graph_->announce(QString::fromStdString(reply.spoken));
}
