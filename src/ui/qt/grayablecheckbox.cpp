// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/grayablecheckbox.h"

#include <utility>

GrayableCheckBox::GrayableCheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QAbstractButton::toggled, this, &GrayableCheckBox::tickAfterToggleFromGray);
}

void GrayableCheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Qt calls this for setChecked() and toggle(), never for a click (which goes
// through nextCheckState) nor for setCheckState. toggle() emits no click of
// its own, so the click is emitted here, once the box has its new state.
void GrayableCheckBox::checkStateSet()
{
    // A grayed box is ticked underneath, so toggle() unticks it, where a
    // click ticks it. The tick is put right when toggle() has finished
    // unticking, which it reports through `toggled` straight after this.
    const bool untickedFromGray = checkState() == Qt::PartiallyChecked && !isChecked();
    QCheckBox::checkStateSet();
    if (untickedFromGray)
        tickAfterToggle_ = true;
    else
        emit clicked(isChecked());
}

void GrayableCheckBox::tickAfterToggleFromGray()
{
    if (!std::exchange(tickAfterToggle_, false))
        return;
    setCheckState(Qt::Checked);
    emit clicked(true);
}
