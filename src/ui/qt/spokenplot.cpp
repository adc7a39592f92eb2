// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/spokenplot.h"

#include "plot/plotdescription.h"
#include "ui/qt/graphwidget.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>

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
    graph->installEventFilter(this);
}

void SpokenPlot::update()
{
    told_ = QString::fromStdString(describePlot(record_));
    describeGraph();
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

// The plot's keys are told with its description at its first visit, not
// again at every one: once is enough to learn them. The description loses
// them as the focus comes back, before the toolkit tells of the focus.
void SpokenPlot::describeGraph()
{
    describe(graph_.widget, keysTold_ ? told_ : joined(told_, graph_.designed));
}

// Focus-in reaches the filter before the toolkit tells assistive tools of
// the new focus. The plot's own menu takes the focus for a moment only.
bool SpokenPlot::eventFilter(QObject* watched, QEvent* event)
{
    const bool fromMenu = (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
                          && static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
    if (watched == graph_.widget && !fromMenu) {
        if (event->type() == QEvent::FocusOut)
            leftOnce_ = true;
        else if (event->type() == QEvent::FocusIn && leftOnce_ && !keysTold_) {
            keysTold_ = true;
            describeGraph();
        }
    }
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
