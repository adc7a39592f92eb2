// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// Keeps every sample of interleaved stereo (L R) within ±ceiling: where a
// peak would pass it, both channels are turned down together, the gain
// gliding down over a few milliseconds before the peak, held a while, and
// gliding back, so that no sample is clipped and the gain never jumps.
// Samples that stay within the ceiling with room to spare are left as they
// are. A sampleRate <= 0 leaves the samples unchanged.
void limitPeaks(std::vector<double>& interleaved, int sampleRate, double ceiling);
