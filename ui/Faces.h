// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The face the windows' texts are designed in. On Windows that is the
// TrueType face Windows itself puts in place of the 8-point bitmap "MS Sans
// Serif" ("Microsoft Sans Serif", of the same widths), since Qt cannot draw
// every letter of a bitmap face; Tahoma where it is missing (as under Wine).
// Elsewhere "MS Sans Serif", which Program sets to a face of its widths.
QString DialogFace();
