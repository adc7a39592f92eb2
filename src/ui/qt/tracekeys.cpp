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
constexpr int Louder = 1;
constexpr int Softer = -1;

bool isEmpty(const Score& score) { return score.tones.empty() && score.cues.empty(); }

}  // namespace

TraceKeys::TraceKeys(const PlotState& plot, GraphWidget* graph, QAction* listenAction,
                     QObject* parent)
    : QObject(parent), plot_(plot), graph_(graph)
{
    graph->installEventFilter(this);
    laterTimer_.setSingleShot(true);
    connect(&player_, &SoundPlayer::unavailable, this, &TraceKeys::tellUnavailable);
    connect(&laterTimer_, &QTimer::timeout, this, &TraceKeys::sayNextLater);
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

void TraceKeys::playBeside(const Score& score)
{
    if (!isEmpty(score)) {
        play(trace_.atVolume(score), {});
        spokenWithPlay_.clear();
    }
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
            stop();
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
    else if (k == Qt::Key_V)
        carryOut(trace_.changeVolume(shift ? Softer : Louder));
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
        stop();
    else
        carryOut(trace_.play(plot_.record));
}

// The ring moves with each trace point a reply gives and stays through the
// replies that give none (a play, a speed); Escape and a new plot take it
// away.
void TraceKeys::carryOut(const AudioTrace::Reply& reply)
{
    if (reply.stop)
        stop();
    if (reply.ring)
        graph_->setRing(plot_.mapping.toSurface({reply.ring->x, reply.ring->y}));
    const QString spoken = QString::fromStdString(reply.spoken);
    graph_->announce(spoken);
    // After the reply's own text, so that a text due at the start of the
    // play follows it.
    if (!isEmpty(reply.score)) {
        play(reply.score, reply.later);
        spokenWithPlay_ = spoken;
    }
}

// The player finds out that nothing can sound only once the play has begun
// to open its output, after the key's own words were said; a screen reader
// would cut those words short for the sentence, so they come again before
// it ("x = 0, y = 0 音を出せません。…").
void TraceKeys::tellUnavailable(const QString& sentence)
{
    graph_->announce(spokenWithPlay_.isEmpty() ? sentence
                                               : spokenWithPlay_ + QLatin1Char(' ') + sentence);
    spokenWithPlay_.clear();
}

void TraceKeys::stop()
{
    player_.stop();
    laterTimer_.stop();
    later_.clear();
}

void TraceKeys::play(const Score& score, std::vector<AudioTrace::TimedText> later)
{
    stop();
    player_.play(score);
    later_ = std::move(later);
    playClock_.start();
    sayNextLater();
}

// Says each text whose time has come and sets the timer for the next one.
void TraceKeys::sayNextLater()
{
    while (!later_.empty()) {
        const qint64 due = qint64(later_.front().seconds * 1000) - playClock_.elapsed();
        if (due > 0) {
            laterTimer_.start(int(due));
            return;
        }
        graph_->announce(QString::fromStdString(later_.front().spoken));
        later_.erase(later_.begin());
    }
}
