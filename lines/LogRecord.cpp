// SPDX-License-Identifier: GPL-3.0-or-later
#include "lines/LogRecord.h"

#include <QCoreApplication>
#include <QStringList>

namespace LogRecord {

// ---- The record ----

QString RecordText(
    const QDateTime& reading, const PupilDetails& pupil, Operation operation, int seconds)
{
    // LeadingFields gives fields 1 to 7 in the order of Field: the day, the thousandths, then the
    // five pupil texts in this brace list's order. The operation letter and the seconds then make
    // the nine fields.
    QStringList fields = LineCodec::LeadingFields(reading,
        { pupil.surname, pupil.firstName, pupil.age, pupil.monthsSinceBirthday, pupil.group });
    // The seconds are written as given. BatchRecorder::loggedSeconds has already moved a real 999
    // to 1000, so only a quit holds 999.
    fields << OperationLetter(operation) << QString::number(seconds);
    return fields.join(QLatin1Char(FieldSeparator));
}

QByteArray RecordLine(
    const QDateTime& reading, const PupilDetails& pupil, Operation operation, int seconds)
{
    // The line end is added after encoding. It is plain ASCII, so it is the same bytes in the code
    // page.
    return ToWindows1252(RecordText(reading, pupil, operation, seconds)) + LineEnd;
}

// ---- Reading a line back ----

ReadLine ReadRecord(QByteArrayView line)
{
    ReadLine read;
    // The fields are views into line, so read.fields are valid only while the caller's bytes live.
    const LineCodec::Split split = LineCodec::SplitFields(line, read.fields);
    if (split.fault != LineCodec::Fault::None) {
        // This cast keeps the fault's meaning only because of the static_assert in LogRecord.h,
        // which checks that LineFault starts with Fault's values in order.
        read.fault = static_cast<LineFault>(split.fault);
        read.faultDetail = split.faultDetail;
        return read;
    }
    // The checks run in field order and stop at the first fault. A line with a bad day and bad
    // seconds is reported for its day alone.
    const LineCodec::Fault head = LineCodec::ReadDayAndTime(
        read.fields[Day], read.fields[TimeOfDay], read.day, read.thousandths);
    if (head != LineCodec::Fault::None) {
        read.fault = static_cast<LineFault>(head);
        return read;
    }
    if (!LineCodec::ReadOperation(read.fields[OperationSign], read.operation)) {
        read.fault = LineFault::OperationUnknown;
        return read;
    }
    qint64 seconds = 0;
    // "65536" fails here, while "999" reads and makes isQuit true.
    if (!LineCodec::ReadNumber(read.fields[Seconds], 0, MaxSeconds, seconds)) {
        read.fault = LineFault::SecondsNotANumber;
        return read;
    }
    // The cast cannot overflow, since ReadNumber kept the value within 0 to MaxSeconds.
    read.seconds = int(seconds);
    return read;
}

QString FaultText(const ReadLine& read)
{
    switch (read.fault) {
    case LineFault::TooFewFields:
        // %n picks the plural form for the count found, so a line with 7 fields gives "7 fields
        // instead of 9".
        return QCoreApplication::translate(
            "LogRecord", "%n fields instead of 9", nullptr, read.faultDetail);
    case LineFault::TooManyFields:
        return QCoreApplication::translate(
            "LogRecord", "%1 fields instead of 9 (a \"^\" typed into a name?)")
            .arg(read.faultDetail);
    case LineFault::OperationUnknown:
        return QCoreApplication::translate(
            "LogRecord", "field 8, the operation, is neither A nor M");
    case LineFault::SecondsNotANumber:
        return QCoreApplication::translate(
            "LogRecord", "field 9, the seconds, is not a number from 0 to %1")
            .arg(MaxSeconds);
    default:
        // The codec words the faults every line shares. For None it returns empty text.
        return LineCodec::FaultText(static_cast<LineCodec::Fault>(read.fault), read.faultDetail);
    }
}

} // namespace LogRecord
