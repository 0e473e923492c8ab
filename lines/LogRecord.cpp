// SPDX-License-Identifier: GPL-3.0-or-later
#include "lines/LogRecord.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

namespace LogRecord {

namespace {

    // A day of 86 400 000 milliseconds splits evenly into thousandths.
    constexpr int MillisecondsPerThousandth = 86400;

} // namespace

// ---- Day arithmetic ----

QDate DayZero() { return QDate(1899, 12, 30); }

qint64 DayCount(QDate date) { return DayZero().daysTo(date); }

QDate DateOfDayCount(qint64 days) { return DayZero().addDays(days); }

int ThousandthsOfDay(QTime time)
{
    // Whole milliseconds, so that a time such as 12:00 lands exactly on 500
    // rather than just below it.
    return time.msecsSinceStartOfDay() / MillisecondsPerThousandth;
}

QTime StartOfThousandth(int thousandths)
{
    return QTime::fromMSecsSinceStartOfDay(thousandths * MillisecondsPerThousandth);
}

QTime FirstMinuteOfThousandth(int thousandths)
{
    constexpr int MillisecondsPerMinute = 60000;
    const int start = thousandths * MillisecondsPerThousandth;
    const int minutes = (start + MillisecondsPerMinute - 1) / MillisecondsPerMinute;
    return QTime::fromMSecsSinceStartOfDay(minutes * MillisecondsPerMinute);
}

// ---- The record ----

QString RecordText(
    const QDateTime& reading, const PupilDetails& pupil, Operation operation, int seconds)
{
    QStringList fields = LineCodec::LeadingFields(reading,
        { pupil.surname, pupil.firstName, pupil.age, pupil.monthsSinceBirthday, pupil.group });
    fields << OperationLetter(operation) << QString::number(seconds);
    return fields.join(QLatin1Char(FieldSeparator));
}

QByteArray RecordLine(
    const QDateTime& reading, const PupilDetails& pupil, Operation operation, int seconds)
{
    return ToWindows1252(RecordText(reading, pupil, operation, seconds)) + LineEnd;
}

// ---- Reading a line back ----

ReadLine ReadRecord(QByteArrayView line)
{
    ReadLine read;
    const LineCodec::Split split = LineCodec::SplitFields(line, read.fields);
    if (split.fault != LineCodec::Fault::None) {
        read.fault = static_cast<LineFault>(split.fault);
        read.faultDetail = split.faultDetail;
        return read;
    }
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
    if (!LineCodec::ReadNumber(read.fields[Seconds], 0, MaxSeconds, seconds)) {
        read.fault = LineFault::SecondsNotANumber;
        return read;
    }
    read.seconds = int(seconds);
    return read;
}

QString FaultText(const ReadLine& read)
{
    switch (read.fault) {
    case LineFault::TooFewFields:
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
        return LineCodec::FaultText(static_cast<LineCodec::Fault>(read.fault), read.faultDetail);
    }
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

namespace {

    bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

    // Whether text holds "&#", one digit or more and ";" from at: what a
    // reader might take for a reference, so that a "&" typed there is
    // written as one itself.
    bool StartsLikeAReference(const QList<uint>& text, qsizetype at)
    {
        if (at + 3 >= text.size() || text[at] != '&' || text[at + 1] != '#'
            || !IsDigit(text[at + 2]))
            return false;
        qsizetype end = at + 2;
        while (end < text.size() && IsDigit(text[end]))
            ++end;
        return end < text.size() && text[end] == ';';
    }

    void AppendReference(QByteArray& bytes, char32_t c)
    {
        bytes.append("&#").append(QByteArray::number(c)).append(';');
    }

    // The code page's byte for c; nothing where it holds none.
    std::optional<char> CodePageByte(char32_t c)
    {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
            return static_cast<char>(c);
        const auto found = std::find(Windows1252High.begin(), Windows1252High.end(), c);
        if (found == Windows1252High.end())
            return std::nullopt;
        return static_cast<char>(0x80 + (found - Windows1252High.begin()));
    }

    // The longest reference read back: seven digits reach U+10FFFF.
    constexpr qsizetype MostReferenceDigits = 7;

    // The character of the reference that text starts with, and its length in
    // characters; nothing where it starts with none that reads back.
    std::optional<std::pair<char32_t, qsizetype>> ReferenceAt(QStringView text)
    {
        if (!text.startsWith(QLatin1String("&#")))
            return std::nullopt;
        char32_t c = 0;
        qsizetype at = 2;
        for (; at < text.size() && at - 2 < MostReferenceDigits && IsDigit(text[at].unicode());
             ++at)
            c = c * 10 + (text[at].unicode() - '0');
        if (at == 2 || at == text.size() || text[at] != QLatin1Char(';'))
            return std::nullopt;
        if (c > 0x10FFFF || QChar::isSurrogate(c) || QChar::category(c) == QChar::Other_Control)
            return std::nullopt;
        return std::pair { c, at + 1 };
    }

} // namespace

QByteArray ToWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // Characters composed first, so that a letter and its accent pasted as two
    // (e and a combining acute) become the code page's one letter. Then by
    // code point, so that a character outside the 16-bit range becomes one
    // reference rather than two halves.
    const QList<uint> characters = text.normalized(QString::NormalizationForm_C).toUcs4();
    for (qsizetype at = 0; at < characters.size(); ++at) {
        const char32_t c = characters[at];
        const std::optional<char> byte = CodePageByte(c);
        if (byte && !(c == '&' && StartsLikeAReference(characters, at)))
            bytes.append(*byte);
        else
            AppendReference(bytes, c);
    }
    return bytes;
}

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

QString TextOfField(QByteArrayView field)
{
    QString text = FromWindows1252(field);
    // Nearly every field holds no reference: it costs one look.
    if (!field.contains("&#"))
        return text;
    QString typed;
    typed.reserve(text.size());
    for (QStringView rest(text); !rest.isEmpty();) {
        if (const auto reference = ReferenceAt(rest)) {
            typed.append(QChar::fromUcs4(reference->first));
            rest = rest.sliced(reference->second);
        } else {
            typed.append(rest.front());
            rest = rest.sliced(1);
        }
    }
    return typed;
}

bool IsTextByte(unsigned char byte)
{
    if (byte < 0x20 || byte == 0x7F)
        return false;
    // The code page's unused bytes stand for control characters too.
    return byte < 0x80 || byte > 0x9F
        || QChar(Windows1252High[byte - 0x80]).category() != QChar::Other_Control;
}

} // namespace LogRecord
