// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/PracticeSettings.h"

#include <QStringList>

#include <optional>

// What kxb36 takes on its command line: --lang and --practice, and --help
// and --version, answered on the terminal before any window, so that they
// work over SSH with no display; beside them only Qt's own options
// (-platform, -display...).
namespace CommandLine {

// Prints the help or the version when asked for; then the program ends with
// the status returned. Nothing returned: the program starts.
std::optional<int> AnswerBeforeDisplay(int argc, char* argv[]);

// Called with the arguments the application object left after taking its
// own options: anything else, or a language the program does not speak, is
// a mistake, said on standard error, and the program ends with status 2.
std::optional<int> RefuseUnknown(const QStringList& arguments);

// The language asked for with --lang, or an empty text for the desktop's.
QString Language(const QStringList& arguments);

// The practice asked for with --practice, or none for the settings files'.
std::optional<PracticeSettings::Mode> Practice(const QStringList& arguments);

} // namespace CommandLine
