// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/domain.h"

#include "model/numbertext.h"
#include "model/windowstate.h"

Domain readDomain(const Controls& controls)
{
    return {readNumber(controls.domainEndBoxes[0]->text()),
            readNumber(controls.domainEndBoxes[1]->text()),
            controls.domainInForceCheck->isChecked()};
}
