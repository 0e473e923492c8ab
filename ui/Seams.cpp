// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Seams.h"

#include "log/LogLocation.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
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
    // For testing the shipped program from outside, where the problems
    // cannot be read off the screen: KXB36_TEST_SEED=N makes them the same
    // every run. Never set on a pupil's computer.
    bool isNumber = false;
    const uint seed = qEnvironmentVariable("KXB36_TEST_SEED").toUInt(&isNumber);
    if (isNumber)
        seams.randomSeed = seed;
    seams.logFolder = LogLocation::OwnLogFolder();
    seams.settingsFile = LogLocation::ComputerSettingsFile();
    seams.hostName = QSysInfo::machineHostName();
    seams.lockFolder = LogLocation::LockFolder();
    seams.cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    seams.screenPixelsPerInch = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
    };
    return seams;
}
