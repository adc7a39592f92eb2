// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/spokenplot.h"

#include "plot/plotdescription.h"
#include "ui/qt/graphwidget.h"

#include <QApplication>
#include <QEvent>

namespace {

// Qt raises the accessibility event for a changed description itself.
void describe(QWidget* widget, const QString& text)
{
    if (widget && widget->accessibleDescription() != text)
        widget->setAccessibleDescription(text);
}

QString joined(const QString& told, const QString& designed)
{
    return told + QLatin1Char(' ') + designed;
}

}  // namespace

SpokenPlot::SpokenPlot(const PlotRecord& record, GraphWidget* graph,
                       const QList<QWidget*>& controls, QObject* parent)
    : QObject(parent), record_(record), graph_{graph, graph->accessibleDescription()}
{
    for (QWidget* control : controls) {
        controls_.append({control, control->accessibleDescription()});
        control->installEventFilter(this);
    }
}

void SpokenPlot::update()
{
    describe(graph_.widget, joined(QString::fromStdString(describePlot(record_)), graph_.designed));
    const QString summary = QString::fromStdString(summarizePlot(record_));
    if (summary == summary_)
        return;
    summary_ = summary;
    const Described* focused = find(QApplication::focusWidget());
    if (carrier_ != focused)
        giveBack();
    summaryPending_ = !focused;
    if (focused)
        carry(*focused);
}

// Focus-in reaches the filter before the toolkit tells assistive tools of
// the new focus.
bool SpokenPlot::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        focusArrived(watched);
    return QObject::eventFilter(watched, event);
}

const SpokenPlot::Described* SpokenPlot::find(const QObject* widget) const
{
    for (const Described& control : controls_)
        if (widget && control.widget == widget)
            return &control;
    return nullptr;
}

void SpokenPlot::focusArrived(const QObject* widget)
{
    const Described* control = find(widget);
    if (!control)
        return;
    if (summaryPending_) {
        summaryPending_ = false;
        carry(*control);
    } else if (control == carrier_) {
        giveBack();
    }
}

void SpokenPlot::carry(const Described& control)
{
    describe(control.widget, joined(summary_, control.designed));
    carrier_ = &control;
}

void SpokenPlot::giveBack()
{
    if (carrier_)
        describe(carrier_->widget, carrier_->designed);
    carrier_ = nullptr;
}
