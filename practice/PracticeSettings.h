// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/Operation.h"
#include "files/SettingsFile.h"
#include "files/TeacherFiles.h"
#include "practice/FactHistory.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// How a pupil's batches are chosen: at random, as always (the default), or
// focused on the pupil's own slow facts. A teacher's choice, read in one
// place from three sources, each winning over the one before:
//   - the computer's settings file (/etc/xdg/kxb36/kxb36.conf, or kxb36.ini
//     beside kxb36.exe), which an administrator writes;
//   - kxb36-practice.ini in the teacher's folder of the shared results
//     folder (TeacherFiles.h), which a teacher who is no administrator
//     writes, read anew at each Done;
//   - kxb36 --practice focused|random, for one run.
// Both files take, in [General], Practice=random|focused and Threshold=
// seconds (an answer within it is quick; 3 unless set), taken to the
// millisecond, from 0.001 to 15 (the hint timer's wait). The teacher's file
// may also give a group a focus, in a section of its own:
//   [Group 4A]
//   Multiplication=7       ; targets only among the facts with a 7
//   Addition=6-9           ; ... with a 6, 7, 8 or 9: the 6 to 9 tables
// Reviews of fluent facts stay mixed.
struct PracticeSettings {
    enum class Mode { Random, Focused };

    Mode mode = Mode::Random;
    int thresholdMilliseconds = Fluency::DefaultThresholdMilliseconds;
    // Per operation (addition, multiplication): bit d set takes targets only
    // from the facts with an operand d; 0, every fact.
    std::array<std::uint16_t, 2> focus {};

    std::uint16_t focusOf(Operation operation) const { return focus[static_cast<int>(operation)]; }

    // The teacher's file, named in the teacher's folder.
    static constexpr auto& FolderFileName = TeacherFiles::PracticeSettingsName;

    // The settings for a pupil of group. systemFile may be missing, and
    // sharedFolder empty (no shared folder) or without the teacher's file;
    // a teacher's file that may not be read is passed over, and so is a
    // value that does not read, leaving the one before.
    static PracticeSettings read(const QString& systemFile, const QString& sharedFolder,
        std::optional<Mode> commandLine, const QString& group);
    // The same, from the computer's settings file already read.
    static PracticeSettings read(const SettingsFile& system, const QString& sharedFolder,
        std::optional<Mode> commandLine, const QString& group);
    // The same, from both files already read.
    static PracticeSettings read(const SettingsFile& system, const SettingsFile& teachers,
        std::optional<Mode> commandLine, const QString& group);

    // "random" or "focused", without regard to case; nothing for any other.
    static std::optional<Mode> modeNamed(const QString& name);
    // "7", "6-9", "2, 5, 7-9": the operands, as bits; nothing when it does
    // not read.
    static std::optional<std::uint16_t> focusNamed(const QString& text);
};
