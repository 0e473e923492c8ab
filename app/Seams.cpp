// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Seams.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

Seams Seams::real()
{
    Seams seams;
    seams.tickCount = [] {
        // The timer starts on the first call of tickCount, so ticks count from then. The 32-bit
        // millisecond count wraps after about 49.7 days.
        static QElapsedTimer sinceStart = [] {
            QElapsedTimer timer;
            timer.start();
            return timer;
        }();
        return static_cast<std::uint32_t>(sinceStart.elapsed());
    };
    seams.now = [] { return QDateTime::currentDateTime(); };
    // Results go to the home folder of the user running the program.
    seams.logFolder = QDir::homePath();
    seams.screenPixelsPerInch = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Falls back to 96 when there is no primary screen.
        return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
    };
    return seams;
}
