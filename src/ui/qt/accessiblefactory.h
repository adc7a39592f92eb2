// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

// Installs one of the program's own accessible-interface factories with Qt,
// the first time it is called with that factory; later calls do nothing, so
// each widget can ask for its factory in its constructor. Qt asks the
// factories installed last first, before its own.
void installAccessibleFactory(QAccessible::InterfaceFactory factory);
