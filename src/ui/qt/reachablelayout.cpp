// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/reachablelayout.h"

#include <QApplication>
#include <QEvent>
#include <QScrollArea>

namespace {

// Room kept between a focused control and the view's edge, for its focus
// frame and the caption beside it.
constexpr int ViewMargin = 8;

}  // namespace

ReachableLayout::ReachableLayout(QScrollArea* area) : QObject(area), area_(area)
{
    area_->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { showFocused(now); });
}

bool ReachableLayout::eventFilter(QObject* watched, QEvent* event)
{
    return watched == area_ && event->type() == QEvent::KeyPress;
}

void ReachableLayout::showFocused(QWidget* now)
{
    if (now && area_->widget() && area_->widget()->isAncestorOf(now))
        area_->ensureWidgetVisible(now, ViewMargin, ViewMargin);
}
