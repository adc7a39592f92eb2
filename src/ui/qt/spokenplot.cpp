// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/spokenplot.h"

#include "plot/plotdescription.h"
#include "ui/qt/graphwidget.h"

namespace {

// Qt raises the accessibility event for a changed description itself.
void describe(QWidget* widget, const QString& text)
{
    if (widget && widget->accessibleDescription() != text)
        widget->setAccessibleDescription(text);
}

QString joined(const std::string& told, const QString& designed)
{
    return QString::fromStdString(told) + QLatin1Char(' ') + designed;
}

}  // namespace

SpokenPlot::SpokenPlot(const PlotRecord& record, GraphWidget* graph,
                       const QList<QWidget*>& controls, QObject* parent)
    : QObject(parent), record_(record), graph_{graph, graph->accessibleDescription()}
{
    for (QWidget* control : controls)
        controls_.append({control, control->accessibleDescription()});
    connect(graph, &GraphWidget::repainted, this, &SpokenPlot::update);
}

void SpokenPlot::update()
{
    describe(graph_.widget, joined(describePlot(record_), graph_.designed));
    const std::string summary = summarizePlot(record_);
    for (const Described& control : controls_)
        describe(control.widget, joined(summary, control.designed));
}
