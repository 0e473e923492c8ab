// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The facts file's line: one problem of a finished batch, written beside the
// batch's line in the results log. Its layout and the reading of a line back,
// in plain code without widgets, so that the program and the progress report
// share one definition. The file follows the log's conventions: Windows-1252,
// fields separated by "^", lines ending in CR LF, no header.

#include "lines/LineCodec.h"
#include "lines/LogRecord.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>

namespace FactRecord {

// Field positions in a line, from 0, and their number.
enum Field {
    Day, // as in the batch's line of the log
    TimeOfDay, // as in the batch's line of the log
    Surname,
    FirstName,
    Group,
    OperationSign, // "A" or "M"
    Row, // 1 to 20
    Left, // the left operand, 0 to 9
    Right, // the right operand, 0 to 9
    Milliseconds, // from the row becoming current to the row being passed
    WrongTries, // times the box came to hold a text that cannot become the answer
    HowPassed, // "R" the right answer, "P" passed over
    FieldCount
};

// The facts file's name, in the log's folder.
inline constexpr char FileName[] = "KXB36Facts.txt";
inline constexpr int RowCount = 20;
// Operands run from 0 to OperandCount - 1.
inline constexpr int OperandCount = 10;
// The tick counter's range: no row can take longer.
inline constexpr qint64 MaxMilliseconds = 4294967295;
inline constexpr qint64 MaxWrongTries = 4294967295;
// The longest line the program writes, CR LF included: three of the pupil
// dialog's texts (LogRecord::LongestText), the day (a 64-bit number), the time
// of day, the operation, the row, the two operands, the milliseconds and the
// wrong tries (32-bit numbers), how the row went, eleven separators and CR LF.
inline constexpr qsizetype LongestLine
    = 3 * LogRecord::LongestText + 20 + 3 + 1 + 2 + 1 + 1 + 10 + 10 + 1 + 11 + 2;

// ---- Writing ----

// One problem of a finished batch, as the facts file gets it.
struct Fact {
    int row = 0; // 1 to 20
    int left = 0;
    int right = 0;
    std::uint32_t milliseconds = 0;
    std::uint32_t wrongTries = 0;
    bool passedOver = false;
};

// The lines of a finished batch's problems, each ending in CR LF, as one
// block. reading, pupil and operation are those of the batch's line in the
// log, so that the first five fields match it byte for byte.
QByteArray BlockLines(const QDateTime& reading, const LogRecord::PupilDetails& pupil,
    Operation operation, const QList<Fact>& facts);

// ---- Reading a line back ----

// Why a line of a facts file does not read as a fact line. The first are
// those of every line, in the order of LineCodec::Fault.
enum class LineFault {
    None,
    Empty,
    NotText, // a control byte, or one the code page leaves unused
    TooFewFields,
    TooManyFields, // most likely a "^" typed into a name
    DayNotANumber,
    TimeNotANumber,
    OperationUnknown,
    RowNotANumber,
    LeftNotADigit,
    RightNotADigit,
    MillisecondsNotANumber,
    WrongTriesNotANumber,
    HowPassedUnknown,
};
static_assert(LineCodec::StartsWithTheCommonFaults<LineFault>());

// One line as read back: the numbers decoded, the texts still as the file's
// bytes (views into the line given).
struct ReadLine {
    LineFault fault = LineFault::None;
    // The field count for the two count faults, the byte for NotText.
    int faultDetail = 0;
    QByteArrayView surname;
    QByteArrayView firstName;
    QByteArrayView group;
    qint64 day = 0;
    int thousandths = 0;
    char operation = 0; // 'A' or 'M'
    int row = 0;
    int left = 0;
    int right = 0;
    std::uint32_t milliseconds = 0;
    std::uint32_t wrongTries = 0;
    bool passedOver = false;
};

// Reads one line, given without its line end.
ReadLine ReadFact(QByteArrayView line);
// Why a line was passed over, in words for a teacher.
QString FaultText(const ReadLine& read);

} // namespace FactRecord
