// SPDX-License-Identifier: GPL-3.0-or-later
#include "lines/LineCodec.h"

#include "lines/LogRecord.h"

#include <QCoreApplication>

#include <array>

namespace LineCodec {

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
        QString::number(LogRecord::DayCount(reading.date())),
        QString::number(LogRecord::ThousandthsOfDay(reading.time())),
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
                text[byte] = LogRecord::IsTextByte(static_cast<unsigned char>(byte));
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
    if (!ReadNumber(dayText, 0, LogRecord::LastDay, number))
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
