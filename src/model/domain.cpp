// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/domain.h"

#include "model/form1.h"
#include "model/numbertext.h"

Domain readDomain(const FormControls& controls)
{
    return {readNumber(controls.rangeText[0]->Text()), readNumber(controls.rangeText[1]->Text()),
            controls.rangeEnableCheck->Value() != 0};
}
