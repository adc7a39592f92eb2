// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/adapters.h"

#include "ui/handlers.h"

#include <QKeyEvent>
#include <QSlider>

#include <utility>

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit keyDown(handlers::EnterKey);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

GreyableCheckBox::GreyableCheckBox(QWidget* parent) : GreyableCheckBox(QString(), parent) {}

GreyableCheckBox::GreyableCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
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

LineEditTextBox::LineEditTextBox(QLineEdit* edit) : edit_(edit), utf8_(edit->text().toStdString())
{
    tracking_ = QObject::connect(edit_, &QLineEdit::textChanged,
                                 [this](const QString& text) { utf8_ = text.toStdString(); });
}

LineEditTextBox::~LineEditTextBox() { QObject::disconnect(tracking_); }

void LineEditTextBox::setText(std::string_view text)
{
    edit_->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // setText leaves the cursor at the end, so a box too narrow for a long
    // value would scroll to its tail and hide the sign and leading digits.
    edit_->home(false);
    // The copy is what the edit now holds, which textChanged may not report
    // when the text did not change.
    utf8_ = edit_->text().toStdString();
}

void LineEditTextBox::Refresh() { edit_->repaint(); }

std::int16_t CheckBoxAdapter::Value() const
{
    switch (box_->checkState()) {
    case Qt::Checked:
        return Checked;
    case Qt::PartiallyChecked:
        return Grayed;
    case Qt::Unchecked:
        break;
    }
    return Unchecked;
}

void CheckBoxAdapter::setValue(std::int16_t value)
{
    switch (value) {
    case Unchecked:
        box_->setCheckState(Qt::Unchecked);
        break;
    case Grayed:
        // Turns tristate on; GreyableCheckBox keeps user clicks off the grey.
        box_->setCheckState(Qt::PartiallyChecked);
        break;
    default:
        box_->setCheckState(Qt::Checked);
        break;
    }
}

int SliderAdapter::Value() const { return slider_->value(); }

void WindowProgramEnd::endProgram() { window_->close(); }
