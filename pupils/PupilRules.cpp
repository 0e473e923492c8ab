// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupils/PupilRules.h"

#include <QTextBoundaryFinder>

#include <cstdint>
#include <limits>

namespace PupilRules {

namespace {

    // The value of a digit in the given base, or -1. Only ASCII digits count:
    // other scripts' digits are not numbers to the pupil's boxes.
    int DigitValue(QChar c, int base)
    {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return u - u'0';
        if (base == 16 && u >= u'a' && u <= u'f')
            return u - u'a' + 10;
        if (base == 16 && u >= u'A' && u <= u'F')
            return u - u'A' + 10;
        return -1;
    }

} // namespace

std::optional<int> StrToInt(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;

    bool negative = false;
    int base = 10;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    } else if (i < text.size() && text[i] == u'$') {
        base = 16;
        ++i;
    }
    if (i == text.size())
        return std::nullopt;

    // The magnitude may reach 2^31 only for the most negative value.
    const std::int64_t limit = negative ? -std::int64_t(std::numeric_limits<int>::min())
                                        : std::numeric_limits<int>::max();
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int MonthsSinceLastBirthday(int birthMonth, int birthDay, int todayMonth, int todayDay)
{
    if (birthMonth > todayMonth)
        todayMonth += 12;
    int months = todayMonth - birthMonth;
    // This month's anniversary has not come yet: the last full month ended a
    // month earlier. On the day itself the month counts.
    if (birthDay > todayDay)
        months = months == 0 ? 11 : months - 1;
    return months;
}

QString FirstCharacter(const QString& name)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    const qsizetype end = characters.toNextBoundary();
    return end > 0 ? name.left(end) : QString();
}

} // namespace PupilRules
