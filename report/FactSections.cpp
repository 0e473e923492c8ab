// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/FactSections.h"

#include "report/HeatMap.h"

#include <QCoreApplication>
#include <QStringList>

namespace Report {

// Writes the fact parts of the report page as markup: the summary of what the facts files held,
// each group's needs-attention table and median grids, and each pupil's grids with their lists.
// Every grid goes through WriteFactsBlock, which nests a heading, the heat map and a lists
// callback in divs whose classes this style sheet targets. The style sheet's print rules set a
// pupil's two grids side by side. Every text goes through QCoreApplication::translate in the
// Report context, with %n plurals for counts.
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
.sheet h2.grid-title { font-size: 0.95em; font-weight: normal; margin: 0.8em 0 0; border-bottom: none; }
.sheet .fact-lists h3 { font-size: 0.95em; margin: 0.3em 0 0.1em; }
@media print {
  .facts { break-inside: avoid; page-break-inside: avoid; }
  /* A pupil's two grids side by side, their lists under them, so that a
     pupil takes half a page or so. */
  .pupil-facts { display: flex; gap: 5mm; align-items: flex-start; }
  .pupil-facts .operation-facts { flex: 1 1 0; min-width: 0; }
  .pupil-facts .facts { display: block; margin: 0; }
  .pupil-facts .heat { max-width: 70mm; }
  .pupil-facts .fact-lists { font-size: 7.5pt; max-width: none; min-width: 0; }
  .pupil-facts .fact-lists h4, .pupil-facts .fact-lists h3 { font-size: 7.5pt; }
  .pupil-facts .fact-lists ol, .pupil-facts .fact-lists ul { columns: 2; margin: 0; }
  .fluent-count { margin: 0; }
  h4.grid-title { break-after: avoid; page-break-after: avoid; }
}
)";

namespace {

    // Day counts become dates through LogRecord, shown in ISO form, year-month-day.
    QString DateText(qint64 day) { return LogRecord::DateOfDayCount(day).toString(Qt::ISODate); }

    QString TimeText(const RecentTime& time)
    {
        // A recent time marked slowest stands for a fact passed over, which has no seconds to
        // show.
        if (time.slowest)
            return QCoreApplication::translate("Report", "passed over");
        return QCoreApplication::translate("Report", "%1 s").arg(CellText(time));
    }

    // Why the pupil needs attention, one text per reason; empty when not.
    QStringList Reasons(const PupilFigures& pupil)
    {
        const Needs& needs = pupil.needs;
        QStringList reasons;
        // First, one reason for each operation with slow batches: their times in seconds joined
        // with commas, worded for one batch or for several.
        for (int operation = 0; operation < OperationCount; ++operation) {
            const std::vector<int>& slow = needs.slowBatches[operation];
            if (slow.empty())
                continue;
            const QString name = OperationWord(static_cast<Operation>(operation));
            const QString over = QString::number(GuideSeconds);
            QStringList seconds;
            for (int batch : slow)
                seconds << QString::number(batch);
            const QString times = seconds.join(QStringLiteral(", "));
            reasons << (slow.size() == 1
                    ? QCoreApplication::translate("Report", "latest batch of %1 over %2 s: %3 s")
                          .arg(name, over, times)
                    : QCoreApplication::translate(
                        "Report", "latest %1 batches of %2 over %3 s: %4 s")
                          .arg(QString::number(slow.size()), name, over, times));
        }
        for (int operation = 0; operation < OperationCount; ++operation) {
            const auto kind = static_cast<Operation>(operation);
            const std::vector<int>& facts = needs.slowFacts[operation];
            if (facts.empty())
                continue;
            // Reading the grid through facts relies on a pupil with slow facts of an operation
            // having grid figures for it; the slow facts index into that grid.
            const FactGrid& grid = pupil.operations[operation].facts->grid;
            // At most four slow facts are named with their times and the rest are counted, so with
            // seven slow facts the text ends with "and 3 more".
            constexpr size_t Shown = 4;
            QStringList slow;
            for (size_t i = 0; i < facts.size() && i < Shown; ++i)
                slow << FactText(kind, facts[i]) + QStringLiteral(" (") + TimeText(grid[facts[i]])
                        + QLatin1Char(')');
            if (facts.size() > Shown)
                slow << QCoreApplication::translate(
                    "Report", "and %n more", nullptr, Plural(qint64(facts.size() - Shown)));
            // SlowMilliseconds is shown in whole seconds by integer division, so any fraction of a
            // second is dropped.
            reasons << QCoreApplication::translate("Report", "%1 facts over %2 s: %3")
                           .arg(OperationWord(kind), QString::number(SlowMilliseconds / 1000),
                               slow.join(QStringLiteral(", ")));
        }
        // A quiet pupil's reason gives the last day with practice.
        if (needs.quiet)
            reasons << QCoreApplication::translate("Report", "no practice since %1")
                           .arg(DateText(pupil.lastDay));
        return reasons;
    }

    void WriteAttention(Markup& markup, const GroupFigures& group, const QuietRule& quiet)
    {
        // The rules sentence is both the table's caption and, when nobody is listed, the text
        // after "Nobody.".
        const QString rules
            = QCoreApplication::translate("Report",
                "A pupil is listed whose latest %1 batches of an operation all took over %2 "
                "seconds, who has facts with a recent time over %3 seconds, or with %4.")
                  .arg(QString::number(LatestBatches), QString::number(GuideSeconds),
                      QString::number(SlowMilliseconds / 1000), QuietRuleText(quiet));
        markup
            .element(
                QLatin1StringView("h3"), QCoreApplication::translate("Report", "Needs attention"))
            .text(u"\n");
        // The table opens only when the first pupil with reasons is met, so a group where nobody
        // needs attention gets a short note instead of an empty table; any also picks which ending
        // is written below.
        bool any = false;
        for (const PupilFigures* pupil : group.pupils) {
            const QStringList reasons = Reasons(*pupil);
            if (reasons.isEmpty())
                continue;
            if (!any) {
                markup
                    .open(
                        QLatin1StringView("table"), { { QLatin1StringView("class"), "attention" } })
                    .text(u"\n")
                    .element(QLatin1StringView("caption"), rules)
                    .text(u"\n")
                    .open(QLatin1StringView("thead"))
                    .open(QLatin1StringView("tr"))
                    .element(
                        QLatin1StringView("th"), QCoreApplication::translate("Report", "Pupil"))
                    .element(QLatin1StringView("th"), QCoreApplication::translate("Report", "Why"))
                    .close(QLatin1StringView("tr"))
                    .close(QLatin1StringView("thead"))
                    .text(u"\n")
                    .open(QLatin1StringView("tbody"))
                    .text(u"\n");
                any = true;
            }
            // One row per listed pupil, reasons joined with semicolons, in the group's page order.
            markup.open(QLatin1StringView("tr"))
                .element(QLatin1StringView("td"), NameText(*pupil->pupil))
                .element(QLatin1StringView("td"), reasons.join(QStringLiteral("; ")))
                .close(QLatin1StringView("tr"))
                .text(u"\n");
        }
        // Closes the tbody and table opened for the first listed pupil.
        if (any)
            markup.close(QLatin1StringView("tbody")).close(QLatin1StringView("table")).text(u"\n");
        else
            markup
                .element(QLatin1StringView("p"), { { QLatin1StringView("class"), "facts-note" } },
                    QCoreApplication::translate("Report", "Nobody.") + QLatin1Char(' ') + rules)
                .text(u"\n");
    }

    // A grid with its heading above it and its lists beside it.
    void WriteFactsBlock(Markup& markup, Operation operation, const FactGrid& grid,
        QLatin1StringView headingTag, const QString& heading, const QString& title,
        const std::function<void(Markup&)>& lists, const FluentCells* fluent = nullptr)
    {
        // Three divs open here: operation-facts around the heading and the facts div, facts around
        // the heat map and fact-lists. The three closes below must stay in step with them.
        markup.open(QLatin1StringView("div"), { { QLatin1StringView("class"), "operation-facts" } })
            .text(u"\n")
            .element(headingTag, { { QLatin1StringView("class"), "grid-title" } }, heading)
            .text(u"\n")
            .open(QLatin1StringView("div"), { { QLatin1StringView("class"), "facts" } })
            .text(u"\n");
        // Only pupil grids pass their fluent cells; a group's grid leaves fluent null.
        WriteHeatMap(markup, operation, grid, title, fluent);
        markup.text(u"\n")
            .open(QLatin1StringView("div"), { { QLatin1StringView("class"), "fact-lists" } })
            .text(u"\n");
        // The caller's lists go inside the fact-lists div, beside the heat map.
        lists(markup);
        markup.close(QLatin1StringView("div"))
            .text(u"\n")
            .close(QLatin1StringView("div"))
            .text(u"\n")
            .close(QLatin1StringView("div"))
            .text(u"\n");
    }

    // An ordered or plain list, an item a line.
    void WriteList(Markup& markup, QLatin1StringView tag, const QStringList& items)
    {
        // Each item becomes one li on its own line; an empty list still writes the opening and
        // closing tags.
        markup.open(tag).text(u"\n");
        for (const QString& item : items)
            markup.element(QLatin1StringView("li"), item).text(u"\n");
        markup.close(tag).text(u"\n");
    }

    void WriteGroupGrid(Markup& markup, Operation operation, const GroupGrid& grid)
    {
        const QString name = OperationWord(operation);
        QStringList hardest;
        // Each hardest fact gives the group median, then how many pupils are over the guide; the
        // median cell's answers count picks the plural form of "of %n pupils".
        for (int fact : grid.hardest)
            hardest << QCoreApplication::translate(
                "Report", "%1: %2, %3 of %n pupils over %4 s", nullptr, grid.median[fact].answers)
                           .arg(FactText(operation, fact), TimeText(grid.median[fact]),
                               QString::number(grid.overGuide[fact]),
                               QString::number(GuideMilliseconds / 1000));
        // The group's section has its own h3, with the grid's heading an h4 under it and the heat
        // map's title naming the pupil count.
        markup
            .element(QLatin1StringView("h3"),
                QCoreApplication::translate("Report", "The group's %1 facts").arg(name))
            .text(u"\n");
        WriteFactsBlock(markup, operation, grid.median, QLatin1StringView("h4"),
            QCoreApplication::translate("Report",
                "Each cell: the median of the recent seconds of the %n pupils with %1 facts",
                nullptr, grid.pupils)
                .arg(name),
            QCoreApplication::translate(
                "Report", "The group's %1 facts: median seconds of %n pupils", nullptr, grid.pupils)
                .arg(name),
            [&](Markup& lists) {
                lists
                    .element(QLatin1StringView("h4"),
                        QCoreApplication::translate("Report", "Hardest facts"))
                    .text(u"\n");
                WriteList(lists, QLatin1StringView("ol"), hardest);
            });
    }

    void WritePupilGrid(Markup& markup, const PupilFigures& pupil, Operation operation,
        const GridFigures& facts, FactHeadings headings)
    {
        QStringList slowest;
        // The five slowest facts of the pupil's grid, each with its recent time or "passed over".
        for (int fact : SlowestFacts(facts.grid, 5))
            slowest << QStringLiteral("%1: %2").arg(
                FactText(operation, fact), TimeText(facts.grid[fact]));
        QStringList passed;
        for (const GridFigures::PassedOver& entry : facts.passedOverLately)
            passed << QCoreApplication::translate("Report", "%1, last on %2")
                          .arg(FactText(operation, entry.fact), DateText(entry.day));
        // First name before surname here, unlike NameText; trimming drops the space when either
        // part is empty.
        const QString name
            = (Text(pupil.pupil->firstName) + QLatin1Char(' ') + Text(pupil.pupil->surname))
                  .trimmed();
        // The heading tags come from headings, so the same grid can sit under a pupil on the page
        // or under a sheet's title.
        WriteFactsBlock(
            markup, operation, facts.grid, headings.grid,
            operation == Addition
                ? QCoreApplication::translate("Report", "Addition: recent seconds per fact")
                : QCoreApplication::translate("Report", "Multiplication: recent seconds per fact"),
            QCoreApplication::translate("Report", "Recent seconds per %1 fact of %2")
                .arg(OperationWord(operation), name),
            [&](Markup& lists) {
                lists
                    .element(QLatin1StringView("p"),
                        { { QLatin1StringView("class"), "fluent-count" } },
                        QCoreApplication::translate("Report",
                            "Fluent: %1 of 100 facts, framed with a \u2713. An empty cell: not yet "
                            "seen; the others are being learnt.")
                            .arg(facts.fluentCount))
                    .text(u"\n")
                    .element(headings.lists, QCoreApplication::translate("Report", "Slowest facts"))
                    .text(u"\n");
                WriteList(lists, QLatin1StringView("ol"), slowest);
                lists
                    .element(headings.lists,
                        QCoreApplication::translate("Report", "Passed over, %1 to %2")
                            .arg(DateText(facts.passedOverFrom), DateText(facts.lastDay)))
                    .text(u"\n");
                // With nothing passed over in the span, a "None." paragraph stands in for the
                // list.
                if (passed.isEmpty())
                    lists
                        .element(
                            QLatin1StringView("p"), QCoreApplication::translate("Report", "None."))
                        .text(u"\n");
                else
                    WriteList(lists, QLatin1StringView("ul"), passed);
            },
            &facts.fluent);
    }

} // namespace

QString NameText(const Pupil& pupil)
{
    // Both parts are trimmed first, so a name made only of spaces counts as empty.
    const QString surname = Text(pupil.surname).trimmed();
    const QString firstName = Text(pupil.firstName).trimmed();
    // Surname, comma, first name when both are given; otherwise whichever one exists, with no
    // comma; the placeholder only when both are empty.
    const QString name = surname.isEmpty() || firstName.isEmpty()
        ? surname + firstName
        : surname + QStringLiteral(", ") + firstName;
    return name.isEmpty() ? QCoreApplication::translate("Report", "(no name given)") : name;
}

QString QuietRuleText(const QuietRule& quiet)
{
    // A given quiet date is worded as a cutoff; otherwise the rule is the last QuietDays days of
    // the files, shown as a span from its first day to the files' last day.
    if (quiet.given)
        return QCoreApplication::translate("Report", "no practice on or after %1")
            .arg(DateText(quiet.from));
    return QCoreApplication::translate(
        "Report", "no practice in the last %1 days of the files, %2 to %3")
        .arg(QString::number(QuietDays), DateText(quiet.from), DateText(quiet.lastDay));
}

void WriteFactsSummary(Markup& markup, const PageFigures& page)
{
    markup.open(QLatin1StringView("p"), { { QLatin1StringView("class"), "facts-note" } });
    // Without facts files the paragraph only says where the program writes them, and returns
    // before the method note, which would describe nothing.
    if (!page.withFacts) {
        markup
            .sentence(QCoreApplication::translate("Report",
                          "No facts file was given, so there are no times per fact. The program "
                          "writes one, %1, beside each log: per-fact times start with the first "
                          "facts file."),
                { CodeList({ QStringLiteral("KXB36Facts.txt") }) })
            .close(QLatin1StringView("p"))
            .text(u"\n");
        return;
    }
    // Plural gives the line count as an int for %n. The sentence with dates is used only when
    // factsFirstDay is zero or more; a negative value gets the shorter sentence.
    const int lines = Plural(page.factLines);
    // %1 the files, %2 and %3 the first and last day.
    if (page.factsFirstDay >= 0)
        markup.sentence(QCoreApplication::translate("Report",
                            "Times per fact from %1: %n fact lines read, %2 to %3. Per-fact times "
                            "start with the first facts file, on %2; batches before it have none.",
                            nullptr, lines),
            { CodeList(page.factsFiles), DateText(page.factsFirstDay),
                DateText(page.factsLastDay) });
    else
        markup.sentence(QCoreApplication::translate("Report",
                            "Times per fact from %1: %n fact lines read.", nullptr, lines),
            { CodeList(page.factsFiles) });
    // The method note follows in the same paragraph: how a fact's recent time is taken, and the
    // guide in whole seconds.
    markup.text(u" ")
        .text(QCoreApplication::translate("Report",
            "A fact's time is the median of its last %1 answers, where a fact passed over counts "
            "as slower than any answer; a line found more than once counts once. The fluency "
            "guide is about %2 seconds a fact.")
                  .arg(RecentAnswers)
                  .arg(GuideMilliseconds / 1000))
        .close(QLatin1StringView("p"))
        .text(u"\n");
}

void WriteGroupFacts(Markup& markup, const GroupFigures& group, const PageFigures& page)
{
    // The attention table comes first for every group; a grid follows only for each operation that
    // some pupil of the group has facts of.
    WriteAttention(markup, group, page.quiet);
    for (int operation = 0; operation < OperationCount; ++operation) {
        if (const GroupGrid* grid = group.grids[operation].get())
            WriteGroupGrid(markup, static_cast<Operation>(operation), *grid);
    }
}

void WritePupilFacts(Markup& markup, const PupilFigures& pupil, FactHeadings headings)
{
    // The pupil-facts div opens with the first operation that has facts, so a pupil without facts
    // writes nothing, and the print rules can set the grids side by side.
    bool any = false;
    for (int operation = 0; operation < OperationCount; ++operation) {
        const GridFigures* facts = pupil.operations[operation].facts.get();
        if (!facts)
            continue;
        if (!any)
            markup.open(QLatin1StringView("div"), { { QLatin1StringView("class"), "pupil-facts" } })
                .text(u"\n");
        any = true;
        WritePupilGrid(markup, pupil, static_cast<Operation>(operation), *facts, headings);
    }
    if (any)
        markup.close(QLatin1StringView("div")).text(u"\n");
}

} // namespace Report
