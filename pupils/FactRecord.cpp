/*
 * Checks one line of a facts file and takes it apart into its fields and values, or names the
 * first fault it finds. ReadFact tests every byte against a table built once, splits the line at
 * LogRecord's field separator and counts the fields. It then reads each number and letter field in
 * field order against its range. The first field that fails decides the fault, and the fields read
 * before it keep their values, so a caller goes by fault before using any of them. FaultText turns
 * that fault, with faultDetail (the byte or the field count), into English text.
 */
#include "pupils/FactRecord.h"

namespace FactRecord {

namespace {

    // A school's year holds millions of fact lines: the test for a text byte
    // is looked up rather than worked out for every byte.
    struct TextBytes {
        // Indexed by the byte's unsigned value, 0 to 255.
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
        // At most 18 digits: 999,999,999,999,999,999 is below the 9,223,372,036,854,775,807 a
        // qint64 holds, so value * 10 + digit never overflows before the range check.
        if (text.isEmpty() || text.size() > 18)
            return false;
        qint64 value = 0;
        for (const char c : text) {
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
        }
        // number is written only on success, so a failed read leaves the caller's value as it was.
        if (value < smallest || value > largest)
            return false;
        number = value;
        return true;
    }

} // namespace

ReadLine ReadFact(QByteArrayView line)
{
    // A function-local static: the first call builds the table, and C++ makes that construction
    // happen once even when several threads call.
    static const TextBytes bytes;
    ReadLine read;
    if (line.isEmpty()) {
        read.fault = LineFault::Empty;
        return read;
    }
    int count = 0;
    qsizetype fieldStart = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        // Every byte is tested before the fields are counted, so a line that is both short and
        // holds a non-text byte reports the byte, kept for FaultText's hex.
        if (!bytes.text[byte]) {
            read.fault = LineFault::NotText;
            read.faultDetail = byte;
            return read;
        }
        if (byte == LogRecord::FieldSeparator) {
            // Fields past FieldCount are not stored but still counted, so TooManyFields reports
            // how many the line had: one separator too many gives FieldCount + 1.
            if (count < FieldCount)
                read.fields[count] = line.sliced(fieldStart, i - fieldStart);
            ++count;
            fieldStart = i + 1;
        }
    }
    // The part after the last separator is the last field, even when it is empty.
    if (count < FieldCount)
        read.fields[count] = line.sliced(fieldStart);
    ++count;
    if (count != FieldCount) {
        read.fault = count < FieldCount ? LineFault::TooFewFields : LineFault::TooManyFields;
        read.faultDetail = count;
        return read;
    }

    // Each number field in turn: its range, where it goes, and the fault.
    qint64 number = 0;
    // Shares number with the steps below; a failure only sets the fault, and each caller returns
    // at once, leaving the later fields unread.
    const auto readNumber = [&](Field field, qint64 smallest, qint64 largest, LineFault fault) {
        if (ReadNumber(read.fields[field], smallest, largest, number))
            return true;
        read.fault = fault;
        return false;
    };
    if (!readNumber(Day, 0, LogRecord::LastDay, LineFault::DayNotANumber))
        return read;
    read.day = number;
    if (!readNumber(TimeOfDay, 0, 999, LineFault::TimeNotANumber))
        return read;
    read.thousandths = static_cast<int>(number);
    const QByteArrayView operation = read.fields[Operation];
    // Exactly one byte, and a capital: "a" or "Add" is refused.
    if (operation.size() != 1 || (operation.front() != 'A' && operation.front() != 'M')) {
        read.fault = LineFault::OperationUnknown;
        return read;
    }
    read.operation = operation.front();
    if (!readNumber(Row, 1, RowCount, LineFault::RowNotANumber))
        return read;
    read.row = static_cast<int>(number);
    if (!readNumber(Left, 0, OperandCount - 1, LineFault::LeftNotADigit))
        return read;
    read.left = static_cast<int>(number);
    if (!readNumber(Right, 0, OperandCount - 1, LineFault::RightNotADigit))
        return read;
    read.right = static_cast<int>(number);
    if (!readNumber(Milliseconds, 0, MaxMilliseconds, LineFault::MillisecondsNotANumber))
        return read;
    read.milliseconds = static_cast<std::uint32_t>(number);
    if (!readNumber(WrongTries, 0, MaxWrongTries, LineFault::WrongTriesNotANumber))
        return read;
    read.wrongTries = static_cast<std::uint32_t>(number);
    const QByteArrayView passed = read.fields[HowPassed];
    if (passed.size() != 1 || (passed.front() != 'R' && passed.front() != 'P')) {
        read.fault = LineFault::HowPassedUnknown;
        return read;
    }
    // Only 'R' and 'P' get here, and only 'P' counts as passed over.
    read.passedOver = passed.front() == 'P';
    return read;
}

QString FaultText(const ReadLine& read)
{
    switch (read.fault) {
    case LineFault::None:
        return QString();
    case LineFault::Empty:
        return QStringLiteral("empty line");
    case LineFault::NotText:
        // The byte as two hex digits, zero-padded: byte 7 reads "0x07".
        return QStringLiteral("byte 0x%1 is not text")
            .arg(read.faultDetail, 2, 16, QLatin1Char('0'));
    case LineFault::TooFewFields:
        return QStringLiteral("%1 fields instead of 12").arg(read.faultDetail);
    case LineFault::TooManyFields:
        return QStringLiteral("%1 fields instead of 12 (a \"^\" typed into a name?)")
            .arg(read.faultDetail);
    case LineFault::DayNotANumber:
        return QStringLiteral("field 1, the date, is not a whole number of days");
    case LineFault::TimeNotANumber:
        return QStringLiteral("field 2, the time of day, is not a number from 0 to 999");
    case LineFault::OperationUnknown:
        return QStringLiteral("field 6, the operation, is neither A nor M");
    case LineFault::RowNotANumber:
        return QStringLiteral("field 7, the row, is not a number from 1 to 20");
    case LineFault::LeftNotADigit:
        return QStringLiteral("field 8, the left operand, is not a digit");
    case LineFault::RightNotADigit:
        return QStringLiteral("field 9, the right operand, is not a digit");
    case LineFault::MillisecondsNotANumber:
        return QStringLiteral("field 10, the milliseconds, is not a number from 0 to %1")
            .arg(MaxMilliseconds);
    case LineFault::WrongTriesNotANumber:
        return QStringLiteral("field 11, the wrong tries, is not a number from 0 to %1")
            .arg(MaxWrongTries);
    case LineFault::HowPassedUnknown:
        return QStringLiteral("field 12, how the row was passed, is neither R nor P");
    }
    // Reached only for a fault value outside the enumeration, giving empty text as None does.
    return QString();
}

} // namespace FactRecord
