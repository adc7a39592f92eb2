// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/lineedit.h"

#include <QKeyEvent>

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit entered();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
