// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Page.h"

#include "report/FactSections.h"
#include "report/Overview.h"
#include "report/TrendSection.h"

#include "common/Language.h"
#include "pupils/PupilKey.h"

#include <QCoreApplication>
#include <QLocale>

#include <functional>

namespace Report {

namespace {

    // The page's stylesheet, which WriteHead puts in the head together with FactsStyle. The class
    // names here are the ones the writers below set (summary, guide, n, none, addition,
    // multiplication, pupil, unread and others), so renaming a class on either side breaks its
    // look. When printing, each group section starts a new page, and so does each sheet after the
    // first. Each overview section also starts a new page, unless it is the first section among
    // its siblings. Table heads repeat on each printed page, and the contents list is hidden.
    const char Style[] = R"(
body { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; font-size: 11pt;
       color: #111; margin: 1.5em auto; max-width: 66em; padding: 0 1em; }
h1 { font-size: 1.6em; margin-bottom: 0.2em; }
h2 { font-size: 1.3em; margin-top: 2em; border-bottom: 2px solid #444; }
h3 { font-size: 1em; margin: 1.2em 0 0.2em; }
.summary, .guide { margin: 0.3em 0; }
.guide { background: #f1f3f5; border-left: 4px solid #2b8a3e; padding: 0.4em 0.8em; }
table { border-collapse: collapse; margin: 0.6em 0; }
th, td { border: 1px solid #bbb; padding: 0.15em 0.5em; }
th { background: #e9ecef; }
td { white-space: nowrap; }
caption { caption-side: bottom; text-align: left; font-size: 0.9em; color: #444; }
td.n { text-align: right; font-variant-numeric: tabular-nums; }
td.none { color: #888; text-align: center; }
th.addition { border-top: 3px solid #d9480f; }
th.multiplication { border-top: 3px solid #1c5fb0; }
.pupil { break-inside: avoid; page-break-inside: avoid; }
.chart { width: 100%; max-width: 720px; height: auto; display: block; }
.chart text { font-size: 11px; fill: #333; }
.chart .grid { stroke: #ddd; stroke-width: 1; }
.chart .frame { stroke: #666; stroke-width: 1; }
.chart .guide { stroke: #2b8a3e; stroke-width: 1.5; stroke-dasharray: 2 3; }
.chart .guide-label { fill: #2b8a3e; }
.passed td { font-size: 0.9em; }
.typed { white-space: pre; font-family: monospace; }
.spellings { font-size: 0.9em; margin: 0.2em 0; }
.trend { display: flex; gap: 1em; }
.trend .chart { width: 49%; }
.trend-words { margin: 0.2em 0; }
.sheet h1 { margin-bottom: 0; }
.sheet h2 { margin-top: 0.8em; }
nav.contents ul { columns: 3; margin: 0.2em 0; }
.overview .figures { margin: 0.3em 0; padding-left: 1.4em; }
.ranked td { white-space: normal; padding: 0.05em 0.4em; }
.ranked td:first-child { white-space: nowrap; }
ol.next { margin: 0.1em 0 0.4em; columns: 2; }
.overview h3 { margin: 0.6em 0 0.1em; }
.unread h2 { color: #a61e1e; border-bottom-color: #a61e1e; }
@media print {
  @page { size: A4; margin: 10mm 12mm; }
  body { margin: 0; max-width: none; font-size: 9pt; }
  .pupil { border-top: 1px solid #888; padding-top: 1mm; }
  .pupil h3 { margin: 0.2em 0; }
  .trend .chart { max-height: 32mm; }
  .chart { max-height: 45mm; }
  table { font-size: 8.5pt; }
  section.group { break-before: page; page-break-before: always; }
  section.sheet + section.sheet { break-before: page; page-break-before: always; }
  section.overview { break-before: page; page-break-before: always; }
  section.overview:first-of-type { break-before: auto; page-break-before: auto; }
  nav.contents h2, nav.contents ul, .fluent-rule { display: none; }
  a { color: inherit; text-decoration: none; }
  h2, h3 { break-after: avoid; page-break-after: avoid; }
  thead { display: table-header-group; }
  tr { break-inside: avoid; page-break-inside: avoid; }
}
)";

    using Attributes = Markup::Attributes;
    // The attribute name that every writer below uses to set a class from the stylesheet.
    constexpr QLatin1StringView Class("class");

    // Whole numbers are shown without decimals and others with one, so 60.0 gives "60" and 61.47
    // gives "61.5". The English locale keeps the point and the grouping the same on every system,
    // so 1234.5 gives "1,234.5".
    QString SecondsText(double seconds)
    {
        return QLocale(QLocale::English).toString(seconds, 'f', seconds == int(seconds) ? 0 : 1);
    }

    // Grouped in the English way whatever the system locale, so 12345 gives "12,345".
    QString Count(qint64 n) { return QLocale(QLocale::English).toString(n); }

    // Turns a day count, as batches and clock entries hold it, into an ISO date such as
    // "2024-03-07".
    QString DateText(qint64 day) { return LogRecord::DateOfDayCount(day).toString(Qt::ISODate); }

    // A blank is shown as a dash, so that the table does not look broken.
    QString Shown(QByteArrayView field)
    {
        // The trim only decides whether the field is blank; a field that is not blank is shown
        // with its own spaces kept.
        const QString text = Text(field);
        return text.trimmed().isEmpty() ? QStringLiteral("\u2014") : text;
    }

    // A section that lists what to look into: its heading, what the list
    // means, and a table of a row per entry, which writeRows writes.
    void WriteListSection(Markup& markup, const char* name, const QString& heading,
        const QString& meaning, const QStringList& columns,
        const std::function<void(Markup&)>& writeRows)
    {
        // name becomes the section's class ("unread", "clocks", "never", "several", "passed"),
        // which the stylesheet can target, as it does for .unread h2. The caller's writeRows runs
        // between the opening and closing of tbody, so callers write only tr elements and never
        // have to balance the table's other tags.
        markup.open(QLatin1StringView("section"), { { Class, name } })
            .element(QLatin1StringView("h2"), heading)
            .text(u"\n")
            .element(QLatin1StringView("p"), meaning)
            .text(u"\n")
            .open(QLatin1StringView("table"))
            .text(u"\n")
            .open(QLatin1StringView("thead"))
            .open(QLatin1StringView("tr"));
        // One header cell per column, so each row that writeRows writes should have as many cells
        // as columns has entries.
        for (const QString& column : columns)
            markup.element(QLatin1StringView("th"), column);
        markup.close(QLatin1StringView("tr"))
            .close(QLatin1StringView("thead"))
            .text(u"\n")
            .open(QLatin1StringView("tbody"))
            .text(u"\n");
        // Called exactly once, after the head of the table is complete and before tbody is closed.
        writeRows(markup);
        markup.close(QLatin1StringView("tbody"))
            .close(QLatin1StringView("table"))
            .close(QLatin1StringView("section"))
            .text(u"\n");
    }

    // A row of cells, each a text in the element or elements given.
    void WriteRow(Markup& markup, std::initializer_list<std::pair<QString, const char*>> cells)
    {
        // A cell whose inner is null gets its text directly. Otherwise the text is wrapped in that
        // element, for example "code" for a file path.
        markup.open(QLatin1StringView("tr"));
        for (const auto& [text, inner] : cells) {
            markup.open(QLatin1StringView("td"));
            if (inner)
                markup.element(QLatin1StringView(inner), text);
            else
                markup.text(text);
            markup.close(QLatin1StringView("td"));
        }
        markup.close(QLatin1StringView("tr")).text(u"\n");
    }

    // Opens the summary paragraph, fills it with sentences, and closes it before writing the
    // separate guide paragraph. from is a Markup::Part, so it can be either the translated phrase
    // for no logs or the list of log names as code.
    void WriteSummary(Markup& markup, const PageFigures& page)
    {
        const Markup::Part from = page.logs.isEmpty()
            ? Markup::Part(QCoreApplication::translate("Report", "no results log"))
            : CodeList(page.logs);
        const QString finished = QCoreApplication::translate(
            "Report", "%n finished batches", nullptr, Plural(page.batches));
        const QString by = QCoreApplication::translate(
            "Report", "by %n pupils", nullptr, Plural(qint64(page.pupils.size())));
        // The dates are written only when there is at least one batch. Without batches, firstDay
        // and lastDay stay at -1 and have no date to show.
        markup.open(QLatin1StringView("p"), { { Class, "summary" } });
        // %1 the logs, %2 the batches, %3 by whom, %4 and %5 the first and
        // last day.
        if (page.batches > 0)
            markup.sentence(QCoreApplication::translate("Report", "From %1: %2 %3, %4 to %5."),
                { from, finished, by, DateText(page.firstDay), DateText(page.lastDay) });
        else
            markup.sentence(
                QCoreApplication::translate("Report", "From %1: %2 %3."), { from, finished, by });
        // The sentence about repeated lines appears only when some lines were skipped as repeats.
        // With zero repeats the summary says nothing about them.
        if (page.repeatedLines > 0)
            markup.text(u" ").text(QCoreApplication::translate("Report",
                "%n lines that another log holds as often are not counted again.", nullptr,
                Plural(page.repeatedLines)));
        // The quit note always ends the summary. The guide paragraph fills in GuideSeconds for
        // both of its %1 markers.
        markup.text(u" ")
            .text(QCoreApplication::translate(
                "Report", "Quit records (999 seconds) are not batches and are not counted."))
            .close(QLatin1StringView("p"))
            .text(u"\n")
            .element(QLatin1StringView("p"), { { Class, "guide" } },
                QCoreApplication::translate("Report",
                    "Fluency guide: twenty problems at about 3 seconds each make a batch of about "
                    "%1 seconds. The dotted green line in each chart marks %1 seconds.")
                    .arg(GuideSeconds))
            .text(u"\n");
    }

    // Written only when something could not be read, so a clean run shows no such section. Each
    // path is shown as code and its reason as plain text.
    void WriteUnread(Markup& markup, const std::vector<Unread>& unread)
    {
        if (unread.empty())
            return;
        WriteListSection(markup, "unread",
            QCoreApplication::translate("Report", "Files and folders not read"),
            QCoreApplication::translate("Report",
                "%n files or folders could not be read: what they hold is missing from this "
                "report.",
                nullptr, Plural(qint64(unread.size()))),
            { QCoreApplication::translate("Report", "File or folder"),
                QCoreApplication::translate("Report", "Why") },
            [&](Markup& rows) {
                for (const Unread& entry : unread)
                    WriteRow(rows, { { entry.path, "code" }, { entry.why, nullptr } });
            });
    }

    // Written only when some file has lines dated after check.today. The meaning text shows
    // check.today, so the teacher sees which day the lines were compared against.
    void WriteClocks(Markup& markup, const ToCheck& check)
    {
        if (check.clocks.empty())
            return;
        WriteListSection(markup, "clocks", QCoreApplication::translate("Report", "Clocks to check"),
            QCoreApplication::translate("Report",
                "Some lines are dated after today, %1: the computer that wrote them had a wrong "
                "date. They count with the date they have, but they do not decide who has "
                "practised lately. Set the clock of the computer each file comes from.")
                .arg(check.today.toString(Qt::ISODate)),
            { QCoreApplication::translate("Report", "File"),
                QCoreApplication::translate("Report", "Lines dated after today"),
                QCoreApplication::translate("Report", "Latest date") },
            [&](Markup& rows) {
                // Each file gets one row: its name as code, the count of lines dated ahead in a
                // right-aligned number cell, and the latest of those dates.
                for (const DatedAhead& clock : check.clocks) {
                    rows.open(QLatin1StringView("tr"))
                        .open(QLatin1StringView("td"))
                        .element(QLatin1StringView("code"), clock.file)
                        .close(QLatin1StringView("td"))
                        .element(QLatin1StringView("td"), { { Class, "n" } }, Count(clock.lines))
                        .element(QLatin1StringView("td"), DateText(clock.lastDay))
                        .close(QLatin1StringView("tr"))
                        .text(u"\n");
                }
            });
    }

    // A name of the class list as the page shows it: a direction control
    // there would turn the page around it.
    QString ListedName(const ClassList::Entry& entry)
    {
        // Surname first, then a comma and the first name. Both go through Marked with the same
        // test that WriteNeverPractised applies to the group.
        return Marked(entry.surname, PupilKey::IsDirectionControl) + QStringLiteral(", ")
            + Marked(entry.firstName, PupilKey::IsDirectionControl);
    }

    // Skipped when every pupil of the class list has practised, or when the list gave no entries
    // to check.
    void WriteNeverPractised(Markup& markup, const std::vector<ClassList::Entry>& pupils)
    {
        if (pupils.empty())
            return;
        WriteListSection(markup, "never", QCoreApplication::translate("Report", "Never practised"),
            QCoreApplication::translate("Report",
                "%n pupils of the class list have no batch in the files read.", nullptr,
                Plural(qint64(pupils.size()))),
            { QCoreApplication::translate("Report", "Group"),
                QCoreApplication::translate("Report", "Pupil") },
            [&](Markup& rows) {
                for (const ClassList::Entry& pupil : pupils)
                    WriteRow(rows,
                        { { Marked(pupil.group, PupilKey::IsDirectionControl), nullptr },
                            { ListedName(pupil), nullptr } });
            });
    }

    // Skipped when no ungrouped name matched more than one group. The groups arrive already in
    // display form, with a blank group as a dash, and are joined with commas.
    void WriteInSeveralGroups(Markup& markup, const std::vector<InSeveralGroups>& pupils)
    {
        if (pupils.empty())
            return;
        WriteListSection(markup, "several",
            QCoreApplication::translate("Report", "Class list names in several groups"),
            QCoreApplication::translate("Report",
                "%n pupils of the class list have no group there, and pupils of that name have "
                "practised in more than one group: each is taken as practised. Give their group "
                "in the class list to tell them apart.",
                nullptr, Plural(qint64(pupils.size()))),
            { QCoreApplication::translate("Report", "Pupil"),
                QCoreApplication::translate("Report", "Groups") },
            [&](Markup& rows) {
                // One row per ungrouped class-list entry: the listed name, and all the groups its
                // name practised in.
                for (const InSeveralGroups& pupil : pupils)
                    WriteRow(rows,
                        { { ListedName(pupil.entry), nullptr },
                            { pupil.groups.join(QStringLiteral(", ")), nullptr } });
            });
    }

    // Unlike the other list sections, this one is always written. When nothing was passed over, it
    // says so in a short section with the same class and heading.
    void WritePassedOver(Markup& markup, const PageFigures& page)
    {
        const QString heading = QCoreApplication::translate("Report", "Lines passed over");
        if (page.passedOver.empty()) {
            markup.open(QLatin1StringView("section"), { { Class, "passed" } })
                .element(QLatin1StringView("h2"), heading)
                .element(QLatin1StringView("p"),
                    QCoreApplication::translate("Report", "None: every line was read."))
                .close(QLatin1StringView("section"))
                .text(u"\n");
            return;
        }
        WriteListSection(markup, "passed", heading,
            QCoreApplication::translate("Report",
                "%n lines could not be read as results and count nowhere.", nullptr,
                Plural(page.passedOverLines)),
            { QCoreApplication::translate("Report", "File"),
                QCoreApplication::translate("Report", "Line"),
                QCoreApplication::translate("Report", "Why") },
            [&](Markup& rows) {
                for (const PassedOver& entry : page.passedOver) {
                    // When entry.unlisted is above zero, the cell shows "N more" instead of line
                    // numbers. Otherwise it shows the single line, or an en-dash range: firstLine
                    // 12 and lastLine 15 give "12–15".
                    const QString where = entry.unlisted > 0 ? QCoreApplication::translate(
                                              "Report", "%n more", nullptr, Plural(entry.unlisted))
                        : entry.firstLine == entry.lastLine
                        ? QString::number(entry.firstLine)
                        : QStringLiteral("%1\u2013%2").arg(entry.firstLine).arg(entry.lastLine);
                    rows.open(QLatin1StringView("tr"))
                        .open(QLatin1StringView("td"))
                        .element(QLatin1StringView("code"), entry.file)
                        .close(QLatin1StringView("td"))
                        .element(QLatin1StringView("td"), { { Class, "n" } }, where)
                        .element(QLatin1StringView("td"), entry.why)
                        .close(QLatin1StringView("tr"))
                        .text(u"\n");
                }
            });
    }

    // Always fills the five columns that one operation has under its header. With no batches, that
    // is a "0" cell followed by one cell spanning four columns, so the row stays aligned with the
    // five sub-headings.
    void WriteFigureCells(Markup& markup, const Figures& figures)
    {
        const Attributes number { { Class, "n" } };
        if (figures.batches == 0) {
            markup.element(QLatin1StringView("td"), number, u"0")
                .element(QLatin1StringView("td"),
                    { { Class, "none" }, { QLatin1StringView("colspan"), 4 } },
                    QCoreApplication::translate("Report", "no batch"));
            return;
        }
        markup.element(QLatin1StringView("td"), number, Count(figures.batches))
            .element(QLatin1StringView("td"), number, SecondsText(figures.best))
            .element(QLatin1StringView("td"), number, SecondsText(figures.median))
            .element(QLatin1StringView("td"), number, SecondsText(figures.latest))
            .element(QLatin1StringView("td"), figures.lastDate.toString(Qt::ISODate));
    }

    // The head has two rows. Surname and first name span both rows. Each operation header spans
    // five columns above the sub-headings Batches, Best, Median, Latest and Last batch.
    void WriteGroupTable(Markup& markup, const GroupFigures& group)
    {
        const QLatin1StringView th("th");
        markup.open(QLatin1StringView("table"))
            .text(u"\n")
            .element(QLatin1StringView("caption"),
                QCoreApplication::translate(
                    "Report", "Best, median and latest are seconds per batch of twenty problems."))
            .text(u"\n")
            .open(QLatin1StringView("thead"))
            .open(QLatin1StringView("tr"))
            .element(th, { { QLatin1StringView("rowspan"), 2 } },
                QCoreApplication::translate("Report", "Surname"))
            .element(th, { { QLatin1StringView("rowspan"), 2 } },
                QCoreApplication::translate("Report", "First name"))
            .element(th, { { QLatin1StringView("colspan"), 5 }, { Class, "addition" } },
                QCoreApplication::translate("Report", "Addition"))
            .element(th, { { QLatin1StringView("colspan"), 5 }, { Class, "multiplication" } },
                QCoreApplication::translate("Report", "Multiplication"))
            .close(QLatin1StringView("tr"))
            .text(u"\n")
            .open(QLatin1StringView("tr"));
        // The five sub-headings are repeated once per operation. They match the five cells that
        // WriteFigureCells writes for each entry of pupil->operations.
        for (int operation = 0; operation < OperationCount; ++operation)
            markup.element(th, QCoreApplication::translate("Report", "Batches"))
                .element(th, QCoreApplication::translate("Report", "Best"))
                .element(th, QCoreApplication::translate("Report", "Median"))
                .element(th, QCoreApplication::translate("Report", "Latest"))
                .element(th, QCoreApplication::translate("Report", "Last batch"));
        markup.close(QLatin1StringView("tr"))
            .close(QLatin1StringView("thead"))
            .text(u"\n")
            .open(QLatin1StringView("tbody"))
            .text(u"\n");
        // One row per pupil in group order. A blank name field shows as a dash through Shown.
        for (const PupilFigures* pupil : group.pupils) {
            markup.open(QLatin1StringView("tr"))
                .element(QLatin1StringView("td"), Shown(pupil->pupil->surname))
                .element(QLatin1StringView("td"), Shown(pupil->pupil->firstName));
            for (const OperationFigures& operation : pupil->operations)
                WriteFigureCells(markup, operation.batches);
            markup.close(QLatin1StringView("tr")).text(u"\n");
        }
        markup.close(QLatin1StringView("tbody")).close(QLatin1StringView("table")).text(u"\n");
    }

    // The other ways the pupil's name was typed, each in quotes with its
    // blanks kept, so that a teacher sees what was joined.
    void WriteSpellings(Markup& markup, const Pupil& pupil)
    {
        // With fewer than two spellings there is nothing else to show, so no paragraph is written.
        if (pupil.spellings.size() < 2)
            return;
        markup.open(QLatin1StringView("p"), { { Class, "spellings" } })
            .sentence(QCoreApplication::translate("Report",
                          "Also typed as %1; counted as one pupil, since names are matched without "
                          "regard to case, blanks, how accents are typed or characters that do "
                          "not show."),
                { std::function<void(Markup&)>([&pupil](Markup& typed) {
                    // The spelling whose surname, first name and group all equal the pupil's own
                    // fields is skipped, so only the other ways of typing the name are listed.
                    // first makes sure commas go only between the quoted spellings.
                    bool first = true;
                    for (const Spelling& spelling : pupil.spellings) {
                        if (spelling.surname == pupil.surname
                            && spelling.firstName == pupil.firstName
                            && spelling.group == pupil.group)
                            continue;
                        if (!first)
                            typed.text(u", ");
                        first = false;
                        // Each spelling goes in a span of class "typed", whose style keeps white
                        // space. Marked with IsInvisible is applied to the surname and the first
                        // name between the quotes.
                        typed.element(QLatin1StringView("span"), { { Class, "typed" } },
                            QStringLiteral("\u201c")
                                + Marked(Text(spelling.surname), PupilKey::IsInvisible)
                                + QStringLiteral(", ")
                                + Marked(Text(spelling.firstName), PupilKey::IsInvisible)
                                + QStringLiteral("\u201d"));
                    }
                }) })
            .close(QLatin1StringView("p"))
            .text(u"\n");
    }

    // The section's id comes from GroupAnchor(index), where index is the group's position in
    // page.groups. This is what the overview's links point to. The order is fixed: table, trend,
    // group facts, and then one block per pupil.
    void WriteGroup(Markup& markup, const GroupFigures& group, int index, const PageFigures& page)
    {
        markup
            .open(QLatin1StringView("section"),
                { { Class, "group" }, { QLatin1StringView("id"), GroupAnchor(index) } })
            .text(u"\n")
            .element(QLatin1StringView("h2"), GroupHeading(group.group()))
            .text(u"\n");
        WriteGroupTable(markup, group);
        WriteTrend(markup, group.weeklySeconds, group.fluentByWeek, GroupHeading(group.group()),
            page.focused);
        WriteGroupFacts(markup, group, page);
        for (const PupilFigures* pupil : group.pupils) {
            // Each pupil's block has the id PupilAnchor(pupil->number), so links can reach a
            // single pupil. Its class "pupil" keeps the block together on one printed page.
            markup
                .open(QLatin1StringView("div"),
                    { { Class, "pupil" }, { QLatin1StringView("id"), PupilAnchor(pupil->number) } })
                .text(u"\n")
                .element(QLatin1StringView("h3"),
                    Shown(pupil->pupil->surname) + QStringLiteral(", ")
                        + Shown(pupil->pupil->firstName))
                .text(u"\n");
            WriteSpellings(markup, *pupil->pupil);
            WritePupilTrend(markup, *pupil, page.focused);
            WritePupilFacts(markup, *pupil, PageFactHeadings);
            markup.close(QLatin1StringView("div")).text(u"\n");
        }
        markup.close(QLatin1StringView("section")).text(u"\n");
    }

} // namespace

// Leaves html and body open. The caller must close body and then html, as WritePage does at its
// end. lang is the current language of the program.
void WriteHead(Markup& markup, const QString& title)
{
    markup.doctype()
        .open(QLatin1StringView("html"), { { QLatin1StringView("lang"), Language::Current() } })
        .text(u"\n")
        .open(QLatin1StringView("head"))
        .text(u"\n")
        .open(QLatin1StringView("meta"), { { QLatin1StringView("charset"), "utf-8" } })
        .text(u"\n")
        .element(QLatin1StringView("title"), title)
        .text(u"\n")
        .style({ QLatin1StringView(Style), QLatin1StringView(FactsStyle) })
        .text(u"\n")
        .close(QLatin1StringView("head"))
        .text(u"\n")
        .open(QLatin1StringView("body"))
        .text(u"\n");
}

// Writes the sections in a fixed order: summary, facts summary, the four lists to check, the
// overview, one section per group, and lines passed over. The four lists to check appear only when
// they have entries.
void WritePage(QIODevice& out, const PageFigures& page)
{
    Markup markup(&out);
    WriteHead(markup, QCoreApplication::translate("Report", "KXB36 practice report"));
    // Everything in the one main landmark, so that a screen reader finds it.
    markup.open(QLatin1StringView("main"))
        .text(u"\n")
        .element(QLatin1StringView("h1"), QCoreApplication::translate("Report", "Practice report"))
        .text(u"\n");
    // The summary comes first, so the sources and dates are read before any figures.
    WriteSummary(markup, page);
    WriteFactsSummary(markup, page);
    WriteUnread(markup, page.check.unread);
    WriteClocks(markup, page.check);
    WriteNeverPractised(markup, page.check.classList.neverPractised);
    WriteInSeveralGroups(markup, page.check.classList.inSeveralGroups);
    WriteOverview(markup, page);
    // The index is passed as an int so that the id matches the GroupAnchor(int) that the overview
    // links to.
    for (size_t index = 0; index < page.groups.size(); ++index)
        WriteGroup(markup, page.groups[index], int(index), page);
    WritePassedOver(markup, page);
    // Closes main, body and html in the reverse order they were opened, pairing with WriteHead.
    markup.close(QLatin1StringView("main"))
        .text(u"\n")
        .close(QLatin1StringView("body"))
        .text(u"\n")
        .close(QLatin1StringView("html"))
        .text(u"\n");
}

// All figures are worked out in one step by PageFiguresOf before any markup is written. WritePage
// only turns them into words.
void WriteHtml(QIODevice& out, const Progress& progress, const QStringList& logs,
    const std::vector<PassedOver>& passedOver, const FactsInput& facts, const ToCheck& check)
{
    WritePage(out, PageFiguresOf(progress, logs, passedOver, facts, check));
}

} // namespace Report
