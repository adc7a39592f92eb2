// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/graphaccessible.h"

#include "ui/qt/graphwidget.h"

#include <QAccessible>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// A text the plot says, inside the plot, over the whole of it, focused
// while the plot is. Its role is a filler's, whose role name Orca does not
// speak: Orca 43 says just "x = 2, y = 4" (as a static text it would add
// "label" to every step).
class SpokenText : public QAccessibleInterface {
public:
    SpokenText(QWidget* graph, const QString& text) : graph_(graph), text_(text) {}

    bool isValid() const override { return graph_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return graph_ ? graph_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(graph_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return graph_ ? QRect(graph_->mapToGlobal(QPoint(0, 0)), graph_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Whitespace; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.focused = graph_ && graph_->hasFocus();
        s.readOnly = true;
        return s;
    }

private:
    QPointer<QWidget> graph_;
    QString text_;
};
#endif

}  // namespace

GraphAccessible::GraphAccessible(QWidget* graph) : QAccessibleWidget(graph, QAccessible::Graphic) {}

GraphAccessible::~GraphAccessible() { forget(); }

void GraphAccessible::announce(const QString& text)
{
    if (text.isEmpty() || !widget()->hasFocus())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(widget(), text);
    QAccessible::updateAccessibility(&event);
#else
    QAccessibleInterface* before = spoken_;
    spoken_ = new SpokenText(widget(), text);
    QAccessible::registerAccessibleInterface(spoken_);
    QAccessibleEvent event(spoken_, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
    if (before)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
#endif
}

void GraphAccessible::forget()
{
    if (!spoken_)
        return;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(spoken_));
    spoken_ = nullptr;
}

// The open context menu, whose parent is the plot, comes first among the
// children, then the spoken text.
QList<QAccessibleInterface*> GraphAccessible::children() const
{
    QList<QAccessibleInterface*> list;
    if (QMenu* menu = static_cast<GraphWidget*>(widget())->openMenu())
        list << QAccessible::queryAccessibleInterface(menu);
    if (spoken_)
        list << spoken_;
    return list;
}

int GraphAccessible::childCount() const { return int(children().size()); }

QAccessibleInterface* GraphAccessible::child(int index) const
{
    return children().value(index);
}

int GraphAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child ? int(children().indexOf(const_cast<QAccessibleInterface*>(child))) : -1;
}

QAccessibleInterface* GraphAccessible::focusChild() const
{
    return spoken_ && widget()->hasFocus() ? spoken_ : nullptr;
}
