// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/LogRecord.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace LogRecord {

namespace {

    // A day of 86 400 000 milliseconds splits evenly into thousandths.
    constexpr int MillisecondsPerThousandth = 86400;

} // namespace

// ---- Day arithmetic ----

QDate DayZero() { return QDate(1899, 12, 30); }

// Days are counted from DayZero: 1900-01-01 gives 2, and an earlier date gives a negative count.
qint64 DayCount(QDate date) { return DayZero().daysTo(date); }

// This is the inverse of DayCount.
QDate DateOfDayCount(qint64 days) { return DayZero().addDays(days); }

// Integer division truncates. 12:00 is 43 200 000 ms, which gives exactly 500, and the last
// millisecond of the day gives 999, so the result stays within 0 to 999.
int ThousandthsOfDay(QTime time)
{
    // Whole milliseconds, so that a time such as 12:00 lands exactly on 500
    // rather than just below it.
    return time.msecsSinceStartOfDay() / MillisecondsPerThousandth;
}

// Thousandth 999 starts at 86 313 600 ms, which is 23:58:33.6. The product stays well inside int.
QTime StartOfThousandth(int thousandths)
{
    return QTime::fromMSecsSinceStartOfDay(thousandths * MillisecondsPerThousandth);
}

// A thousandth lasts 86.4 seconds, so rounding its start up to a whole minute always lands inside
// it.
QTime FirstMinuteOfThousandth(int thousandths)
{
    constexpr int MillisecondsPerMinute = 60000;
    const int start = thousandths * MillisecondsPerThousandth;
    // Thousandth 1 starts at 86 400 ms. (86 400 + 59 999) / 60 000 = 2 gives 0:02. Thousandth 999
    // gives 23:59, never the next midnight.
    const int minutes = (start + MillisecondsPerMinute - 1) / MillisecondsPerMinute;
    return QTime::fromMSecsSinceStartOfDay(minutes * MillisecondsPerMinute);
}

// ---- The record ----

QString OperationLetter(::Operation operation)
{
    // The "?" of any other value is rejected by ReadRecord as OperationUnknown.
    switch (operation) {
    case ::Operation::Addition:
        return QStringLiteral("A");
    case ::Operation::Multiplication:
        return QStringLiteral("M");
    default:
        return QStringLiteral("?");
    }
}

// Each control character becomes a space, so no CR, LF or tab can split the record or its fields.
QString FieldText(const QString& text)
{
    QString field = text;
    for (QChar& c : field) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return field;
}

// The fields are day, thousandth, surname, first name, age, months since birthday, group,
// operation and seconds. Their count must match the FieldCount that ReadRecord expects.
QString RecordText(
    const QDateTime& reading, const PupilDetails& pupil, ::Operation operation, int seconds)
{
    const QStringList fields = {
        QString::number(DayCount(reading.date())),
        QString::number(ThousandthsOfDay(reading.time())),
        FieldText(pupil.surname),
        FieldText(pupil.firstName),
        FieldText(pupil.age),
        FieldText(pupil.monthsSinceBirthday),
        FieldText(pupil.group),
        OperationLetter(operation),
        QString::number(seconds),
    };
    return fields.join(QLatin1Char(FieldSeparator));
}

QByteArray RecordLine(
    const QDateTime& reading, const PupilDetails& pupil, ::Operation operation, int seconds)
{
    // The whole record is converted after joining, and the line end is added as bytes.
    return ToWindows1252(RecordText(reading, pupil, operation, seconds)) + LineEnd;
}

// ---- Reading a line back ----

namespace {

    // Decimal digits only, as the program writes numbers; a sign, a blank or
    // a decimal point means someone edited the line.
    bool ReadNumber(QByteArrayView text, qint64 largest, qint64& number)
    {
        if (text.isEmpty() || text.size() > 18)
            return false;
        qint64 value = 0;
        for (const char c : text) {
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
        }
        if (value > largest)
            return false;
        number = value;
        return true;
    }

} // namespace

// Every field is kept as a view into the line. Only the day, time, operation and seconds are
// checked; the name, age and group fields stay unchecked text.
ReadLine ReadRecord(QByteArrayView line)
{
    ReadLine read;
    if (line.isEmpty()) {
        read.fault = LineFault::Empty;
        return read;
    }
    int count = 0;
    qsizetype fieldStart = 0;
    // The line must come without its line end, since CR and LF are not text bytes.
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (!IsTextByte(byte)) {
            read.fault = LineFault::NotText;
            read.faultDetail = byte;
            return read;
        }
        // Fields past FieldCount are counted but not stored, so read.fields is never indexed out
        // of range.
        if (byte == FieldSeparator) {
            if (count < FieldCount)
                read.fields[count] = line.sliced(fieldStart, i - fieldStart);
            ++count;
            fieldStart = i + 1;
        }
    }
    // The text after the last separator is the final field, so eight separators make nine fields.
    if (count < FieldCount)
        read.fields[count] = line.sliced(fieldStart);
    ++count;
    if (count != FieldCount) {
        read.fault = count < FieldCount ? LineFault::TooFewFields : LineFault::TooManyFields;
        read.faultDetail = count;
        return read;
    }

    // The checks run only after the count is right, in the order day, time, operation, seconds.
    // The first one that fails is the fault.
    qint64 number = 0;
    if (!ReadNumber(read.fields[Day], LastDay, number)) {
        read.fault = LineFault::DayNotANumber;
        return read;
    }
    read.day = number;
    if (!ReadNumber(read.fields[TimeOfDay], 999, number)) {
        read.fault = LineFault::TimeNotANumber;
        return read;
    }
    read.thousandths = static_cast<int>(number);
    const QByteArrayView operation = read.fields[Operation];
    // The whole field is compared, so "A" passes but "AA" does not.
    if (operation != "A" && operation != "M") {
        read.fault = LineFault::OperationUnknown;
        return read;
    }
    read.operation = operation.front();
    if (!ReadNumber(read.fields[Seconds], MaxSeconds, number)) {
        read.fault = LineFault::SecondsNotANumber;
        return read;
    }
    read.seconds = static_cast<int>(number);
    return read;
}

QString FaultText(const ReadLine& read)
{
    // The texts use the "LogRecord" translation context.
    switch (read.fault) {
    case LineFault::None:
        return QString();
    case LineFault::Empty:
        return QCoreApplication::translate("LogRecord", "empty line");
    case LineFault::NotText:
        return QCoreApplication::translate("LogRecord", "byte 0x%1 is not text")
            .arg(read.faultDetail, 2, 16, QLatin1Char('0'));
    case LineFault::TooFewFields:
        return QCoreApplication::translate(
            "LogRecord", "%n fields instead of 9", nullptr, read.faultDetail);
    case LineFault::TooManyFields:
        return QCoreApplication::translate(
            "LogRecord", "%1 fields instead of 9 (a \"^\" typed into a name?)")
            .arg(read.faultDetail);
    case LineFault::DayNotANumber:
        return QCoreApplication::translate(
            "LogRecord", "field 1, the date, is not a whole number of days");
    case LineFault::TimeNotANumber:
        return QCoreApplication::translate(
            "LogRecord", "field 2, the time of day, is not a number from 0 to 999");
    case LineFault::OperationUnknown:
        return QCoreApplication::translate(
            "LogRecord", "field 8, the operation, is neither A nor M");
    case LineFault::SecondsNotANumber:
        return QCoreApplication::translate(
            "LogRecord", "field 9, the seconds, is not a number from 0 to %1")
            .arg(MaxSeconds);
    }
    return QString();
}

// ---- Windows-1252 ----

const std::array<char16_t, 32> Windows1252High = {
    u'\u20AC',
    u'\u0081',
    u'\u201A',
    u'\u0192',
    u'\u201E',
    u'\u2026',
    u'\u2020',
    u'\u2021',
    u'\u02C6',
    u'\u2030',
    u'\u0160',
    u'\u2039',
    u'\u0152',
    u'\u008D',
    u'\u017D',
    u'\u008F',
    u'\u0090',
    u'\u2018',
    u'\u2019',
    u'\u201C',
    u'\u201D',
    u'\u2022',
    u'\u2013',
    u'\u2014',
    u'\u02DC',
    u'\u2122',
    u'\u0161',
    u'\u203A',
    u'\u0153',
    u'\u009D',
    u'\u017E',
    u'\u0178',
};

QByteArray ToWindows1252(const QString& text)
{
    QByteArray bytes;
    // Composing and mapping give at most one byte per UTF-16 unit, so this is enough room.
    bytes.reserve(text.size());
    // Characters composed first, so that a letter and its accent pasted as two
    // (e and a combining acute) become the code page's one letter. Then by
    // code point, so that a character outside the 16-bit range becomes one
    // "?" rather than two.
    for (const char32_t c : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        // Below 0x80 and from 0xA0 to 0xFF, code points and bytes agree, so the value is copied as
        // it is.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes.append(static_cast<char>(c));
            continue;
        }
        // The rest are looked up in Windows1252High: the entry at index i becomes byte 0x80 + i,
        // so index 3 gives 0x83. Anything not found becomes "?".
        const auto found = std::find(Windows1252High.begin(), Windows1252High.end(), c);
        if (found != Windows1252High.end())
            bytes.append(static_cast<char>(0x80 + (found - Windows1252High.begin())));
        else
            bytes.append('?');
    }
    return bytes;
}

// Each byte becomes one character. Bytes 0x80 to 0x9F go through the same table, and every other
// byte becomes the character of the same value.
QString FromWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text.append(b >= 0x80 && b <= 0x9F ? QChar(Windows1252High[b - 0x80]) : QChar(b));
    }
    return text;
}

// Control bytes below 0x20 and 0x7F fail, so tab, CR and LF are never text. The space and the
// field separator pass.
bool IsTextByte(unsigned char byte)
{
    if (byte < 0x20 || byte == 0x7F)
        return false;
    // The code page's unused bytes stand for control characters too.
    return byte < 0x80 || byte > 0x9F
        || QChar(Windows1252High[byte - 0x80]).category() != QChar::Other_Control;
}

// ---- Start-up's clock warning ----

QString MonthName(std::uint16_t month)
{
    // QT_TRANSLATE_NOOP only marks the names for translation. They are translated when returned,
    // under the same context.
    static const char* const Names[] = { QT_TRANSLATE_NOOP("LogRecord", "January"),
        QT_TRANSLATE_NOOP("LogRecord", "February"), QT_TRANSLATE_NOOP("LogRecord", "March"),
        QT_TRANSLATE_NOOP("LogRecord", "April"), QT_TRANSLATE_NOOP("LogRecord", "May"),
        QT_TRANSLATE_NOOP("LogRecord", "June"), QT_TRANSLATE_NOOP("LogRecord", "July"),
        QT_TRANSLATE_NOOP("LogRecord", "August"), QT_TRANSLATE_NOOP("LogRecord", "September"),
        QT_TRANSLATE_NOOP("LogRecord", "October"), QT_TRANSLATE_NOOP("LogRecord", "November"),
        QT_TRANSLATE_NOOP("LogRecord", "December") };
    // A month outside 1 to 12 gives the error text instead of indexing past Names.
    if (month < 1 || month > 12)
        return QCoreApplication::translate(
            "LogRecord", "Please contact program author: Error 040919a");
    return QCoreApplication::translate("LogRecord", Names[month - 1]);
}

// The minutes are padded to two digits but the hour is not, so 9:05 shows as "9:05".
QString ClockWarningText(const QDateTime& reading)
{
    const QDate date = reading.date();
    const QTime time = reading.time();
    // %1 is the month's name, %2 the day, %3 the hour and %4 the minutes.
    return QCoreApplication::translate("LogRecord",
        "The computer thinks the date is %1 %2, and that the time is %3:%4.\n\n"
        "If this is wrong by more than an hour, please stop the program and reset the "
        "system clock if you are allowed to do so. Otherwise, please advise an "
        "administrator. You can use the program, but the data will be logged with "
        "incorrect dates or times.")
        .arg(MonthName(date.month()), QString::number(date.day()), QString::number(time.hour()),
            QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0')));
}

} // namespace LogRecord
