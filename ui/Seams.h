// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/PracticeSettings.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// What the program takes from the world outside it: the clocks, the random
// seed, where the results log lives (the home folder, the system-wide
// settings and the host name), where the account's lock on it lives, the
// screen's pixels per inch, the practice asked for on the command line and
// the cache folder.
// Production uses real() ; tests fix each of them.
struct Seams {
    // Monotonic millisecond counter; elapsed times are unsigned 32-bit differences.
    std::function<std::uint32_t()> tickCount;
    // Today's local date and time.
    std::function<QDateTime()> now;
    // Seed of the problem generator; none means seeded from the clock.
    std::optional<std::uint32_t> randomSeed;
    // Folder that holds the results log when no shared folder is set: the
    // home folder.
    QString logFolder;
    // The system-wide settings file, which may name a shared results folder.
    QString settingsFile;
    // This computer's name: its subfolder in the shared results folder.
    QString hostName;
    // Folder of the lock that lets one copy of the program per account write
    // its records.
    QString lockFolder;
    // Logical pixels per inch along the screen's width.
    std::function<int()> screenPixelsPerInch;
    // Focused or random practice for this run, from the command line;
    // none leaves it to the settings files.
    std::optional<PracticeSettings::Mode> practiceMode;
    // Where focused practice keeps what it read of the facts files: the
    // user's cache folder.
    QString cacheFolder;

    static Seams real();
};
