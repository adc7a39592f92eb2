// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QString>

// The plot to assistive tools: a graphic (an image on the desktop's
// accessibility bus, which screen readers present on focus), described by
// its accessible description, that can also say a short text while it has
// the focus: where the trace point is, what a key did. Its open context
// menu is its child, as the menu names the plot its parent (Qt leaves
// menus out of a widget's children, so the tree held no menu at all).
//
// With Qt 6.8 and later the text goes out as an announcement. Qt 6.4 has no
// announcement, and its change events for a name or a description hand the
// screen reader an object instead of the text (Orca 43 says nothing); what
// Orca 43 does speak at once is a newly focused object, by its name. So there the text
// becomes a child of the plot that takes the focus within it, its name the
// text, a fresh child for each text so that no screen reader takes it for
// one it has already spoken.
class GraphAccessible : public QAccessibleWidget {
public:
    explicit GraphAccessible(QWidget* graph);
    ~GraphAccessible() override;

    // Says the text while the plot has the focus.
    void announce(const QString& text);
    // The plot lost the focus: the spoken child, if any, goes.
    void forget();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

private:
    QList<QAccessibleInterface*> children() const;

    QAccessibleInterface* spoken_ = nullptr;
};
