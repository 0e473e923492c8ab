// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/Result.h"
#include "practice/PracticeSettings.h"
#include "pupils/ClassList.h"
#include "report/LogFiles.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace Report {

// What the report reads: the logs and facts files, the teacher's files where
// the report takes them, and what could not be read, and why.
struct Input {
    QStringList logs;
    std::vector<Unread> unread;
    PracticeSettings practice;
    QList<ClassList::Entry> classList;
};

// The teacher's files the report takes: the practice settings for the page,
// the sheets and the grids, the class list (the one given, or else the
// teacher's folder's) for the page.
struct InputWanted {
    bool practice = false;
    bool classList = false;
    QString classListFile;
};

// The logs and facts files named and those in the folders named (FindLogs),
// and the teacher's files wanted. A file or folder that cannot be read goes
// to unread, and the rest are reported, whether it was named or found in a
// folder: a teacher's account may not read every pupil's home folder. So
// does a teacher's file that is not read.
Result FindInput(const QStringList& named, const InputWanted& wanted, Input& input);

} // namespace Report
