// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class GraphWidget;
class PlotRecord;

// The plot told to a screen reader. After every plot, the plot's accessible
// description becomes the core's description of it, so a student who moves
// to the plot hears it whole; at the plot's first visit (the focus starts
// there) the plot's designed description, its keys, follows it.
//
// The controls given here (the boxes and spin buttons that move the curve)
// carry the core's short summary once for each change of it: the focused
// control at once, else the first of them to get the focus afterwards, which
// puts it before its designed description and takes that back when the
// focus returns or the summary changes meanwhile. Descriptions are written
// only when their text changes, and a control takes or gives up the summary
// before the toolkit announces the new focus, so the change is not spoken on
// its own.
class SpokenPlot : public QObject {
    Q_OBJECT
public:
    SpokenPlot(const PlotRecord& record, GraphWidget* graph, const QList<QWidget*>& controls,
               QObject* parent = nullptr);

    // Hands the texts the core builds from the record of what the plot
    // shows over to the widgets.
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Described {
        QPointer<QWidget> widget;
        QString designed;  // the description the form gives it
    };

    const Described* find(const QObject* widget) const;
    void focusArrived(const QObject* widget);
    void describeGraph();
    void carry(const Described& control);
    void giveBack();

    const PlotRecord& record_;
    Described graph_;
    QList<Described> controls_;
    QString told_;                 // the core's description of the plot
    bool leftOnce_ = false;        // the focus has left the plot once
    bool keysTold_ = false;        // and come back: the keys are left out
    QString summary_;              // the summary last handed over
    bool summaryPending_ = false;  // no control has carried it yet
    const Described* carrier_ = nullptr;
};
