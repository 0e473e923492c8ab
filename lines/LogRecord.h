// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The results log's line: its layout, its record written and read back. The
// day and time arithmetic and the Windows-1252 code page are the codec's
// (LineCodec.h), which both lines share; they are named here too, as part of
// what the log's line is. Plain code without widgets, so that a program that
// reads the log back can use the same definitions.

#include "drill/Operation.h"
#include "lines/LineCodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <array>

namespace LogRecord {

// Field positions in a line, from 0, and their number.
enum Field {
    Day, // whole days since 30 December 1899
    TimeOfDay, // thousandths of the day, 0 to 999
    Surname,
    FirstName,
    Age,
    MonthsSinceBirthday, // "0" to "11", "99" when unknown, or empty
    Group,
    OperationSign, // "A", "M" or "?"
    Seconds, // time of the batch; 999 in the quit record
    FieldCount
};

// The log's name in its folder.
inline constexpr char FileName[] = "KXB36Data.txt";
using LineCodec::FieldSeparator;
using LineCodec::LastDay;
using LineCodec::LineEnd;
// Field 9 of the record written when a pupil confirms quitting.
inline constexpr int QuitSeconds = 999;
// The most characters a box of the pupil dialog takes: far more than any real
// name, and few enough that every line the program writes is read back. The
// characters typed count, not the bytes they take in the line.
inline constexpr int MaxDetailLength = 255;
// The most bytes one character takes in a line: "&#1114111;", the reference
// ToWindows1252 writes for the last code point.
inline constexpr int LongestCharacter = 10;
// The most bytes a text of the dialog takes in a line: each of its characters
// at most tripled by composing them (Unicode NFC), each of those at most
// LongestCharacter.
inline constexpr qsizetype LongestText = 3 * MaxDetailLength * LongestCharacter;
// The longest line the program writes, CR LF included: four of the dialog's
// texts, the months since the birthday, the day (a 64-bit number), the time of
// day, the operation, the seconds (a 32-bit number), eight separators and CR
// LF.
inline constexpr qsizetype LongestLine = 4 * LongestText + 2 + 20 + 3 + 1 + 11 + 8 + 2;

// ---- Day arithmetic ----

using LineCodec::DateOfDayCount;
using LineCodec::DayCount;
using LineCodec::DayZero;
using LineCodec::FirstMinuteOfThousandth;
using LineCodec::StartOfThousandth;
using LineCodec::ThousandthsOfDay;

// ---- The record ----

// What the pupil details dialog holds when the record is written, as it stands.
struct PupilDetails {
    QString surname;
    QString firstName;
    QString age;
    QString monthsSinceBirthday;
    QString group;
};

using LineCodec::FieldText;
using LineCodec::OperationLetter;

// The nine fields joined by "^", without the line end. reading is one reading
// of the local clock.
QString RecordText(
    const QDateTime& reading, const PupilDetails& pupil, Operation operation, int seconds);

// The record as the bytes the file gets: Windows-1252, ending in CR LF.
QByteArray RecordLine(
    const QDateTime& reading, const PupilDetails& pupil, Operation operation, int seconds);

// ---- Reading a line back ----

// Why a line of a log does not read as a record. Teachers copy and edit logs,
// so any of these can turn up. The first are those of every line, in the
// order of LineCodec::Fault.
enum class LineFault {
    None,
    Empty,
    NotText, // a control byte, or one the code page leaves unused
    TooFewFields,
    TooManyFields, // most likely a "^" typed into a name
    DayNotANumber,
    TimeNotANumber,
    OperationUnknown, // neither "A" nor "M"
    SecondsNotANumber,
};
static_assert(LineCodec::StartsWithTheCommonFaults<LineFault>());

// The longest time a batch is taken to have; larger is not a time the program
// wrote, and a reader keeps times in 16 bits.
inline constexpr int MaxSeconds = 65535;

// One line as read back: the numbers decoded, the texts still as the file's
// bytes (views into the line given).
struct ReadLine {
    LineFault fault = LineFault::None;
    // The field count for the two count faults, the byte for NotText.
    int faultDetail = 0;
    std::array<QByteArrayView, FieldCount> fields;
    qint64 day = 0;
    int thousandths = 0;
    char operation = 0; // 'A' or 'M'
    int seconds = 0;

    bool isQuit() const { return fault == LineFault::None && seconds == QuitSeconds; }
};

// Reads one line, given without its line end.
ReadLine ReadRecord(QByteArrayView line);
// Why a line was passed over, in words for a teacher.
QString FaultText(const ReadLine& read);

// ---- Windows-1252 ----

using LineCodec::FromWindows1252;
using LineCodec::IsTextByte;
using LineCodec::TextOfField;
using LineCodec::ToWindows1252;
using LineCodec::Windows1252High;

} // namespace LogRecord
