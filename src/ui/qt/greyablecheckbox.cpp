// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/greyablecheckbox.h"

#include <utility>

GreyableCheckBox::GreyableCheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QAbstractButton::toggled, this, &GreyableCheckBox::tickAfterToggleFromGrey);
}

void GreyableCheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Qt calls this for setChecked() and toggle(), never for a click (which goes
// through nextCheckState) nor for setCheckState. toggle() emits no click of
// its own, so the click is emitted here, once the box has its new state.
void GreyableCheckBox::checkStateSet()
{
    // A greyed box is ticked underneath, so toggle() unticks it, where a
    // click ticks it. The tick is put right when toggle() has finished
    // unticking, which it reports through `toggled` straight after this.
    const bool untickedFromGrey = checkState() == Qt::PartiallyChecked && !isChecked();
    QCheckBox::checkStateSet();
    if (untickedFromGrey)
        tickAfterToggle_ = true;
    else
        emit clicked(isChecked());
}

void GreyableCheckBox::tickAfterToggleFromGrey()
{
    if (!std::exchange(tickAfterToggle_, false))
        return;
    setCheckState(Qt::Checked);
    emit clicked(true);
}
