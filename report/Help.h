// SPDX-License-Identifier: GPL-3.0-or-later
// The text kxb36-report --help prints.
#pragma once

#include <QString>

// The whole of --help, in the language installed.
QString HelpText();
