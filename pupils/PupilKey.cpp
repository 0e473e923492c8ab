// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupils/PupilKey.h"

#include "lines/LogRecord.h"

#include <QList>

#include <algorithm>
#include <iterator>
#include <utility>

namespace PupilKey {

namespace {

    // Unicode's Default_Ignorable_Code_Point, first and last of each range.
    constexpr std::pair<char32_t, char32_t> InvisibleRanges[] = {
        { 0x00AD, 0x00AD },
        { 0x034F, 0x034F },
        { 0x061C, 0x061C },
        { 0x115F, 0x1160 },
        { 0x17B4, 0x17B5 },
        { 0x180B, 0x180F },
        { 0x200B, 0x200F },
        { 0x202A, 0x202E },
        { 0x2060, 0x206F },
        { 0x3164, 0x3164 },
        { 0xFE00, 0xFE0F },
        { 0xFEFF, 0xFEFF },
        { 0xFFA0, 0xFFA0 },
        { 0xFFF0, 0xFFF8 },
        { 0x1BCA0, 0x1BCA3 },
        { 0x1D173, 0x1D17A },
        { 0xE0000, 0xE0FFF },
    };

    QString WithoutInvisible(const QString& text)
    {
        // Nearly every name holds nothing past Latin-1 but letters.
        if (std::none_of(text.begin(), text.end(),
                [](QChar c) { return c.unicode() == 0xAD || c.unicode() > 0xFF; }))
            return text;
        QList<uint> characters = text.toUcs4();
        characters.removeIf([](uint c) { return IsInvisible(c); });
        return QString::fromUcs4(
            reinterpret_cast<const char32_t*>(characters.constData()), characters.size());
    }

    QString Part(const QString& text)
    {
        // Case is folded on the decomposed text: a capital with an accent
        // that has no composed small letter of its own ("İ") folds too.
        return WithoutInvisible(text)
            .simplified()
            .normalized(QString::NormalizationForm_D)
            .toCaseFolded()
            .normalized(QString::NormalizationForm_C);
    }

} // namespace

bool IsInvisible(char32_t c)
{
    return std::any_of(std::begin(InvisibleRanges), std::end(InvisibleRanges),
        [c](const auto& range) { return c >= range.first && c <= range.second; });
}

bool IsDirectionControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString Key(const QString& surname, const QString& firstName, const QString& group)
{
    return Part(surname) + QLatin1Char('\n') + Part(firstName) + QLatin1Char('\n') + Part(group);
}

QString KeyOfFields(QByteArrayView surname, QByteArrayView firstName, QByteArrayView group)
{
    return Key(LogRecord::TextOfField(surname), LogRecord::TextOfField(firstName),
        LogRecord::TextOfField(group));
}

} // namespace PupilKey
