// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QIODevice;
struct TactilePage;

// The page as a one-page PDF of its size, written to the open device: the
// lines, markers and texts in their gray levels (black the highest, as on
// swell paper), the caption for a sighted reader red, since red does not
// swell. False when the device took the document only in part.
bool writePdfPage(const TactilePage& page, QIODevice& device);
