// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/PracticeSettings.h"

#include "drill/BatchModel.h"
#include "files/SettingsFile.h"

#include <QStringList>

#include <cmath>

namespace {

// The longest threshold a school could mean: the hint timer passes a row
// after it.
constexpr int LongestThresholdMilliseconds = BatchModel::HintMilliseconds;
// The lower bound, held against the rounded value: "0.0004" rounds to 0 ms and is refused, keeping
// the threshold before, while "0.0006" rounds to 1 ms and is taken.
constexpr int ShortestThresholdMilliseconds = 1;

// Overwrites a setting only with a value that reads. Applying the computer's file and then the
// teacher's lets each value the teacher's file gives win, while a key it lacks or garbles keeps
// the computer's value or the default.
void ApplyGeneral(const SettingsFile& file, PracticeSettings& settings)
{
    if (const auto mode = PracticeSettings::modeNamed(file.value(QStringLiteral("Practice"))))
        settings.mode = *mode;
    bool isNumber = false;
    // A decimal comma is taken as a point: "2,5" reads as 2.5 seconds, 2500 ms. A missing or empty
    // key leaves isNumber false.
    const double seconds = file.value(QStringLiteral("Threshold"))
                               .replace(QLatin1Char(','), QLatin1Char('.'))
                               .toDouble(&isNumber);
    // Taken to the millisecond, and only then held against the range: a
    // threshold that rounds to nothing would make no fact fluent.
    const double milliseconds = std::round(seconds * 1000);
    // isfinite keeps an infinite or NaN result out of the int conversion.
    if (isNumber && std::isfinite(milliseconds) && milliseconds >= ShortestThresholdMilliseconds
        && milliseconds <= LongestThresholdMilliseconds)
        settings.thresholdMilliseconds = int(milliseconds);
}

} // namespace

// Blanks around the word and its case are ignored, so " Focused" reads; empty text, as for a
// missing key, gives nothing and leaves the mode as it was.
std::optional<PracticeSettings::Mode> PracticeSettings::modeNamed(const QString& name)
{
    const QString word = name.trimmed().toLower();
    if (word == QLatin1String("random"))
        return Mode::Random;
    if (word == QLatin1String("focused"))
        return Mode::Focused;
    return {};
}

// Each comma-separated part is one digit or a range of two, ORed into the bits: "2, 5, 7-9" sets
// bits 2, 5, 7, 8 and 9, which is 932. Overlapping parts do no harm. Empty text, a trailing comma,
// "9-6", "1-2-3" or "10" give nothing, and anything returned has at least one bit set.
std::optional<std::uint16_t> PracticeSettings::focusNamed(const QString& text)
{
    std::uint16_t bits = 0;
    const auto digit = [](const QString& part, bool& ok) {
        const QString trimmed = part.trimmed();
        ok = trimmed.size() == 1 && trimmed[0] >= QLatin1Char('0')
            && trimmed[0] <= QLatin1Char('9');
        return ok ? trimmed[0].unicode() - '0' : 0;
    };
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QStringList ends = part.split(QLatin1Char('-'));
        bool firstOk = false;
        bool lastOk = false;
        const int first = digit(ends.value(0), firstOk);
        const int last = ends.size() == 2 ? digit(ends[1], lastOk) : first;
        if (!firstOk || (ends.size() == 2 && !lastOk) || ends.size() > 2 || last < first)
            return {};
        for (int d = first; d <= last; ++d)
            bits |= std::uint16_t(1u << d);
    }
    return bits;
}

PracticeSettings PracticeSettings::read(const QString& systemFile, const QString& sharedFolder,
    std::optional<Mode> commandLine, const QString& group)
{
    return read(SettingsFile(systemFile), sharedFolder, commandLine, group);
}

PracticeSettings PracticeSettings::read(const SettingsFile& system, const QString& sharedFolder,
    std::optional<Mode> commandLine, const QString& group)
{
    return read(system, SettingsFile::ofTeacher(sharedFolder, QLatin1String(FolderFileName)),
        commandLine, group);
}

// The order decides who wins: the computer's file, then the teacher's [General], then the group's
// own section, read only from the teacher's file, and last the command line, which wins over both
// files' mode.
PracticeSettings PracticeSettings::read(const SettingsFile& system, const SettingsFile& teachers,
    std::optional<Mode> commandLine, const QString& group)
{
    PracticeSettings settings;
    ApplyGeneral(system, settings);
    ApplyGeneral(teachers, settings);
    // simplified() collapses blanks, so a group given as "4  A " looks up the section "Group 4 A".
    const QString section = QStringLiteral("Group ") + group.simplified();
    for (const Operation operation : { Operation::Addition, Operation::Multiplication }) {
        const QString key = operation == Operation::Addition ? QStringLiteral("Addition")
                                                             : QStringLiteral("Multiplication");
        if (const auto focus = focusNamed(teachers.value(key, section)))
            settings.focus[static_cast<int>(operation)] = *focus;
    }
    if (commandLine)
        settings.mode = *commandLine;
    return settings;
}
