// SPDX-License-Identifier: GPL-3.0-or-later
#include "lines/LineCodec.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace LineCodec {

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

// ---- Writing ----

QString FieldText(const QString& text)
{
    QString field = text;
    for (QChar& c : field) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return field;
}

QString OperationLetter(Operation operation)
{
    switch (operation) {
    case Operation::Addition:
        return QStringLiteral("A");
    case Operation::Multiplication:
        return QStringLiteral("M");
    default:
        return QStringLiteral("?");
    }
}

QStringList LeadingFields(const QDateTime& reading, std::initializer_list<QString> pupilTexts)
{
    QStringList fields = {
        QString::number(DayCount(reading.date())),
        QString::number(ThousandthsOfDay(reading.time())),
    };
    for (const QString& text : pupilTexts)
        fields.append(FieldText(text));
    return fields;
}

// ---- Reading a line back ----

namespace {

    // A school's year holds millions of lines: the test for a text byte is
    // looked up rather than worked out for every byte.
    struct TextBytes {
        std::array<bool, 256> text {};
        TextBytes()
        {
            for (int byte = 0; byte < 256; ++byte)
                text[byte] = IsTextByte(static_cast<unsigned char>(byte));
        }
    };

} // namespace

Split SplitFields(QByteArrayView line, std::span<QByteArrayView> fields)
{
    static const TextBytes bytes;
    Split split;
    if (line.isEmpty()) {
        split.fault = Fault::Empty;
        return split;
    }
    const qsizetype expected = qsizetype(fields.size());
    qsizetype count = 0;
    qsizetype fieldStart = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (!bytes.text[byte]) {
            split.fault = Fault::NotText;
            split.faultDetail = byte;
            return split;
        }
        if (byte == FieldSeparator) {
            if (count < expected)
                fields[count] = line.sliced(fieldStart, i - fieldStart);
            ++count;
            fieldStart = i + 1;
        }
    }
    if (count < expected)
        fields[count] = line.sliced(fieldStart);
    ++count;
    if (count != expected) {
        split.fault = count < expected ? Fault::TooFewFields : Fault::TooManyFields;
        split.faultDetail = int(count);
    }
    return split;
}

Fault ReadDayAndTime(QByteArrayView dayText, QByteArrayView timeText, qint64& day, int& thousandths)
{
    qint64 number = 0;
    if (!ReadNumber(dayText, 0, LastDay, number))
        return Fault::DayNotANumber;
    day = number;
    if (!ReadNumber(timeText, 0, 999, number))
        return Fault::TimeNotANumber;
    thousandths = int(number);
    return Fault::None;
}

QString FaultText(Fault fault, int faultDetail)
{
    switch (fault) {
    case Fault::Empty:
        return QCoreApplication::translate("LineCodec", "empty line");
    case Fault::NotText:
        return QCoreApplication::translate("LineCodec", "byte 0x%1 is not text")
            .arg(faultDetail, 2, 16, QLatin1Char('0'));
    case Fault::DayNotANumber:
        return QCoreApplication::translate(
            "LineCodec", "field 1, the date, is not a whole number of days");
    case Fault::TimeNotANumber:
        return QCoreApplication::translate(
            "LineCodec", "field 2, the time of day, is not a number from 0 to 999");
    case Fault::None:
    case Fault::TooFewFields:
    case Fault::TooManyFields:
        break;
    }
    return QString();
}

} // namespace LineCodec
