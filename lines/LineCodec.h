// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the results log's line and the facts file's line have in common: "^"
// between the fields, the day and the thousandths of the day first, then
// texts of the pupil's details, all in the Windows-1252 code page; each line
// read back split in one pass, its numbers read as the program writes them,
// and the faults every line can have in words for a teacher. Plain code
// without widgets, shared by both records.

#include "drill/Operation.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <initializer_list>
#include <span>

namespace LineCodec {

inline constexpr char FieldSeparator = '^';
inline constexpr char LineEnd[] = "\r\n";

// ---- Day arithmetic ----

// The day the count starts from: day 0.
QDate DayZero();
// Whole days from DayZero to date; 1 January 2000 is 36526.
qint64 DayCount(QDate date);
QDate DateOfDayCount(qint64 days);
// Thousandths of the day that time falls in: one unit is 86.4 seconds, so
// 10:30 gives 437, 12:00 gives 500 and the last 86.4 seconds give 999.
int ThousandthsOfDay(QTime time);
// The start of a thousandth of the day, to the millisecond.
QTime StartOfThousandth(int thousandths);
// The first whole minute inside a thousandth of the day: 437 gives 10:30 and
// 500 gives 12:00. Every thousandth, being longer than a minute, holds one,
// and the minute read back as a time of day gives the same thousandth.
QTime FirstMinuteOfThousandth(int thousandths);
// The largest day count read back: 31 December 9999.
inline constexpr qint64 LastDay = 2958465;

// ---- Windows-1252 ----

// The characters of bytes 0x80 to 0x9F. Every other byte stands for the
// character of the same number. The five bytes the code page leaves unused
// hold the control character of their number, as Windows reads them.
extern const std::array<char16_t, 32> Windows1252High;

// Text as the bytes of a line. Characters are composed first (Unicode NFC).
// A character the code page cannot hold is written as a numeric character
// reference, its code point in decimal ("&#7847;" for "ầ", "&#128512;" for
// an emoji), which is plain ASCII, so that no two names become one line; a
// "&" that would read as the start of one ("&#12;" typed) is written "&#38;".
// Any other text is the code page's bytes alone, as the log always held it.
QByteArray ToWindows1252(const QString& text);
// The code page's character of each byte, a reference left as it stands: the
// text of a file the program did not write (a class list).
QString FromWindows1252(QByteArrayView bytes);
// A text field of a line as it was typed: FromWindows1252, and each reference
// read back. A reference to a control character, to half of a surrogate pair
// or beyond U+10FFFF, which the program never writes, stays as it stands.
QString TextOfField(QByteArrayView field);
// A byte that stands for a printable character, not a control one.
bool IsTextByte(unsigned char byte);

// ---- Writing ----

// A field's text with every control character (CR, LF, tab and the rest)
// written as a blank, since one would split or garble the line. A "^" stays.
QString FieldText(const QString& text);

// "A" for addition, "M" for multiplication, "?" for anything else.
QString OperationLetter(Operation operation);

// The fields every line starts with: the day and the thousandths of the day
// of reading, then each of the pupil's texts given, as FieldText writes it.
QStringList LeadingFields(const QDateTime& reading, std::initializer_list<QString> pupilTexts);

// ---- Reading a line back ----

// The faults any line can have. Each record's own LineFault starts with these,
// in this order, so that one converts to the other with static_cast.
enum class Fault {
    None,
    Empty,
    NotText, // a control byte, or one the code page leaves unused
    TooFewFields,
    TooManyFields, // most likely a "^" typed into a name
    DayNotANumber,
    TimeNotANumber,
};

// Whether a record's own LineFault starts with Fault's values, in their order.
template <typename RecordFault> constexpr bool StartsWithTheCommonFaults()
{
    return int(RecordFault::None) == int(Fault::None)
        && int(RecordFault::Empty) == int(Fault::Empty)
        && int(RecordFault::NotText) == int(Fault::NotText)
        && int(RecordFault::TooFewFields) == int(Fault::TooFewFields)
        && int(RecordFault::TooManyFields) == int(Fault::TooManyFields)
        && int(RecordFault::DayNotANumber) == int(Fault::DayNotANumber)
        && int(RecordFault::TimeNotANumber) == int(Fault::TimeNotANumber);
}

// What splitting a line found.
struct Split {
    Fault fault = Fault::None;
    // The field count for the two count faults, the byte for NotText.
    int faultDetail = 0;
};

// Splits a line, given without its line end, at every "^" into fields, as
// views into the line; the line must hold exactly fields.size() of them. A
// byte that is not text goes before a wrong count.
Split SplitFields(QByteArrayView line, std::span<QByteArrayView> fields);

// Decimal digits only, as the program writes numbers; a sign, a blank or a
// decimal point means someone edited the line. number is set only when the
// text reads and lies from smallest to largest. Inline, since a school's year
// of facts files reads it a hundred million times.
inline bool ReadNumber(QByteArrayView text, qint64 smallest, qint64 largest, qint64& number)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value < smallest || value > largest)
        return false;
    number = value;
    return true;
}

// Whether text is the one letter first or second.
inline bool IsOneOf(QByteArrayView text, char first, char second)
{
    return text.size() == 1 && (text.front() == first || text.front() == second);
}

// "A" or "M" read into 'A' or 'M'; false for anything else.
inline bool ReadOperation(QByteArrayView text, char& letter)
{
    if (!IsOneOf(text, 'A', 'M'))
        return false;
    letter = text.front();
    return true;
}

// The day and the thousandths of the day a line starts with.
Fault ReadDayAndTime(
    QByteArrayView dayText, QByteArrayView timeText, qint64& day, int& thousandths);

// Why a line was passed over, in words for a teacher, for the faults whose
// words every line shares: empty for the count faults, which name the
// record's own number of fields, and for None.
QString FaultText(Fault fault, int faultDetail);

} // namespace LineCodec
