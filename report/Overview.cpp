// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Overview.h"

#include "report/Chart.h"
#include "report/HeatMap.h"

#include <QCoreApplication>
#include <QStringBuilder>

#include <algorithm>
#include <climits>

namespace Report {

namespace {

    QString DateText(qint64 day) { return LogRecord::DateOfDayCount(day).toString(Qt::ISODate); }

    // The value at a share of the sorted values (0: the least, 1: the most),
    // between two neighbours where it falls between them.
    double Quantile(const std::vector<int>& sorted, double share)
    {
        const double at = share * double(sorted.size() - 1);
        const auto low = static_cast<size_t>(at);
        const size_t high = std::min(low + 1, sorted.size() - 1);
        return sorted[low] + (sorted[high] - sorted[low]) * (at - double(low));
    }

    QString Number(double value)
    {
        return QString::number(value, 'f', value == int(value) ? 0 : 1);
    }

    // What the overview says of one pupil.
    struct Summary {
        const Pupil* pupil = nullptr;
        std::array<const Fluency::OperationFacts*, OperationCount> facts {};
        std::array<int, OperationCount> fluent { -1, -1 }; // of 100; -1: no facts
        QStringList reasons;

        // Of the operations with facts, the share fluent; 0 without facts.
        double share() const
        {
            int known = 0, of = 0;
            for (int count : fluent) {
                if (count >= 0) {
                    known += count;
                    of += Fluency::OrderedFactCount;
                }
            }
            return of > 0 ? double(known) / of : 0;
        }
    };

    Summary SummaryOf(const Progress& progress, const Pupil& pupil, const FactsInput& facts,
        const QuietRule& quiet)
    {
        Summary summary;
        summary.pupil = &pupil;
        const std::uint32_t number = progress.numberOf(pupil);
        int slowFacts = 0;
        for (int operation = 0; operation < OperationCount; ++operation) {
            const auto kind = static_cast<Operation>(operation);
            const auto& batches = pupil.batches[operation];
            const size_t latest = std::min<size_t>(LatestBatches, batches.size());
            if (latest > 0
                && std::all_of(batches.end() - latest, batches.end(),
                    [](const Batch& batch) { return batch.seconds > GuideSeconds; }))
                summary.reasons << QCoreApplication::translate(
                    "Report", "%1: latest %n batches over %2 s", nullptr, int(latest))
                                       .arg(OperationWord(kind), QString::number(GuideSeconds));
            if (!facts.figures)
                continue;
            if (const FactAnswers* answers = facts.figures->of(number, kind)) {
                const FactGrid grid = GridOf(*answers);
                slowFacts += int(std::count_if(grid.begin(), grid.end(),
                    [](const RecentTime& time) { return time.over(SlowMilliseconds); }));
            }
            if (const FluencyWeeks* weeks = facts.figures->fluency(number, kind)) {
                summary.facts[operation] = &weeks->now();
                summary.fluent[operation]
                    = summary.facts[operation]->fluentCount(facts.thresholdMilliseconds);
            }
        }
        if (slowFacts > 0)
            summary.reasons.prepend(
                QCoreApplication::translate("Report", "%n facts over %1 s", nullptr, slowFacts)
                    .arg(SlowMilliseconds / 1000));
        const qint64 last = LastDayOf(progress, pupil, facts);
        const qint64 upTo = facts.notPractisedSince.isValid()
            ? std::max<qint64>(facts.lastDayOfPractice, quiet.from)
            : facts.lastDayOfPractice;
        if (last >= 0 && last < quiet.from)
            summary.reasons << QCoreApplication::translate(
                "Report", "not practised for %n days", nullptr, Plural(upTo - last));
        return summary;
    }

    QString FluentCell(int fluent)
    {
        return fluent < 0 ? QStringLiteral("<td class=\"none\">\u2014</td>")
                          : QStringLiteral("<td class=\"n\">%1</td>").arg(fluent);
    }

    // Per operation: the facts fluent over the group's pupils, now and at the
    // end of the first week of the facts.
    QString FluentFigures(const std::vector<Summary>& summaries, const FactsInput& facts,
        const Progress& progress, Operation operation)
    {
        std::vector<int> now, first;
        const std::int32_t firstWeek = WeekOf(facts.figures->firstDay());
        for (const Summary& summary : summaries) {
            if (summary.fluent[operation] < 0)
                continue;
            now.push_back(summary.fluent[operation]);
            const FluencyWeeks* weeks
                = facts.figures->fluency(progress.numberOf(*summary.pupil), operation);
            int then = 0;
            for (const FluencyWeeks::Point& point :
                weeks->fluentByWeek(facts.thresholdMilliseconds))
                if (point.week == firstWeek)
                    then = point.fluent;
            first.push_back(then);
        }
        if (now.empty())
            return QString();
        std::sort(now.begin(), now.end());
        std::sort(first.begin(), first.end());
        const double median = Quantile(now, 0.5);
        const double change = median - Quantile(first, 0.5);
        return QStringLiteral("<li>")
            % QCoreApplication::translate("Report",
                "%1: median %2 of 100 facts fluent (middle half %3 to %4, all %5 to %6); at the "
                "end of the first week, %7: %8, so %9 since.")
                  .arg(OperationWord(operation), Number(median), Number(Quantile(now, 0.25)),
                      Number(Quantile(now, 0.75)), Number(now.front()), Number(now.back()),
                      DateText(WeekStart(firstWeek) + 6), Number(Quantile(first, 0.5)),
                      (change > 0 ? QStringLiteral("+") : QString()) + Number(change))
            % QStringLiteral("</li>\n");
    }

    // Facts fluent at the end of each week from first to last, 0 before the
    // pupil's first answer and as at their last after it.
    std::vector<WeekValue> FluentWeeks(const FluencyWeeks& weeks, const FactsInput& facts,
        std::int32_t first = INT32_MAX, std::int32_t last = INT32_MIN)
    {
        const std::vector<FluencyWeeks::Point>& points
            = weeks.fluentByWeek(facts.thresholdMilliseconds);
        first = std::min(first, points.front().week);
        last = std::max(last, points.back().week);
        std::vector<WeekValue> values;
        for (std::int32_t week = first; week <= last; ++week) {
            const std::int32_t at = std::clamp(week, points.front().week, points.back().week);
            const int fluent
                = week < points.front().week ? 0 : points[size_t(at - points.front().week)].fluent;
            values.push_back(WeekValue { week, double(fluent) });
        }
        return values;
    }

    // "multiplication since 2026-09-14: 92 s to 64 s a batch, 31 to 57 facts
    // fluent": the first week's figures to the last's.
    QString TrendWords(Operation operation, const std::vector<WeekValue>& seconds,
        const std::vector<WeekValue>& fluent)
    {
        if (seconds.empty() && fluent.empty())
            return QString();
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

    QString TrendHtml(const WeekSeries& seconds, const WeekSeries& fluent, const QString& name,
        const FactsInput& facts)
    {
        QStringList words;
        for (int operation = 0; operation < OperationCount; ++operation) {
            const QString text = TrendWords(
                static_cast<Operation>(operation), seconds[operation], fluent[operation]);
            if (!text.isEmpty())
                words << text;
        }
        if (words.isEmpty())
            return QString();
        QString html = QStringLiteral("<p class=\"trend-words\">")
            % words.join(QStringLiteral("; ")).toHtmlEscaped() % QStringLiteral(".")
            % (facts.focused ? QLatin1Char(' ')
                        % QCoreApplication::translate("Report",
                            "Batch times are of check batches only, the first of each day.")
                             : QString())
            % QStringLiteral("</p>\n<div class=\"trend\">\n")
            % WeeklyChartSvg(seconds,
                QCoreApplication::translate("Report", "Median seconds per batch by week: %1")
                    .arg(name),
                false);
        if (!fluent[Addition].empty() || !fluent[Multiplication].empty())
            html += WeeklyChartSvg(fluent,
                QCoreApplication::translate("Report", "Facts fluent by week: %1").arg(name), true);
        return html % QStringLiteral("\n</div>\n");
    }

} // namespace

QString PupilTrendHtml(const Progress& progress, const Pupil& pupil, const FactsInput& facts)
{
    WeekSeries seconds, fluent;
    for (int operation = 0; operation < OperationCount; ++operation) {
        const auto kind = static_cast<Operation>(operation);
        seconds[operation] = WeeklyMedianSeconds({ &pupil.batches[operation] }, facts.focused);
        if (const FluencyWeeks* weeks
            = facts.figures ? facts.figures->fluency(progress.numberOf(pupil), kind) : nullptr)
            fluent[operation] = FluentWeeks(*weeks, facts);
    }
    const QString name
        = QString(Text(pupil.firstName) % QLatin1Char(' ') % Text(pupil.surname)).trimmed();
    return TrendHtml(seconds, fluent, name, facts);
}

QString GroupTrendHtml(
    const Progress& progress, const std::vector<const Pupil*>& group, const FactsInput& facts)
{
    WeekSeries seconds, fluent;
    for (int operation = 0; operation < OperationCount; ++operation) {
        const auto kind = static_cast<Operation>(operation);
        std::vector<const std::vector<Batch>*> lists;
        std::vector<const FluencyWeeks*> weeks;
        std::int32_t first = INT32_MAX, last = INT32_MIN;
        for (const Pupil* pupil : group) {
            lists.push_back(&pupil->batches[operation]);
            if (const FluencyWeeks* of = facts.figures
                    ? facts.figures->fluency(progress.numberOf(*pupil), kind)
                    : nullptr) {
                weeks.push_back(of);
                const auto& points = of->fluentByWeek(facts.thresholdMilliseconds);
                first = std::min(first, points.front().week);
                last = std::max(last, points.back().week);
            }
        }
        seconds[operation] = WeeklyMedianSeconds(lists, facts.focused);
        if (weeks.empty())
            continue;
        // The median over the pupils, week by week.
        std::vector<std::vector<int>> values(size_t(last - first + 1));
        for (const FluencyWeeks* of : weeks) {
            const std::vector<WeekValue> pupilWeeks = FluentWeeks(*of, facts, first, last);
            for (size_t i = 0; i < pupilWeeks.size(); ++i)
                values[i].push_back(int(pupilWeeks[i].value));
        }
        for (size_t i = 0; i < values.size(); ++i) {
            std::sort(values[i].begin(), values[i].end());
            fluent[operation].push_back(
                WeekValue { first + std::int32_t(i), Quantile(values[i], 0.5) });
        }
    }
    const QString text = Text(group.front()->group);
    return TrendHtml(seconds, fluent,
        text.trimmed().isEmpty() ? QCoreApplication::translate("Report", "No group given")
                                 : QCoreApplication::translate("Report", "Group %1").arg(text),
        facts);
}

QString GroupAnchor(int group) { return QStringLiteral("group-%1").arg(group + 1); }

QString GroupHeadingHtml(QByteArrayView group)
{
    const QString text = Text(group);
    return text.trimmed().isEmpty()
        ? QCoreApplication::translate("Report", "No group given")
        : QCoreApplication::translate("Report", "Group %1").arg(text.toHtmlEscaped());
}

std::vector<FactToTeach> FactsToTeachNext(const Progress& progress,
    const std::vector<const Pupil*>& group, const FactsInput& facts, Operation operation, int count)
{
    // Per fact, the pupils not fluent in it, and their need summed, so that
    // a fact many pupils are slow on comes before one a few are slower on,
    // or one many are not fluent in yet quick on. A fact not yet met weighs
    // as one at the threshold.
    std::array<int, Fluency::FactCount> needing {};
    std::array<double, Fluency::FactCount> need {};
    std::array<std::vector<double>, Fluency::FactCount> times;
    const Fluency::Rule rule;
    bool any = false;
    for (const Pupil* pupil : group) {
        const FluencyWeeks* weeks = facts.figures
            ? facts.figures->fluency(progress.numberOf(*pupil), operation)
            : nullptr;
        if (!weeks)
            continue;
        any = true;
        const Fluency::OperationFacts& state = weeks->now();
        for (int fact = 0; fact < Fluency::FactCount; ++fact) {
            const Fluency::FactHistory& history = state.fact(fact);
            if (history.seen())
                times[fact].push_back(history.need(0));
            if (state.fluent(fact, facts.thresholdMilliseconds))
                continue;
            ++needing[fact];
            need[fact] += history.seen() ? history.need(rule.penaltyMilliseconds)
                                         : facts.thresholdMilliseconds;
        }
    }
    if (!any)
        return {};
    std::vector<int> order;
    for (int fact = 0; fact < Fluency::FactCount; ++fact) {
        if (needing[fact] > 0)
            order.push_back(fact);
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return need[a] > need[b]; });
    if (order.size() > size_t(count))
        order.resize(size_t(count));
    std::vector<FactToTeach> next;
    for (int fact : order) {
        std::vector<double>& list = times[fact];
        std::sort(list.begin(), list.end());
        next.push_back(FactToTeach { fact, needing[fact],
            list.empty()          ? -1
                : list.size() % 2 ? list[list.size() / 2]
                                  : (list[list.size() / 2 - 1] + list[list.size() / 2]) / 2 });
    }
    return next;
}

void WriteOverview(QIODevice& out, const Progress& progress, const Groups& groups,
    const FactsInput& facts, const QuietRule& quiet)
{
    QString html = QStringLiteral("<nav class=\"contents\"><h2>")
        % QCoreApplication::translate("Report", "Contents") % QStringLiteral("</h2>\n<ul>\n");
    for (size_t index = 0; index < groups.size(); ++index) {
        const QString heading = GroupHeadingHtml(groups[index].front()->group);
        html
            += QStringLiteral("<li><a href=\"#overview-%1\">%2</a> (<a href=\"#%3\">%4</a>)</li>\n")
                   .arg(index + 1)
                   .arg(heading, GroupAnchor(int(index)),
                       QCoreApplication::translate("Report", "every pupil"));
    }
    html += QStringLiteral("</ul>\n<p class=\"fluent-rule\">")
        % QCoreApplication::translate("Report",
            "A fact is fluent as focused practice takes it: its last answer in each order right "
            "at the first try within %1 s, and its first answer of the day so on at least two of "
            "the last three days it was practised. 7 × 8 and 8 × 7 are two of the 100 facts.")
              .arg(Number(facts.thresholdMilliseconds / 1000.0))
        % QStringLiteral("</p>\n</nav>\n");

    // Written a group at a time: a school may have many groups.
    for (size_t index = 0; index < groups.size(); ++index) {
        out.write(html.toUtf8());
        html.clear();
        const std::vector<const Pupil*>& group = groups[index];
        std::vector<Summary> summaries;
        summaries.reserve(group.size());
        for (const Pupil* pupil : group)
            summaries.push_back(SummaryOf(progress, *pupil, facts, quiet));
        // Far behind the group: fewer than half its median of facts fluent.
        for (int operation = 0; operation < OperationCount; ++operation) {
            std::vector<int> fluent;
            for (const Summary& summary : summaries) {
                if (summary.fluent[operation] >= 0)
                    fluent.push_back(summary.fluent[operation]);
            }
            if (fluent.empty())
                continue;
            std::sort(fluent.begin(), fluent.end());
            const double median = Quantile(fluent, 0.5);
            for (Summary& summary : summaries) {
                if (summary.fluent[operation] >= 0 && summary.fluent[operation] < median / 2)
                    summary.reasons
                        << QCoreApplication::translate(
                               "Report", "%1: %2 facts fluent, the group's median %3")
                               .arg(OperationWord(static_cast<Operation>(operation)),
                                   QString::number(summary.fluent[operation]), Number(median));
            }
        }
        html += QStringLiteral("<section class=\"overview\" id=\"overview-%1\">\n<h2>")
                    .arg(index + 1)
            % QCoreApplication::translate("Report", "%1: overview")
                  .arg(GroupHeadingHtml(group.front()->group))
            % QStringLiteral("</h2>\n<ul class=\"figures\">\n<li>")
            % QCoreApplication::translate(
                "Report", "%n pupils", nullptr, Plural(qint64(group.size())))
            % QStringLiteral("</li>\n");
        for (int operation = 0; operation < OperationCount && facts.figures; ++operation)
            html += FluentFigures(summaries, facts, progress, static_cast<Operation>(operation));
        html += QStringLiteral("</ul>\n");

        // Ranked by need: the most reasons first, then the fewest facts fluent.
        std::vector<const Summary*> ranked;
        for (const Summary& summary : summaries)
            ranked.push_back(&summary);
        std::stable_sort(ranked.begin(), ranked.end(), [](const Summary* a, const Summary* b) {
            if (a->reasons.size() != b->reasons.size())
                return a->reasons.size() > b->reasons.size();
            return a->share() < b->share();
        });
        html += QStringLiteral("<table class=\"ranked\">\n<caption>")
            % QCoreApplication::translate("Report",
                "Ranked by need: the pupils with the most reasons first, then those with the "
                "fewest facts fluent.")
            % QStringLiteral("</caption>\n<thead><tr><th>")
            % QCoreApplication::translate("Report", "Pupil") % QStringLiteral("</th><th>")
            % QCoreApplication::translate("Report", "Fluent +") % QStringLiteral("</th><th>")
            % QCoreApplication::translate("Report", "Fluent \u00d7") % QStringLiteral("</th><th>")
            % QCoreApplication::translate("Report", "Why")
            % QStringLiteral("</th></tr></thead>\n<tbody>\n");
        for (const Summary* summary : ranked) {
            html += QStringLiteral("<tr><td><a href=\"#%1\">%2</a></td>")
                        .arg(PupilAnchor(progress, *summary->pupil), NameHtml(*summary->pupil))
                % FluentCell(summary->fluent[Addition])
                % FluentCell(summary->fluent[Multiplication]) % QStringLiteral("<td>")
                % summary->reasons.join(QStringLiteral("; ")).toHtmlEscaped()
                % QStringLiteral("</td></tr>\n");
        }
        html += QStringLiteral("</tbody></table>\n");

        for (int operation = 0; operation < OperationCount; ++operation) {
            const auto kind = static_cast<Operation>(operation);
            const std::vector<FactToTeach> nextFacts
                = FactsToTeachNext(progress, group, facts, kind, FactsToTeach);
            if (nextFacts.empty())
                continue;
            int pupils = 0;
            for (const Summary& summary : summaries)
                pupils += summary.fluent[operation] >= 0;
            html += QStringLiteral("<h3>")
                % QCoreApplication::translate("Report", "Teach next: %1").arg(OperationWord(kind))
                % QStringLiteral("</h3>\n<ol class=\"next\">\n");
            for (const FactToTeach& next : nextFacts) {
                const QString time = next.medianMilliseconds < 0
                    ? QCoreApplication::translate("Report", "none has met it")
                    : QCoreApplication::translate("Report", "their median %1 s")
                          .arg(QString::number(next.medianMilliseconds / 1000, 'f', 1));
                html += QStringLiteral("<li>")
                    % QCoreApplication::translate(
                        "Report", "%1: %2 of %n pupils not fluent; %3", nullptr, pupils)
                          .arg(FactText(kind,
                                   FactNumber(
                                       Fluency::Smaller(next.fact), Fluency::Larger(next.fact))),
                              QString::number(next.needing), time)
                    % QStringLiteral("</li>\n");
            }
            html += QStringLiteral("</ol>\n");
        }
        html += QStringLiteral("</section>\n");
    }
    out.write(html.toUtf8());
}

} // namespace Report
