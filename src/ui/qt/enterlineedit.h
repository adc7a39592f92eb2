// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// A single-line box that reports Return and the keypad's Enter, whatever
// modifiers are held, as one `entered` signal, and takes the key itself.
// Every other key goes to the line edit as usual.
class EnterLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void entered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
