// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The class list: the pupils a teacher expects, one a line, in a plain text
// file the teacher types or saves from a spreadsheet. The pupil dialog offers
// its names as a pupil types, so that a pupil is typed the same way every
// time; the progress report lists those on it who have never practised.
//
//   # Room 4, autumn term
//   Surname, First name, Group
//   Khan, Aisha, 4A
//   O'Brien; Sean; 4B
//   "García, Jr"<TAB>Lucía<TAB>4B
//
// A line is surname, first name and group, in that order, separated by tabs,
// semicolons or commas: by a tab where the line has one outside quotes, else
// by a semicolon where it has one, else by commas. A field may be in double
// quotes ("" for a quote inside), as spreadsheets save one that holds the
// separator. The group may be left out; further fields (a spreadsheet's other
// columns) are ignored. Blanks around a field and repeated inside it are
// dropped. Blank lines and lines starting with "#" are skipped, and so is a
// first line of column names (Surname, First name ..., or the same in German,
// French, Spanish or Dutch). The file is read as UTF-8, with or without a byte
// order mark, or as UTF-16 with one (a spreadsheet's "Unicode text"); a file
// that is not valid UTF-8 is read as Windows-1252, as the results log is.

#include "files/Result.h"
#include "files/TeacherFiles.h"

#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace ClassList {

// Its names in the teacher's folder of the shared results folder
// (TeacherFiles.h): the first, or where there is none the second, which is
// what a spreadsheet saves as "CSV".
inline constexpr auto& FileName = TeacherFiles::ClassListName;
inline constexpr auto& SpreadsheetFileName = TeacherFiles::ClassSpreadsheetName;
// A larger file is refused unread: a class list of a thousand pupils takes
// some 30 kB.
inline constexpr qint64 MaxFileSize = 1024 * 1024;

struct Entry {
    QString surname;
    QString firstName;
    QString group; // empty where the list gives none
    friend bool operator==(const Entry&, const Entry&) = default;
};

// Why a line was passed over.
enum class Fault {
    NoName, // the surname or the first name is missing
    TooLong, // a field is longer than the pupil dialog's boxes take
};

struct PassedOver {
    int line = 0; // from 1
    Fault fault = Fault::NoName;
    friend bool operator==(const PassedOver&, const PassedOver&) = default;
};

struct List {
    // In the file's order, each pupil once: a line that PupilKey matches with
    // one before it is dropped.
    QList<Entry> entries;
    // The lines that are no comment, no column names and no pupil.
    QList<PassedOver> passedOver;
};

// The list the bytes of a class list file hold.
List Parse(QByteArrayView bytes);

// The fields of one line, split as the list's lines are (the separator, the
// quotes, the blanks), each composed (Unicode NFC): how a teacher names a
// pupil elsewhere too, such as the report's --pupil.
QStringList FieldsOfLine(QStringView line);

// The outcome of reading a class list file.
struct Read {
    // The file read, or the teacher's folder where that is at fault; empty
    // where none was found.
    QString path;
    List list;
    // Why the file found could not be read ("kxb36-teacher/kxb36-class-list.txt
    // is a link", "Not a regular file", "... is larger than 1 MB"); ok where
    // it was read or there is none.
    Result result;
};

// A class list the teacher names, such as the report's --class-list: links
// are followed, as for any file of the teacher's own. A missing file gives
// its error.
Read ReadFile(const QString& path);

// The class list in the teacher's folder of a shared results folder (empty:
// none), read only where no pupil account can have written it
// (TeacherFiles.h). No class list there gives no path and no error.
Read ReadShared(const QString& sharedFolder);

// The text of a fault, in the user's language.
QString FaultText(Fault fault);

} // namespace ClassList
