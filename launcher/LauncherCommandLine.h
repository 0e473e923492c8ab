// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>

// What kxb36-progress takes on its command line: --help and --version,
// answered on the terminal before any window, and Qt's own options
// (-display...); anything else is a mistake, since the menu entry starts it
// with none.
namespace LauncherCommandLine {

// Prints the help or the version when asked for; then the program ends with
// the status returned. Nothing returned: the program starts.
std::optional<int> AnswerBeforeDisplay(int argc, char* argv[]);

// Called with the arguments the application object left after taking its
// own options: anything else is said on standard error, and the program ends
// with status 2.
std::optional<int> RefuseUnknown(const QStringList& arguments);

} // namespace LauncherCommandLine
