// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finding a teacher's file in the teacher's folder and reading its text.
// TeacherFolderRules.h says when one is read and when it is passed over.

#include "files/Result.h"
#include "files/TeacherFolderRules.h"

#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QString>

namespace TeacherFiles {

// Where a teacher's file was looked for, and what came of it.
struct Opened {
    // The file, or the teacher's folder where that is at fault; empty where
    // there is neither.
    QString path;
    // Why it is not read, in the user's language; ok where it is open or
    // there is none.
    Result result;

    bool isOpen() const { return !path.isEmpty() && result.ok(); }
};

// Opens name in the teacher's folder of sharedFolder into file.
Opened Open(const QString& sharedFolder, const QString& name, QFile& file);

// The teacher's files found in the shared folder itself, where they are never
// read: each with its owner and why.
QList<Opened> FoundOutside(const QString& sharedFolder);

// The text of a teacher's file: UTF-8, with or without a byte order mark,
// UTF-16 with one (what Notepad saves as "Unicode"), or else Windows-1252,
// as older editors save it.
QString Decode(QByteArrayView bytes);

} // namespace TeacherFiles
