// SPDX-License-Identifier: GPL-3.0-or-later
// What the end of the session does on every system, once the program is
// told of it: SessionEndPosix.cpp and SessionEndWindows.cpp say how.
#include "app/SessionEnd.h"

#include "ui/MainWindow.h"

#include <QCoreApplication>

#include <cstdio>

void SessionEnd::closeLog()
{
    // Nobody is left to read a message box; every record is on disk already.
    if (const Result closed = mainWindow_.endSession(); !closed.ok())
        std::fprintf(stderr, "kxb36: closing the results log: %s.\n", qPrintable(closed.error()));
    // Qt on Windows follows aboutToQuit with quit(), which the score windows
    // and the pupil dialog refuse, as they refuse every close request: the
    // program leaves its event loops itself, a time message's too.
    QCoreApplication::exit(0);
}
