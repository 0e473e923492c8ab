// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/FactSections.h"

#include "report/Chart.h"
#include "report/HeatMap.h"

#include <QCoreApplication>
#include <QStringBuilder>

#include <algorithm>

namespace Report {

const char FactsStyle[] = R"(
.facts { display: flex; flex-wrap: wrap; gap: 0.4em 1.5em; align-items: flex-start; margin: 0.4em 0; }
.heat { width: 100%; max-width: 400px; height: auto; display: block; }
.heat text { font-size: 11px; fill: #111; }
.heat .operand, .heat .sign { font-weight: bold; }
.heat .empty { fill: #fff; stroke: #ddd; stroke-width: 0.5; }
.heat .frame { fill: none; stroke: #666; stroke-width: 1; }
.heat .guide-mark { stroke: #111; stroke-width: 2; }
.heat .guide-label { fill: #111; }
.heat .fluent { fill: none; stroke: #000; stroke-width: 2.5; }
.heat .tick { font-size: 9px; font-weight: bold; }
.fact-lists { min-width: 14em; max-width: 24em; }
.fact-lists h4 { font-size: 0.95em; margin: 0.3em 0 0.1em; }
.fact-lists ol, .fact-lists ul { margin: 0.1em 0 0.5em; padding-left: 1.6em; }
.attention td { white-space: normal; }
.facts-note { margin: 0.3em 0; }
h4.grid-title { font-size: 0.95em; font-weight: normal; margin: 0.8em 0 0; }
@media print {
  .facts { break-inside: avoid; page-break-inside: avoid; }
  /* A pupil's two grids side by side, their lists under them, so that a
     pupil takes half a page or so. */
  .pupil-facts { display: flex; gap: 5mm; align-items: flex-start; }
  .pupil-facts .operation-facts { flex: 1 1 0; min-width: 0; }
  .pupil-facts .facts { display: block; margin: 0; }
  .pupil-facts .heat { max-width: 70mm; }
  .pupil-facts .fact-lists { font-size: 7.5pt; max-width: none; min-width: 0; }
  .pupil-facts .fact-lists h4 { font-size: 7.5pt; }
  .pupil-facts .fact-lists ol, .pupil-facts .fact-lists ul { columns: 2; margin: 0; }
  .fluent-count { margin: 0; }
  h4.grid-title { break-after: avoid; page-break-after: avoid; }
}
)";

namespace {

    QString DateText(qint64 day) { return LogRecord::DateOfDayCount(day).toString(Qt::ISODate); }

} // namespace

QString NameHtml(const Pupil& pupil)
{
    const QString surname = Text(pupil.surname).trimmed();
    const QString firstName = Text(pupil.firstName).trimmed();
    const QString name = surname.isEmpty() || firstName.isEmpty()
        ? surname + firstName
        : surname % QStringLiteral(", ") % firstName;
    return name.isEmpty() ? QCoreApplication::translate("Report", "(no name given)")
                          : name.toHtmlEscaped();
}

namespace {

    QString TimeText(const RecentTime& time)
    {
        if (time.slowest)
            return QCoreApplication::translate("Report", "passed over");
        return QCoreApplication::translate("Report", "%1 s").arg(CellText(time));
    }

    // The facts in order of their recent time, slowest first, up to count.
    std::vector<int> Slowest(const FactGrid& grid, size_t count)
    {
        std::vector<int> facts;
        for (int fact = 0; fact < FactCount; ++fact) {
            if (grid[fact].any())
                facts.push_back(fact);
        }
        std::stable_sort(
            facts.begin(), facts.end(), [&](int a, int b) { return grid[a].slowerThan(grid[b]); });
        if (facts.size() > count)
            facts.resize(count);
        return facts;
    }

    // Why the pupil needs attention, one text per reason; empty when not.
    QStringList Reasons(
        const Progress& progress, const Pupil& pupil, const FactsInput& facts, qint64 quietFrom)
    {
        QStringList reasons;
        for (int operation = 0; operation < OperationCount; ++operation) {
            const auto& batches = pupil.batches[operation];
            if (batches.empty())
                continue;
            const size_t latest = std::min<size_t>(LatestBatches, batches.size());
            QStringList seconds;
            for (size_t i = batches.size() - latest; i < batches.size(); ++i) {
                if (batches[i].seconds <= GuideSeconds)
                    break;
                seconds << QString::number(batches[i].seconds);
            }
            if (static_cast<size_t>(seconds.size()) == latest) {
                const QString name = OperationWord(static_cast<Operation>(operation));
                const QString over = QString::number(GuideSeconds);
                const QString times = seconds.join(QStringLiteral(", "));
                reasons << (latest == 1 ? QCoreApplication::translate(
                                "Report", "latest batch of %1 over %2 s: %3 s")
                                              .arg(name, over, times)
                                        : QCoreApplication::translate(
                                            "Report", "latest %1 batches of %2 over %3 s: %4 s")
                                              .arg(QString::number(latest), name, over, times));
            }
        }
        for (int operation = 0; operation < OperationCount && facts.figures; ++operation) {
            const auto kind = static_cast<Operation>(operation);
            const FactAnswers* answers = facts.figures->of(progress.numberOf(pupil), kind);
            if (!answers)
                continue;
            const FactGrid grid = GridOf(*answers);
            QStringList slow;
            for (int fact : Slowest(grid, FactCount)) {
                if (grid[fact].over(SlowMilliseconds))
                    slow << FactText(kind, fact) % QStringLiteral(" (") % TimeText(grid[fact])
                            % QLatin1Char(')');
            }
            if (slow.isEmpty())
                continue;
            constexpr int Shown = 4;
            const qsizetype more = slow.size() - Shown;
            if (more > 0)
                slow = slow.mid(0, Shown)
                    << QCoreApplication::translate("Report", "and %n more", nullptr, Plural(more));
            reasons << QCoreApplication::translate("Report", "%1 facts over %2 s: %3")
                           .arg(OperationWord(kind), QString::number(SlowMilliseconds / 1000),
                               slow.join(QStringLiteral(", ")));
        }
        const qint64 last = LastDayOf(progress, pupil, facts);
        if (last >= 0 && last < quietFrom)
            reasons << QCoreApplication::translate("Report", "no practice since %1")
                           .arg(DateText(last));
        return reasons;
    }

    QString AttentionHtml(const Progress& progress, const std::vector<const Pupil*>& group,
        const FactsInput& facts, const QuietRule& quiet)
    {
        QString rows;
        for (const Pupil* pupil : group) {
            const QStringList reasons = Reasons(progress, *pupil, facts, quiet.from);
            if (!reasons.isEmpty())
                rows += QStringLiteral("<tr><td>") % NameHtml(*pupil) % QStringLiteral("</td><td>")
                    % reasons.join(QStringLiteral("; ")).toHtmlEscaped()
                    % QStringLiteral("</td></tr>\n");
        }
        const QString rules
            = QCoreApplication::translate("Report",
                "A pupil is listed whose latest %1 batches of an operation all took over %2 "
                "seconds, who has facts with a recent time over %3 seconds, or with %4.")
                  .arg(QString::number(LatestBatches), QString::number(GuideSeconds),
                      QString::number(SlowMilliseconds / 1000), quiet.text);
        const QString heading = QStringLiteral("<h3>")
            % QCoreApplication::translate("Report", "Needs attention") % QStringLiteral("</h3>\n");
        if (rows.isEmpty())
            return heading % QStringLiteral("<p class=\"facts-note\">")
                % QCoreApplication::translate("Report", "Nobody.") % QLatin1Char(' ') % rules
                % QStringLiteral("</p>\n");
        return heading % QStringLiteral("<table class=\"attention\">\n<caption>") % rules
            % QStringLiteral("</caption>\n<thead><tr><th>")
            % QCoreApplication::translate("Report", "Pupil") % QStringLiteral("</th><th>")
            % QCoreApplication::translate("Report", "Why")
            % QStringLiteral("</th></tr></thead>\n<tbody>\n") % rows
            % QStringLiteral("</tbody></table>\n");
    }

    // A grid with its lists beside it.
    // A grid with its heading above it and its lists beside it.
    QString FactsBlock(Operation operation, const FactGrid& grid, const QString& heading,
        const QString& title, const QString& lists, const FluentCells* fluent = nullptr)
    {
        return QStringLiteral("<div class=\"operation-facts\">\n<h4 class=\"grid-title\">")
            % heading % QStringLiteral("</h4>\n<div class=\"facts\">\n")
            % HeatMapSvg(operation, grid, title, fluent)
            % QStringLiteral("\n<div class=\"fact-lists\">\n") % lists
            % QStringLiteral("</div>\n</div>\n</div>\n");
    }

} // namespace

qint64 LastDayOf(const Progress& progress, const Pupil& pupil, const FactsInput& facts)
{
    qint64 last = -1;
    for (const auto& batches : pupil.batches) {
        if (!batches.empty())
            last = std::max<qint64>(last, batches.back().day);
    }
    for (int operation = 0; operation < OperationCount && facts.figures; ++operation) {
        if (const FactAnswers* answers
            = facts.figures->of(progress.numberOf(pupil), static_cast<Operation>(operation)))
            last = std::max<qint64>(last, answers->lastDay());
    }
    return last;
}

QuietRule QuietRuleOf(const FactsInput& facts)
{
    if (facts.notPractisedSince.isValid()) {
        const qint64 from = LogRecord::DayCount(facts.notPractisedSince);
        return {
            from,
            QCoreApplication::translate("Report", "no practice on or after %1").arg(DateText(from))
        };
    }
    const qint64 lastDay = facts.lastDayOfPractice;
    const qint64 from = lastDay - (QuietDays - 1);
    return { from,
        QCoreApplication::translate(
            "Report", "no practice in the last %1 days of the files, %2 to %3")
            .arg(QString::number(QuietDays), DateText(from), DateText(lastDay)) };
}

QString FactsSummaryHtml(const FactsInput& facts)
{
    if (!facts.figures || facts.files.isEmpty()) {
        return QStringLiteral("<p class=\"facts-note\">")
            % QCoreApplication::translate("Report",
                "No facts file was given, so there are no times per fact. The program writes "
                "one, %1, beside each log: per-fact times start with the first facts file.")
                  .arg(QStringLiteral("<code>KXB36Facts.txt</code>"))
            % QStringLiteral("</p>\n");
    }
    QStringList names;
    for (const QString& file : facts.files)
        names << QStringLiteral("<code>") % file.toHtmlEscaped() % QStringLiteral("</code>");
    const QString files = names.join(QStringLiteral(", "));
    const int lines = Plural(facts.figures->lines());
    // %1 the files, %2 and %3 the first and last day.
    QString html = QStringLiteral("<p class=\"facts-note\">")
        % (facts.figures->firstDay() >= 0
                ? QCoreApplication::translate("Report",
                    "Times per fact from %1: %n fact lines read, %2 to %3. Per-fact times start "
                    "with the first facts file, on %2; batches before it have none.",
                    nullptr, lines)
                      .arg(files, DateText(facts.figures->firstDay()),
                          DateText(facts.figures->lastDay()))
                : QCoreApplication::translate(
                    "Report", "Times per fact from %1: %n fact lines read.", nullptr, lines)
                      .arg(files));
    html += QLatin1Char(' ')
        % QCoreApplication::translate("Report",
            "A fact's time is the median of its last %1 answers, where a fact passed over counts "
            "as slower than any answer; a line found more than once counts once. The fluency "
            "guide is about %2 seconds a fact.")
              .arg(RecentAnswers)
              .arg(GuideMilliseconds / 1000)
        % QStringLiteral("</p>\n");
    return html;
}

QString GroupFactsHtml(const Progress& progress, const std::vector<const Pupil*>& group,
    const FactsInput& facts, const QuietRule& quiet)
{
    QString html = AttentionHtml(progress, group, facts, quiet);
    if (!facts.figures)
        return html;
    for (int operation = 0; operation < OperationCount; ++operation) {
        const auto kind = static_cast<Operation>(operation);
        std::vector<FactGrid> grids;
        for (const Pupil* pupil : group) {
            if (const FactAnswers* answers = facts.figures->of(progress.numberOf(*pupil), kind))
                grids.push_back(GridOf(*answers));
        }
        if (grids.empty())
            continue;
        FactGrid median;
        std::array<int, FactCount> overGuide {};
        for (int fact = 0; fact < FactCount; ++fact) {
            std::vector<RecentTime> times;
            for (const FactGrid& grid : grids) {
                times.push_back(grid[fact]);
                overGuide[fact] += grid[fact].over(GuideMilliseconds);
            }
            median[fact] = MedianOf(std::move(times));
        }
        QString lists = QStringLiteral("<h4>")
            % QCoreApplication::translate("Report", "Hardest facts")
            % QStringLiteral("</h4>\n<ol>\n");
        for (int fact : Slowest(median, 5)) {
            const int pupils = median[fact].answers;
            lists += QStringLiteral("<li>")
                % QCoreApplication::translate(
                    "Report", "%1: %2, %3 of %n pupils over %4 s", nullptr, pupils)
                      .arg(FactText(kind, fact), TimeText(median[fact]),
                          QString::number(overGuide[fact]),
                          QString::number(GuideMilliseconds / 1000))
                % QStringLiteral("</li>\n");
        }
        lists += QStringLiteral("</ol>\n");
        const QString name = OperationWord(kind);
        const int pupils = Plural(static_cast<qint64>(grids.size()));
        const QString title = QCoreApplication::translate(
            "Report", "The group's %1 facts: median seconds of %n pupils", nullptr, pupils)
                                  .arg(name);
        html += QStringLiteral("<h3>")
            % QCoreApplication::translate("Report", "The group's %1 facts").arg(name)
            % QStringLiteral("</h3>\n")
            % FactsBlock(kind, median,
                QCoreApplication::translate("Report",
                    "Each cell: the median of the recent seconds of the %n pupils with %1 facts",
                    nullptr, pupils)
                    .arg(name),
                title, lists);
    }
    return html;
}

QString PupilFactsHtml(const Progress& progress, const Pupil& pupil, const FactsInput& facts)
{
    if (!facts.figures)
        return QString();
    QString html;
    for (int operation = 0; operation < OperationCount; ++operation) {
        const auto kind = static_cast<Operation>(operation);
        const FactAnswers* answers = facts.figures->of(progress.numberOf(pupil), kind);
        if (!answers)
            continue;
        const FactGrid grid = GridOf(*answers);
        QString lists = QStringLiteral("<h4>")
            % QCoreApplication::translate("Report", "Slowest facts")
            % QStringLiteral("</h4>\n<ol>\n");
        for (int fact : Slowest(grid, 5))
            lists += QStringLiteral("<li>%1: %2</li>\n")
                         .arg(FactText(kind, fact), TimeText(grid[fact]));
        lists += QStringLiteral("</ol>\n");

        // Every fact passed over in the pupil's last two weeks, latest first.
        const std::int32_t from = answers->lastDay() - (PassedOverDays - 1);
        std::vector<int> passed;
        for (int fact = 0; fact < FactCount; ++fact) {
            if (answers->lastPassedOver(fact) >= from)
                passed.push_back(fact);
        }
        std::stable_sort(passed.begin(), passed.end(),
            [&](int a, int b) { return answers->lastPassedOver(a) > answers->lastPassedOver(b); });
        lists += QStringLiteral("<h4>")
            % QCoreApplication::translate("Report", "Passed over, %1 to %2")
                  .arg(DateText(from), DateText(answers->lastDay()))
            % QStringLiteral("</h4>\n");
        if (passed.empty()) {
            lists += QStringLiteral("<p>") % QCoreApplication::translate("Report", "None.")
                % QStringLiteral("</p>\n");
        } else {
            lists += QStringLiteral("<ul>\n");
            for (int fact : passed) {
                lists += QStringLiteral("<li>")
                    % QCoreApplication::translate("Report", "%1, last on %2")
                          .arg(FactText(kind, fact), DateText(answers->lastPassedOver(fact)))
                    % QStringLiteral("</li>\n");
            }
            lists += QStringLiteral("</ul>\n");
        }
        const QString name
            = QString(Text(pupil.firstName) % QLatin1Char(' ') % Text(pupil.surname)).trimmed();
        const QString heading = kind == Addition
            ? QCoreApplication::translate("Report", "Addition: recent seconds per fact")
            : QCoreApplication::translate("Report", "Multiplication: recent seconds per fact");
        // Fluent, learning or not yet seen, as focused practice takes it.
        FluentCells fluent {};
        int fluentCount = 0;
        if (const FluencyWeeks* weeks = facts.figures->fluency(progress.numberOf(pupil), kind)) {
            const Fluency::OperationFacts& state = weeks->now();
            for (int fact = 0; fact < FactCount; ++fact)
                fluent[fact] = state.fluent(Fluency::FactIndex(fact / FactRecord::OperandCount,
                                                fact % FactRecord::OperandCount),
                    facts.thresholdMilliseconds);
            fluentCount = state.fluentCount(facts.thresholdMilliseconds);
        }
        lists = QStringLiteral("<p class=\"fluent-count\">")
            % QCoreApplication::translate("Report",
                "Fluent: %1 of 100 facts, framed with a \u2713. An empty cell: not yet seen; the "
                "others are being learnt.")
                  .arg(fluentCount)
            % QStringLiteral("</p>\n") % lists;
        html += FactsBlock(kind, grid, heading,
            QCoreApplication::translate("Report", "Recent seconds per %1 fact of %2")
                .arg(OperationWord(kind), name),
            lists, &fluent);
    }
    return html.isEmpty()
        ? html
        : QStringLiteral("<div class=\"pupil-facts\">\n") % html % QStringLiteral("</div>\n");
}

} // namespace Report
