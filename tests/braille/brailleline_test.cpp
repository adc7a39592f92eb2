// SPDX-License-Identifier: GPL-3.0-or-later
#include "braille/brailleline.h"

#include <gtest/gtest.h>
