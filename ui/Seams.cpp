// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Seams.h"

#include "records/LogLocation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

Seams Seams::real()
{
    Seams seams;
    seams.tickCount = [] {
        static QElapsedTimer sinceStart = [] {
            QElapsedTimer timer;
            timer.start();
            return timer;
        }();
        return static_cast<std::uint32_t>(sinceStart.elapsed());
    };
    seams.now = [] { return QDateTime::currentDateTime(); };
    seams.logFolder = QDir::homePath();
    seams.settingsFile = QLatin1String(LogLocation::SystemSettingsFile);
    seams.hostName = QSysInfo::machineHostName();
    seams.screenPixelsPerInch = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
    };
    return seams;
}
