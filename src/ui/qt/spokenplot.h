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
// description becomes the core's description of it followed by the plot's
// designed description: a student who moves to the plot hears it whole.
//
// The controls given here, the boxes and spin buttons that move the curve,
// carry the core's short summary of the plot once for each change of it, so
// that Tabbing through them does not repeat it at every stop. When the
// summary changes, the control that has the focus (the one that made the
// change) puts it before its designed description at once, where a screen
// reader's "where am I" reads it; with the focus elsewhere, the first of the
// controls to get the focus afterwards carries it, and a screen reader
// speaks it there with the control's name and value. The carrier takes its
// designed description back when the focus comes to it again, or when the
// summary changes while the focus is elsewhere.
//
// A description is written only when its text changes, which raises the
// accessibility event for a changed description. A control takes the summary
// or gives it up as the focus arrives, before the toolkit tells assistive
// tools of the new focus, so the change is not spoken on its own (a screen
// reader speaks only the focused object's changed description).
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
    void carry(const Described& control);
    void giveBack();

    const PlotRecord& record_;
    Described graph_;
    QList<Described> controls_;
    QString summary_;              // the summary last handed over
    bool summaryPending_ = false;  // no control has carried it yet
    const Described* carrier_ = nullptr;
};
