// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class GraphWidget;
struct Form1;

// The plot told to a screen reader: after every plot, the plot's accessible
// description becomes the core's description of it followed by the plot's
// designed description, and each control given here, a box or a spin button
// that moves the curve, has the core's short summary of the plot before its
// own designed description. A student on such a control hears where the
// vertex went without moving the focus: a screen reader speaks a changed
// description of the control it is on (after Enter in a box), and its
// "where am I" reads it. A description is written only when its text
// changes, which raises the accessibility event for a changed description.
class SpokenPlot : public QObject {
    Q_OBJECT
public:
    SpokenPlot(const Form1& form, GraphWidget* graph, const QList<QWidget*>& controls,
               QObject* parent = nullptr);

    // Hands the texts the core builds for the state as it stands over to
    // the widgets.
    void update();

private:
    struct Described {
        QPointer<QWidget> widget;
        QString designed;  // the description the form gives it
    };

    const Form1& form_;
    Described graph_;
    QList<Described> controls_;
};
