// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/enterlineedit.h"

#include <QKeyEvent>

void EnterLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit entered();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
