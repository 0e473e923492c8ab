// SPDX-License-Identifier: GPL-3.0-or-later
#include "lines/FactRecord.h"

#include <QCoreApplication>

namespace FactRecord {

namespace {

    // Reads the fields after the day and the time into read; the fault of the
    // first that does not read.
    LineFault ReadFields(ReadLine& read, const std::array<QByteArrayView, FieldCount>& fields)
    {
        using LineCodec::ReadNumber;
        // Texts stay as views into the caller's line, undecoded; they are only valid while that
        // line's bytes live.
        read.surname = fields[Surname];
        read.firstName = fields[FirstName];
        read.group = fields[Group];
        // Fields are checked from left to right, so the fault returned names the first bad field
        // and the later ReadLine members keep their defaults.
        if (!LineCodec::ReadOperation(fields[OperationSign], read.operation))
            return LineFault::OperationUnknown;
        // One number is reused for each field; the bounds passed give rows 1 to RowCount and
        // operands 0 to OperandCount - 1, so 10 in the left field gives LeftNotADigit.
        qint64 number = 0;
        if (!ReadNumber(fields[Row], 1, RowCount, number))
            return LineFault::RowNotANumber;
        read.row = int(number);
        if (!ReadNumber(fields[Left], 0, OperandCount - 1, number))
            return LineFault::LeftNotADigit;
        read.left = int(number);
        if (!ReadNumber(fields[Right], 0, OperandCount - 1, number))
            return LineFault::RightNotADigit;
        read.right = int(number);
        if (!ReadNumber(fields[Milliseconds], 0, MaxMilliseconds, number))
            return LineFault::MillisecondsNotANumber;
        // MaxMilliseconds and MaxWrongTries are both 4294967295, the largest std::uint32_t, so
        // these casts never truncate.
        read.milliseconds = std::uint32_t(number);
        if (!ReadNumber(fields[WrongTries], 0, MaxWrongTries, number))
            return LineFault::WrongTriesNotANumber;
        read.wrongTries = std::uint32_t(number);
        if (!LineCodec::IsOneOf(fields[HowPassed], 'R', 'P'))
            return LineFault::HowPassedUnknown;
        // Only 'P' means passed over; 'R' leaves passedOver false.
        read.passedOver = fields[HowPassed].front() == 'P';
        return LineFault::None;
    }

} // namespace

QByteArray BlockLines(const QDateTime& reading, const LogRecord::PupilDetails& pupil,
    Operation operation, const QList<Fact>& facts)
{
    // LeadingFields gives the day, the time of day and the three pupil texts; with the operation
    // letter that makes the six fields shared by every line of the block.
    QStringList start
        = LineCodec::LeadingFields(reading, { pupil.surname, pupil.firstName, pupil.group });
    start << LineCodec::OperationLetter(operation);
    const char separator = LineCodec::FieldSeparator;
    // The shared start is encoded once; the numbers and R or P that follow are plain ASCII, which
    // Windows-1252 leaves unchanged, so they are appended as bytes. For example, row 3 of 4 × 7,
    // answered in 1520 ms with no wrong tries, ends its line in "^M^3^4^7^1520^0^R" and then
    // LineCodec::LineEnd.
    const QByteArray startBytes = LogRecord::ToWindows1252(start.join(QLatin1Char(separator)));
    QByteArray block;
    for (const Fact& fact : facts) {
        block += startBytes + separator + QByteArray::number(fact.row) + separator
            + QByteArray::number(fact.left) + separator + QByteArray::number(fact.right) + separator
            + QByteArray::number(fact.milliseconds) + separator
            + QByteArray::number(fact.wrongTries) + separator + (fact.passedOver ? 'P' : 'R')
            + LineCodec::LineEnd;
    }
    // An empty list of facts gives an empty block.
    return block;
}

ReadLine ReadFact(QByteArrayView line)
{
    ReadLine read;
    std::array<QByteArrayView, FieldCount> fields;
    const LineCodec::Split split = LineCodec::SplitFields(line, fields);
    // After a split fault the field views are not all filled, so nothing further is read. The cast
    // works because LineFault starts with LineCodec::Fault's values in the same order, as the
    // header's static_assert checks.
    if (split.fault != LineCodec::Fault::None) {
        read.fault = static_cast<LineFault>(split.fault);
        read.faultDetail = split.faultDetail;
        return read;
    }
    const LineCodec::Fault head
        = LineCodec::ReadDayAndTime(fields[Day], fields[TimeOfDay], read.day, read.thousandths);
    // The day and time are read first and their fault is cast the same way; the remaining fields
    // are read only when both are good.
    read.fault
        = head != LineCodec::Fault::None ? static_cast<LineFault>(head) : ReadFields(read, fields);
    return read;
}

QString FaultText(const ReadLine& read)
{
    // The count faults and the fact fields' own faults are worded here; TooFewFields uses
    // faultDetail as a %n plural count, TooManyFields puts it in %1.
    switch (read.fault) {
    case LineFault::TooFewFields:
        return QCoreApplication::translate(
            "FactRecord", "%n fields instead of 12", nullptr, read.faultDetail);
    case LineFault::TooManyFields:
        return QCoreApplication::translate(
            "FactRecord", "%1 fields instead of 12 (a \"^\" typed into a name?)")
            .arg(read.faultDetail);
    case LineFault::OperationUnknown:
        return QCoreApplication::translate(
            "FactRecord", "field 6, the operation, is neither A nor M");
    case LineFault::RowNotANumber:
        return QCoreApplication::translate(
            "FactRecord", "field 7, the row, is not a number from 1 to 20");
    case LineFault::LeftNotADigit:
        return QCoreApplication::translate(
            "FactRecord", "field 8, the left operand, is not a digit");
    case LineFault::RightNotADigit:
        return QCoreApplication::translate(
            "FactRecord", "field 9, the right operand, is not a digit");
    case LineFault::MillisecondsNotANumber:
        return QCoreApplication::translate(
            "FactRecord", "field 10, the milliseconds, is not a number from 0 to %1")
            .arg(MaxMilliseconds);
    case LineFault::WrongTriesNotANumber:
        return QCoreApplication::translate(
            "FactRecord", "field 11, the wrong tries, is not a number from 0 to %1")
            .arg(MaxWrongTries);
    case LineFault::HowPassedUnknown:
        return QCoreApplication::translate(
            "FactRecord", "field 12, how the row was passed, is neither R nor P");
    default:
        // Handles the remaining common faults, Empty, NotText, DayNotANumber and TimeNotANumber,
        // through the same cast; a line with no fault gets an empty string from it.
        return LineCodec::FaultText(static_cast<LineCodec::Fault>(read.fault), read.faultDetail);
    }
}

} // namespace FactRecord
