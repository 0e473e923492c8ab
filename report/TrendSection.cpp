// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/TrendSection.h"

#include "report/Chart.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace Report {

namespace {

    // A whole number is shown without decimals and any other with one decimal, so 64 gives "64"
    // and 63.5 gives "63.5".
    QString Number(double value)
    {
        return QString::number(value, 'f', value == int(value) ? 0 : 1);
    }

    QString DateText(qint64 day) { return LogRecord::DateOfDayCount(day).toString(Qt::ISODate); }

    // "multiplication since 2026-09-14: 92 s to 64 s a batch, 31 to 57 facts
    // fluent": the first week's figures to the last's.
    QString TrendWords(Operation operation, const std::vector<WeekValue>& seconds,
        const std::vector<WeekValue>& fluent)
    {
        // An operation with neither series gives an empty string, and WriteTrend then leaves that
        // operation out.
        if (seconds.empty() && fluent.empty())
            return QString();
        // INT32_MAX stands in for a missing series, so min picks the other series' start. With
        // seconds from week 40 and facts fluent from week 38, the words date from week 38. Each
        // series' own first and last values are still the ones quoted.
        const std::int32_t first = std::min(seconds.empty() ? INT32_MAX : seconds.front().week,
            fluent.empty() ? INT32_MAX : fluent.front().week);
        QStringList parts;
        if (!seconds.empty())
            parts << QCoreApplication::translate("Report", "%1 s to %2 s a batch")
                         .arg(Number(seconds.front().value), Number(seconds.back().value));
        if (!fluent.empty())
            parts << QCoreApplication::translate("Report", "%1 to %2 facts fluent")
                         .arg(Number(fluent.front().value), Number(fluent.back().value));
        return QCoreApplication::translate("Report", "%1 since %2: %3")
            .arg(OperationWord(operation), DateText(WeekStart(first)),
                parts.join(QStringLiteral(", ")));
    }

} // namespace

// If no operation has a series, nothing is written, not even the charts. Otherwise the operations'
// words are joined by "; " and end with a period. A paragraph follows, then a div that holds the
// seconds chart and, when there is one, the fluent chart.
void WriteTrend(Markup& markup, const WeekSeries& seconds, const WeekSeries& fluent,
    const QString& name, bool focused)
{
    QStringList words;
    for (int operation = 0; operation < OperationCount; ++operation) {
        const QString text
            = TrendWords(static_cast<Operation>(operation), seconds[operation], fluent[operation]);
        if (!text.isEmpty())
            words << text;
    }
    if (words.isEmpty())
        return;
    QString text = words.join(QStringLiteral("; ")) + QLatin1Char('.');
    if (focused)
        text += QLatin1Char(' ')
            + QCoreApplication::translate(
                "Report", "Batch times are of check batches only, the first of each day.");
    markup.element(QLatin1StringView("p"), { { QLatin1StringView("class"), "trend-words" } }, text)
        .text(u"\n")
        .open(QLatin1StringView("div"), { { QLatin1StringView("class"), "trend" } })
        .text(u"\n");
    WriteWeeklyChart(markup, seconds,
        QCoreApplication::translate("Report", "Median seconds per batch by week: %1").arg(name),
        false);
    // Only Addition's and Multiplication's fluent series decide whether the fluent chart is drawn.
    // A fluent series of any other operation on its own draws no chart.
    if (!fluent[Addition].empty() || !fluent[Multiplication].empty())
        WriteWeeklyChart(markup, fluent,
            QCoreApplication::translate("Report", "Facts fluent by week: %1").arg(name), true);
    markup.text(u"\n").close(QLatin1StringView("div")).text(u"\n");
}

// An operation without grid figures (facts is null) keeps an empty fluent series. The name is the
// first name and the surname joined by a space and trimmed, so a missing part leaves no stray
// space.
void WritePupilTrend(Markup& markup, const PupilFigures& pupil, bool focused)
{
    WeekSeries seconds, fluent;
    for (int operation = 0; operation < OperationCount; ++operation) {
        seconds[operation] = pupil.operations[operation].weeklySeconds;
        if (const GridFigures* facts = pupil.operations[operation].facts.get())
            fluent[operation] = facts->fluentByWeek;
    }
    WriteTrend(markup, seconds, fluent,
        (Text(pupil.pupil->firstName) + QLatin1Char(' ') + Text(pupil.pupil->surname)).trimmed(),
        focused);
}

} // namespace Report
