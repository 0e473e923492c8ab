// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The version and licence notice that both programs print for --version.
// KXB36_VERSION comes from the project's version in CMakeLists.txt.
inline QString VersionText(const char* program)
{
    return QStringLiteral("%1 %2\n"
                          "Copyright (C) 2004-2026 KXB36 developers\n"
                          "License GPL-3.0-or-later: GNU GPL version 3 or later "
                          "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(QLatin1String(program), QStringLiteral(KXB36_VERSION));
}
