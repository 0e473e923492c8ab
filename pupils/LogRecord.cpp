/*
 * Turns one clock reading and the current pupil's details into a log record line. The line holds
 * the day counted from DayZero and the thousandth of that day, then the pupil's texts with control
 * characters blanked, the operation letter and the seconds. These are joined by FieldSeparator,
 * encoded as Windows-1252 bytes and ended by LineEnd. FromWindows1252 reads such bytes back
 * through the same table, and the clock warning is built from one reading in the same way.
 */
#include "pupils/LogRecord.h"

#include <QStringList>

#include <algorithm>

namespace LogRecord {

namespace {

    // A day of 86 400 000 milliseconds splits evenly into thousandths.
    constexpr int MillisecondsPerThousandth = 86400;

} // namespace

// ---- Day arithmetic ----

QDate DayZero() { return QDate(1899, 12, 30); }

// Negative for dates before DayZero; 1900-01-01 gives 2.
qint64 DayCount(QDate date) { return DayZero().daysTo(date); }

QDate DateOfDayCount(qint64 days) { return DayZero().addDays(days); }

// Truncates: 23:59:59.999 is 86 399 999 ms, which gives 999, so results run from 0 to 999.
int ThousandthsOfDay(QTime time)
{
    // Whole milliseconds, so that a time such as 12:00 lands exactly on 500
    // rather than just below it.
    return time.msecsSinceStartOfDay() / MillisecondsPerThousandth;
}

// The inverse of ThousandthsOfDay up to its truncation: 500 gives 43 200 000 ms, that is 12:00.
QTime StartOfThousandth(int thousandths)
{
    return QTime::fromMSecsSinceStartOfDay(thousandths * MillisecondsPerThousandth);
}

// ---- The record ----

QString OperationLetter(int opMode)
{
    // Any mode other than 0 or 1 is written as "?" rather than failing.
    switch (opMode) {
    case 0:
        return QStringLiteral("A");
    case 1:
        return QStringLiteral("M");
    default:
        return QStringLiteral("?");
    }
}

QString FieldText(const QString& text)
{
    QString field = text;
    // Every control character, line feed and tab included, becomes a blank, so a typed text can
    // never split a record across lines.
    for (QChar& c : field) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return field;
}

QString RecordText(const QDateTime& reading, const PupilDetails& pupil, int opMode, int seconds)
{
    // The order here is the record's layout: a reading of 1900-01-01 at 12:00 starts the line with
    // 2 and 500.
    const QStringList fields = {
        QString::number(DayCount(reading.date())),
        QString::number(ThousandthsOfDay(reading.time())),
        FieldText(pupil.surname),
        FieldText(pupil.firstName),
        FieldText(pupil.age),
        FieldText(pupil.monthsSinceBirthday),
        FieldText(pupil.group),
        OperationLetter(opMode),
        QString::number(seconds),
    };
    return fields.join(QLatin1Char(FieldSeparator));
}

QByteArray RecordLine(const QDateTime& reading, const PupilDetails& pupil, int opMode, int seconds)
{
    return ToWindows1252(RecordText(reading, pupil, opMode, seconds)) + LineEnd;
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
    bytes.reserve(text.size());
    // By code point, so that a character outside the 16-bit range becomes one
    // "?" rather than two.
    for (const char32_t c : text.toUcs4()) {
        // ASCII and 0xA0 to 0xFF have the same values in Unicode and Windows-1252, so the code
        // point is the byte.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes.append(static_cast<char>(c));
            continue;
        }
        // Anything else is looked up in the table: the entry at index i is written as byte 0x80 +
        // i, and a character with no entry becomes "?".
        const auto found = std::find(Windows1252High.begin(), Windows1252High.end(), c);
        if (found != Windows1252High.end())
            bytes.append(static_cast<char>(0x80 + (found - Windows1252High.begin())));
        else
            bytes.append('?');
    }
    return bytes;
}

QString FromWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // Only bytes 0x80 to 0x9F go through the table; every other byte becomes the code point of
        // the same value.
        text.append(b >= 0x80 && b <= 0x9F ? QChar(Windows1252High[b - 0x80]) : QChar(b));
    }
    return text;
}

// ---- Start-up's clock warning ----

QString MonthName(std::uint16_t month)
{
    static const char* const Names[] = { "January", "February", "March", "April", "May", "June",
        "July", "August", "September", "October", "November", "December" };
    // A month outside 1 to 12 gives an error text in place of a name instead of indexing past the
    // array.
    if (month < 1 || month > 12)
        return QStringLiteral("Please contact program author: Error 040919a");
    return QString::fromLatin1(Names[month - 1]);
}

QString ClockWarningText(const QDateTime& reading)
{
    const QDate date = reading.date();
    const QTime time = reading.time();
    // Minutes are padded to two digits and hours are not: 9:05 shows as "9:05", 14:30 as "14:30".
    return QStringLiteral("The computer thinks the date is ") + MonthName(date.month())
        + QLatin1Char(' ') + QString::number(date.day()) + QStringLiteral(", and that the time is ")
        + QString::number(time.hour()) + QLatin1Char(':')
        + QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0')) + QStringLiteral(".\n\n")
        + QStringLiteral("If this is wrong by more than an hour, ")
        + QStringLiteral("please stop the program and reset the system clock if you are ")
        + QStringLiteral("allowed to do so. Otherwise, please advise an administrator. You can ")
        + QStringLiteral("use the program, but the data will be logged with incorrect ")
        + QStringLiteral("dates or times.");
}

} // namespace LogRecord
