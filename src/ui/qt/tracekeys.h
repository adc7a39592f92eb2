// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/audiotrace.h"
#include "sound/qt/soundplayer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <vector>

class GraphWidget;
class QAction;
class QKeyEvent;
struct PlotState;

// The audio trace's keys on the plot, handed to the core's AudioTrace, and
// its replies carried out: the sound played, the ring drawn, the text told
// to assistive tools, those a reply gives for later each at its time of
// the play. The keys, while the plot has the focus: H (the listen action,
// also in the plot's context menu) plays the newest curve and, while it
// plays, stops it; Shift+H plays the kept curves, each formula said before
// its sweep; the digits 1 to 9 set the speed; V and Shift+V the volume; ←
// and → move the trace point, with Shift by a tenth; Home and End take it
// to the ends; Page Up and Page Down to the previous and next point of
// interest; Escape stops the sound and takes the ring away. The focus
// leaving the plot stops the sound, but not the plot's own context menu;
// a new plot takes the ring away. A stop or a new play drops the texts
// still to be said.
class TraceKeys : public QObject {
    Q_OBJECT
public:
    TraceKeys(const PlotState& plot, GraphWidget* graph, QAction* listenAction,
              QObject* parent = nullptr);

    // The plot was drawn afresh: the trace starts over.
    void plotted();
    // Plays a sound of the window's own (a step's two tones) at the
    // trace's volume, in place of whatever was playing. An empty score
    // changes nothing.
    void playBeside(const Score& score);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressed(const QKeyEvent& key);
    void listen();
    void carryOut(const AudioTrace::Reply& reply);
    void stop();
    void play(const Score& score, std::vector<AudioTrace::TimedText> later);
    void sayNextLater();
    void tellUnavailable(const QString& sentence);

    const PlotState& plot_;
    GraphWidget* graph_;
    AudioTrace trace_;
    SoundPlayer player_;
    // The texts still to be said during the play, in time order, the
    // clock of the play and the timer of the next text.
    std::vector<AudioTrace::TimedText> later_;
    QElapsedTimer playClock_;
    QTimer laterTimer_;
    QString spokenWithPlay_;  // the words of the key whose play is the latest
};
