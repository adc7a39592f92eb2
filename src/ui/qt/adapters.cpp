// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/adapters.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>

std::string LineEditTextBox::text() const { return edit_->text().toStdString(); }

void LineEditTextBox::setText(std::string_view text)
{
    edit_->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // setText leaves the cursor at the end, so a box too narrow for a long
    // value would scroll to its tail and hide the sign and leading digits.
    edit_->home(false);
    written_ = true;
}

void LineEditTextBox::showWritten()
{
    if (written_)
        edit_->repaint();
    written_ = false;
}

CheckState CheckBoxAdapter::checkState() const
{
    switch (box_->checkState()) {
    case Qt::Checked:
        return CheckState::Checked;
    case Qt::PartiallyChecked:
        return CheckState::PartiallyChecked;
    case Qt::Unchecked:
        break;
    }
    return CheckState::Unchecked;
}

void CheckBoxAdapter::setCheckState(CheckState state)
{
    switch (state) {
    case CheckState::Unchecked:
        box_->setCheckState(Qt::Unchecked);
        break;
    case CheckState::PartiallyChecked:
        // Turns tristate on; GrayableCheckBox keeps user clicks off the gray.
        box_->setCheckState(Qt::PartiallyChecked);
        break;
    case CheckState::Checked:
        box_->setCheckState(Qt::Checked);
        break;
    }
}

int SliderAdapter::value() const { return slider_->value(); }

void WindowProgramEnd::endProgram() { window_->close(); }
