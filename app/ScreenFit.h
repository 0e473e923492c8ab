// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QSize>

#include <optional>

// A classroom screen at 150 % or 200 % can be too small for the windows as
// designed. The whole program is then drawn smaller, by Qt's own scaling,
// fonts and layout alike, so that every window keeps its proportions and
// fits the screen's available area.
namespace ScreenFit {

// How much smaller than the desktop's scale the program must be drawn for
// the area it needs to fit into the area available; 1 where it fits.
double Factor(const QSize& available, const QSize& needed);

// Makes the application object; when the windows would not fit the primary
// screen, makes it again with the scale that lets them fit (Qt takes its
// scale once, as the application object is made). argv is kept whole for the
// second one, since the first takes Qt's own options out of it.
void MakeApplication(std::optional<QApplication>& application, int& argc, char** argv);

} // namespace ScreenFit
