// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

enum class Cue;

// What each cue sounds like, every one above the tone's 220..880 Hz and told
// apart from the others by its rhythm or its timbre, not by its pitch alone:
//   an x-axis crossing    one bright pluck;
//   a touching double root two of those plucks, quickly;
//   the y-intercept       a rising whistle;
//   the vertex            two hollow notes, the second lower;
//   a domain end          a buzz;
//   the maximum           a high bell struck once;
//   the minimum           a lower bell struck twice;
//   the grid's ticks      a faint tick at each integer x, a stronger knock
//                         at x = 0.

// Adds the cue's sound to interleaved stereo samples (L R, 1 = full scale)
// at sampleRate, starting `time` seconds in and panned at equal power
// (-1 left .. 1 right); whatever falls past the buffer's end is left out.
void addCueSound(Cue cue, double time, double pan, int sampleRate, std::vector<double>& buffer);

// How long the cue sounds, its ring included.
double cueSeconds(Cue cue);

// From the cue's first onset to its last: 0 for a cue of one note. A cue
// that follows it waits at least this long, so that the two rhythms are
// not heard as one.
double cueRhythmSeconds(Cue cue);
