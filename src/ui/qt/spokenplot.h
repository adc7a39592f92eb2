// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class GraphWidget;
class PlotRecord;

// The plot told to a screen reader: after every plot, the plot's accessible
// description becomes the core's description of it followed by the plot's
// designed description, and each control given here, a box or a spin button
// that moves the curve, has the core's short summary of the plot before its
// own designed description. A student on such a control hears where the
// vertex went without moving the focus, on demand: a screen reader's
// "where am I" reads the control's description (Orca 43 does not speak a
// changed description of Qt 6.4 by itself, and newer Orcas skip one that
// hardly differs from the last), so holding an arrow down speaks only the
// new values. A description is written only when its text changes, which
// raises the accessibility event for a changed description.
class SpokenPlot : public QObject {
    Q_OBJECT
public:
    SpokenPlot(const PlotRecord& record, GraphWidget* graph, const QList<QWidget*>& controls,
               QObject* parent = nullptr);

    // Hands the texts the core builds from the record of what the plot
    // shows over to the widgets.
    void update();

private:
    struct Described {
        QPointer<QWidget> widget;
        QString designed;  // the description the form gives it
    };

    const PlotRecord& record_;
    Described graph_;
    QList<Described> controls_;
};
