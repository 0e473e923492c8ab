// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FactRecord.h"

#include <QCoreApplication>

namespace FactRecord {

namespace {

    // A school's year holds millions of fact lines: the test for a text byte
    // is looked up rather than worked out for every byte.
    struct TextBytes {
        // Indexed by the byte's value: true where LogRecord::IsTextByte holds.
        std::array<bool, 256> text {};
        TextBytes()
        {
            for (int byte = 0; byte < 256; ++byte)
                text[byte] = LogRecord::IsTextByte(static_cast<unsigned char>(byte));
        }
    };

    // Decimal digits only, as the program writes numbers; a sign, a blank or
    // a decimal point means someone edited the line.
    bool ReadNumber(QByteArrayView text, qint64 smallest, qint64 largest, qint64& number)
    {
        // At most 18 digits, so value * 10 cannot overflow a qint64. Leading zeros pass, so "07"
        // reads as 7. Both bounds are inclusive, and number is left unchanged on failure.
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

} // namespace

namespace {

    // Reads one field into read; the fault if it does not read.
    LineFault ReadField(ReadLine& read, int field, QByteArrayView text)
    {
        // field is the field's index from 0. Text fields are kept as views into the line's bytes,
        // so they stay valid only while the line's buffer does.
        qint64 number = 0;
        switch (field) {
        case Day:
            if (!ReadNumber(text, 0, LogRecord::LastDay, number))
                return LineFault::DayNotANumber;
            read.day = number;
            break;
        case TimeOfDay:
            if (!ReadNumber(text, 0, 999, number))
                return LineFault::TimeNotANumber;
            read.thousandths = static_cast<int>(number);
            break;
        case Surname:
            read.surname = text;
            break;
        case FirstName:
            read.firstName = text;
            break;
        case Group:
            read.group = text;
            break;
        case Operation:
            // Exactly one byte, so "AM" or "a" fails.
            if (text.size() != 1 || (text.front() != 'A' && text.front() != 'M'))
                return LineFault::OperationUnknown;
            read.operation = text.front();
            break;
        case Row:
            // Rows run from 1 to RowCount. Each operand runs from 0 to OperandCount - 1.
            if (!ReadNumber(text, 1, RowCount, number))
                return LineFault::RowNotANumber;
            read.row = static_cast<int>(number);
            break;
        case Left:
            if (!ReadNumber(text, 0, OperandCount - 1, number))
                return LineFault::LeftNotADigit;
            read.left = static_cast<int>(number);
            break;
        case Right:
            if (!ReadNumber(text, 0, OperandCount - 1, number))
                return LineFault::RightNotADigit;
            read.right = static_cast<int>(number);
            break;
        case Milliseconds:
            if (!ReadNumber(text, 0, MaxMilliseconds, number))
                return LineFault::MillisecondsNotANumber;
            read.milliseconds = static_cast<std::uint32_t>(number);
            break;
        case WrongTries:
            if (!ReadNumber(text, 0, MaxWrongTries, number))
                return LineFault::WrongTriesNotANumber;
            read.wrongTries = static_cast<std::uint32_t>(number);
            break;
        case HowPassed:
            if (text.size() != 1 || (text.front() != 'R' && text.front() != 'P'))
                return LineFault::HowPassedUnknown;
            // R is stored as false, P as true.
            read.passedOver = text.front() == 'P';
            break;
        }
        return LineFault::None;
    }

} // namespace

// The six leading fields are joined and converted once for the whole block. Each fact then adds
// its six own fields, for twelve in all, plus the line end. An empty list gives an empty block.
QByteArray BlockLines(const QDateTime& reading, const LogRecord::PupilDetails& pupil,
    ::Operation operation, const QList<Fact>& facts)
{
    using LogRecord::FieldText;
    const QString start = QStringList {
        QString::number(LogRecord::DayCount(reading.date())),
        QString::number(LogRecord::ThousandthsOfDay(reading.time())),
        FieldText(pupil.surname),
        FieldText(pupil.firstName),
        FieldText(pupil.group),
        LogRecord::OperationLetter(operation),
    }.join(QLatin1Char(LogRecord::FieldSeparator));
    // The names have already passed FieldText, so no control character can break a line. A
    // character the code page lacks becomes "?".
    const QByteArray startBytes = LogRecord::ToWindows1252(start);
    const char separator = LogRecord::FieldSeparator;
    QByteArray block;
    for (const Fact& fact : facts) {
        // A fact in row 3 with 7 and 8, answered in 1250 ms with no wrong try, adds
        // prefix^3^7^8^1250^0^R and the line end.
        block += startBytes + separator + QByteArray::number(fact.row) + separator
            + QByteArray::number(fact.left) + separator + QByteArray::number(fact.right) + separator
            + QByteArray::number(fact.milliseconds) + separator
            + QByteArray::number(fact.wrongTries) + separator + (fact.passedOver ? 'P' : 'R')
            + LogRecord::LineEnd;
    }
    return block;
}

ReadLine ReadFact(QByteArrayView line)
{
    // The table is built once, on the first call.
    static const TextBytes bytes;
    ReadLine read;
    if (line.isEmpty()) {
        read.fault = LineFault::Empty;
        return read;
    }
    // Fields are read as the line is split, in one pass; a wrong field count
    // still goes before a field that does not read, as the first thing wrong.
    LineFault fieldFault = LineFault::None;
    int count = 0;
    qsizetype fieldStart = 0;
    // i runs up to line.size() itself, so the end of the line closes the last field like a
    // separator. For "a^b" fields close at i = 1 and i = 3, and count ends at 2.
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size()) {
            const auto byte = static_cast<unsigned char>(line[i]);
            // A non-text byte anywhere ends the reading at once and outranks every other fault.
            // faultDetail keeps the byte.
            if (!bytes.text[byte]) {
                read.fault = LineFault::NotText;
                read.faultDetail = byte;
                return read;
            }
            if (byte != LogRecord::FieldSeparator)
                continue;
        }
        // Only the first FieldCount fields are read, and none after the first one that failed. The
        // ReadLine members of later fields keep their defaults.
        if (count < FieldCount && fieldFault == LineFault::None)
            fieldFault = ReadField(read, count, line.sliced(fieldStart, i - fieldStart));
        ++count;
        fieldStart = i + 1;
    }
    // A wrong count replaces any field fault. Thirteen fields with a bad day give TooManyFields
    // with detail 13.
    if (count != FieldCount) {
        read.fault = count < FieldCount ? LineFault::TooFewFields : LineFault::TooManyFields;
        read.faultDetail = count;
        return read;
    }
    read.fault = fieldFault;
    return read;
}

// The texts use the "FactRecord" translation context. The %n form lets a translation choose its
// plural by the field count.
QString FaultText(const ReadLine& read)
{
    switch (read.fault) {
    case LineFault::None:
        return QString();
    case LineFault::Empty:
        return QCoreApplication::translate("FactRecord", "empty line");
    case LineFault::NotText:
        // The byte shows as two hex digits: a tab gives "byte 0x09 is not text".
        return QCoreApplication::translate("FactRecord", "byte 0x%1 is not text")
            .arg(read.faultDetail, 2, 16, QLatin1Char('0'));
    case LineFault::TooFewFields:
        return QCoreApplication::translate(
            "FactRecord", "%n fields instead of 12", nullptr, read.faultDetail);
    case LineFault::TooManyFields:
        return QCoreApplication::translate(
            "FactRecord", "%1 fields instead of 12 (a \"^\" typed into a name?)")
            .arg(read.faultDetail);
    case LineFault::DayNotANumber:
        return QCoreApplication::translate(
            "FactRecord", "field 1, the date, is not a whole number of days");
    case LineFault::TimeNotANumber:
        return QCoreApplication::translate(
            "FactRecord", "field 2, the time of day, is not a number from 0 to 999");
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
    }
    // This is reached only by a value outside the listed faults.
    return QString();
}

} // namespace FactRecord
