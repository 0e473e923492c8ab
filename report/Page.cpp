// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Page.h"

#include "report/Chart.h"
#include "report/Overview.h"

#include "common/Language.h"
#include "pupils/PupilKey.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>

namespace Report {

namespace {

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

    QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

    QString SecondsText(double seconds)
    {
        return QLocale(QLocale::English).toString(seconds, 'f', seconds == int(seconds) ? 0 : 1);
    }

    QString Count(qint64 n) { return QLocale(QLocale::English).toString(n); }

    // A blank is shown as a dash, so that the table does not look broken.
    QString Shown(QByteArrayView field)
    {
        const QString text = Text(field);
        return text.trimmed().isEmpty() ? QStringLiteral("\u2014") : Escaped(text);
    }

    void Put(QIODevice& out, const QString& text) { out.write(text.toUtf8()); }

    // The other ways the pupil's name was typed, each in quotes with its
    // blanks kept, so that a teacher sees what was joined.
    QString SpellingsHtml(const Pupil& pupil)
    {
        if (pupil.spellings.size() < 2)
            return QString();
        QStringList typed;
        for (const Spelling& spelling : pupil.spellings) {
            if (spelling.surname == pupil.surname && spelling.firstName == pupil.firstName
                && spelling.group == pupil.group)
                continue;
            typed << QStringLiteral("<span class=\"typed\">\u201c")
                    % Escaped(Marked(Text(spelling.surname), PupilKey::IsInvisible))
                    % QStringLiteral(", ")
                    % Escaped(Marked(Text(spelling.firstName), PupilKey::IsInvisible))
                    % QStringLiteral("\u201d</span>");
        }
        return QStringLiteral("<p class=\"spellings\">")
            % QCoreApplication::translate("Report",
                "Also typed as %1; counted as one pupil, since names are matched without regard "
                "to case, blanks, how accents are typed or characters that do not show.")
                  .arg(typed.join(QStringLiteral(", ")))
            % QStringLiteral("</p>\n");
    }

    QString FigureCells(const std::vector<Batch>& batches)
    {
        if (batches.empty())
            return QStringLiteral("<td class=\"n\">0</td><td class=\"none\" colspan=\"4\">")
                % QCoreApplication::translate("Report", "no batch") % QStringLiteral("</td>");
        const Figures f = FiguresOf(batches);
        return QStringLiteral(
            "<td class=\"n\">%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>"
            "<td class=\"n\">%4</td><td>%5</td>")
            .arg(Count(f.batches), SecondsText(f.best), SecondsText(f.median),
                SecondsText(f.latest), f.lastDate.toString(Qt::ISODate));
    }

    void WriteGroupTable(QIODevice& out, const std::vector<const Pupil*>& pupils)
    {
        QString html = QStringLiteral("<table>\n<caption>")
            % QCoreApplication::translate(
                "Report", "Best, median and latest are seconds per batch of twenty problems.")
            % QStringLiteral("</caption>\n<thead><tr><th rowspan=\"2\">")
            % QCoreApplication::translate("Report", "Surname")
            % QStringLiteral("</th><th rowspan=\"2\">")
            % QCoreApplication::translate("Report", "First name")
            % QStringLiteral("</th><th colspan=\"5\" class=\"addition\">")
            % QCoreApplication::translate("Report", "Addition")
            % QStringLiteral("</th><th colspan=\"5\" class=\"multiplication\">")
            % QCoreApplication::translate("Report", "Multiplication")
            % QStringLiteral("</th></tr>\n<tr>");
        const QString figureHeads = QStringLiteral("<th>")
            % QCoreApplication::translate("Report", "Batches") % QStringLiteral("</th><th>")
            % QCoreApplication::translate("Report", "Best") % QStringLiteral("</th><th>")
            % QCoreApplication::translate("Report", "Median") % QStringLiteral("</th><th>")
            % QCoreApplication::translate("Report", "Latest") % QStringLiteral("</th><th>")
            % QCoreApplication::translate("Report", "Last batch") % QStringLiteral("</th>");
        for (int i = 0; i < OperationCount; ++i)
            html += figureHeads;
        html += QStringLiteral("</tr></thead>\n<tbody>\n");
        for (const Pupil* pupil : pupils) {
            html += QStringLiteral("<tr><td>") % Shown(pupil->surname) % QStringLiteral("</td><td>")
                % Shown(pupil->firstName) % QStringLiteral("</td>")
                % FigureCells(pupil->batches[Addition])
                % FigureCells(pupil->batches[Multiplication]) % QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</tbody></table>\n");
        Put(out, html);
    }

    void WriteSummary(QIODevice& out, const Progress& progress, const QStringList& logs)
    {
        qint64 batches = 0;
        qint64 firstDay = LogRecord::LastDay;
        qint64 lastDay = 0;
        for (const Pupil& pupil : progress.pupils()) {
            for (const auto& list : pupil.batches) {
                batches += static_cast<qint64>(list.size());
                if (!list.empty()) {
                    firstDay = std::min<qint64>(firstDay, list.front().day);
                    lastDay = std::max<qint64>(lastDay, list.back().day);
                }
            }
        }
        QStringList names;
        for (const QString& log : logs)
            names << QStringLiteral("<code>") % Escaped(log) % QStringLiteral("</code>");
        const QString from = names.isEmpty()
            ? QCoreApplication::translate("Report", "no results log")
            : names.join(QStringLiteral(", "));
        const QString finished = QCoreApplication::translate(
            "Report", "%n finished batches", nullptr, Plural(batches));
        const int pupils = Plural(static_cast<qint64>(progress.pupils().size()));
        const QString by = QCoreApplication::translate("Report", "by %n pupils", nullptr, pupils);
        // %1 the logs, %2 the batches, %3 by whom, %4 and %5 the first and
        // last day.
        QString html = QStringLiteral("<p class=\"summary\">")
            % (batches > 0 ? QCoreApplication::translate("Report", "From %1: %2 %3, %4 to %5.")
                                 .arg(from, finished, by,
                                     LogRecord::DateOfDayCount(firstDay).toString(Qt::ISODate),
                                     LogRecord::DateOfDayCount(lastDay).toString(Qt::ISODate))
                           : QCoreApplication::translate("Report", "From %1: %2 %3.")
                                 .arg(from, finished, by));
        if (progress.repeatedLines() > 0) {
            html += QLatin1Char(' ')
                % QCoreApplication::translate("Report",
                    "%n lines that another log holds as often are not counted again.", nullptr,
                    Plural(progress.repeatedLines()));
        }
        html += QLatin1Char(' ')
            % QCoreApplication::translate(
                "Report", "Quit records (999 seconds) are not batches and are not counted.")
            % QStringLiteral("</p>\n<p class=\"guide\">")
            % QCoreApplication::translate("Report",
                "Fluency guide: twenty problems at about 3 seconds each make a batch of about %1 "
                "seconds. The dotted green line in each chart marks %1 seconds.")
                  .arg(GuideSeconds)
            % QStringLiteral("</p>\n");
        Put(out, html);
    }

    void WriteUnread(QIODevice& out, const std::vector<Unread>& unread)
    {
        if (unread.empty())
            return;
        const int count = Plural(static_cast<qint64>(unread.size()));
        QString html = QStringLiteral("<section class=\"unread\"><h2>")
            % QCoreApplication::translate("Report", "Files and folders not read")
            % QStringLiteral("</h2>\n<p>")
            % QCoreApplication::translate("Report",
                "%n files or folders could not be read: what they hold is missing from this "
                "report.",
                nullptr, count)
            % QStringLiteral("</p>\n<table>\n<thead><tr><th>")
            % QCoreApplication::translate("Report", "File or folder") % QStringLiteral("</th><th>")
            % QCoreApplication::translate("Report", "Why")
            % QStringLiteral("</th></tr></thead>\n<tbody>\n");
        for (const Unread& entry : unread)
            html += QStringLiteral("<tr><td><code>") % Escaped(entry.path)
                % QStringLiteral("</code></td><td>") % Escaped(entry.why)
                % QStringLiteral("</td></tr>\n");
        Put(out, html % QStringLiteral("</tbody></table></section>\n"));
    }

    void WriteClocks(QIODevice& out, const ToCheck& check)
    {
        if (check.clocks.empty())
            return;
        QString html = QStringLiteral("<section class=\"clocks\"><h2>")
            % QCoreApplication::translate("Report", "Clocks to check")
            % QStringLiteral("</h2>\n<p>")
            % QCoreApplication::translate("Report",
                "Some lines are dated after today, %1: the computer that wrote them had a wrong "
                "date. They count with the date they have, but they do not decide who has "
                "practised lately. Set the clock of the computer each file comes from.")
                  .arg(check.today.toString(Qt::ISODate))
            % QStringLiteral("</p>\n<table>\n<thead><tr><th>")
            % QCoreApplication::translate("Report", "File") % QStringLiteral("</th><th>")
            % QCoreApplication::translate("Report", "Lines dated after today")
            % QStringLiteral("</th><th>") % QCoreApplication::translate("Report", "Latest date")
            % QStringLiteral("</th></tr></thead>\n<tbody>\n");
        for (const DatedAhead& clock : check.clocks) {
            html += QStringLiteral("<tr><td><code>") % Escaped(clock.file)
                % QStringLiteral("</code></td><td class=\"n\">") % Count(clock.lines)
                % QStringLiteral("</td><td>")
                % LogRecord::DateOfDayCount(clock.lastDay).toString(Qt::ISODate)
                % QStringLiteral("</td></tr>\n");
        }
        Put(out, html % QStringLiteral("</tbody></table></section>\n"));
    }

    // A name of the class list as the page shows it: a direction control
    // there would turn the page around it.
    QString ListedName(const ClassList::Entry& entry)
    {
        return Escaped(Marked(entry.surname, PupilKey::IsDirectionControl)) % QStringLiteral(", ")
            % Escaped(Marked(entry.firstName, PupilKey::IsDirectionControl));
    }

    void WriteNeverPractised(QIODevice& out, const std::vector<ClassList::Entry>& pupils)
    {
        if (pupils.empty())
            return;
        const int count = Plural(static_cast<qint64>(pupils.size()));
        QString html = QStringLiteral("<section class=\"never\"><h2>")
            % QCoreApplication::translate("Report", "Never practised")
            % QStringLiteral("</h2>\n<p>")
            % QCoreApplication::translate("Report",
                "%n pupils of the class list have no batch in the files read.", nullptr, count)
            % QStringLiteral("</p>\n<table>\n<thead><tr><th>")
            % QCoreApplication::translate("Report", "Group") % QStringLiteral("</th><th>")
            % QCoreApplication::translate("Report", "Pupil")
            % QStringLiteral("</th></tr></thead>\n<tbody>\n");
        for (const ClassList::Entry& pupil : pupils)
            html += QStringLiteral("<tr><td>")
                % Escaped(Marked(pupil.group, PupilKey::IsDirectionControl))
                % QStringLiteral("</td><td>") % ListedName(pupil) % QStringLiteral("</td></tr>\n");
        Put(out, html % QStringLiteral("</tbody></table></section>\n"));
    }

    void WriteInSeveralGroups(QIODevice& out, const std::vector<InSeveralGroups>& pupils)
    {
        if (pupils.empty())
            return;
        const int count = Plural(static_cast<qint64>(pupils.size()));
        QString html = QStringLiteral("<section class=\"several\"><h2>")
            % QCoreApplication::translate("Report", "Class list names in several groups")
            % QStringLiteral("</h2>\n<p>")
            % QCoreApplication::translate("Report",
                "%n pupils of the class list have no group there, and pupils of that name have "
                "practised in more than one group: each is taken as practised. Give their group "
                "in the class list to tell them apart.",
                nullptr, count)
            % QStringLiteral("</p>\n<table>\n<thead><tr><th>")
            % QCoreApplication::translate("Report", "Pupil") % QStringLiteral("</th><th>")
            % QCoreApplication::translate("Report", "Groups")
            % QStringLiteral("</th></tr></thead>\n<tbody>\n");
        for (const InSeveralGroups& pupil : pupils)
            html += QStringLiteral("<tr><td>") % ListedName(pupil.entry)
                % QStringLiteral("</td><td>") % Escaped(pupil.groups.join(QStringLiteral(", ")))
                % QStringLiteral("</td></tr>\n");
        Put(out, html % QStringLiteral("</tbody></table></section>\n"));
    }

    void WritePassedOver(QIODevice& out, const std::vector<PassedOver>& passedOver)
    {
        if (passedOver.empty()) {
            Put(out,
                QStringLiteral("<section class=\"passed\"><h2>")
                    % QCoreApplication::translate("Report", "Lines passed over")
                    % QStringLiteral("</h2><p>")
                    % QCoreApplication::translate("Report", "None: every line was read.")
                    % QStringLiteral("</p></section>\n"));
            return;
        }
        qint64 lines = 0;
        for (const PassedOver& entry : passedOver)
            lines += entry.unlisted > 0 ? entry.unlisted : entry.lastLine - entry.firstLine + 1;
        Put(out,
            QStringLiteral("<section class=\"passed\"><h2>")
                % QCoreApplication::translate("Report", "Lines passed over")
                % QStringLiteral("</h2>\n<p>")
                % QCoreApplication::translate("Report",
                    "%n lines could not be read as results and count nowhere.", nullptr,
                    Plural(lines))
                % QStringLiteral("</p>\n<table>\n<thead><tr><th>")
                % QCoreApplication::translate("Report", "File") % QStringLiteral("</th><th>")
                % QCoreApplication::translate("Report", "Line") % QStringLiteral("</th><th>")
                % QCoreApplication::translate("Report", "Why")
                % QStringLiteral("</th></tr></thead>\n<tbody>\n"));
        QString html;
        for (const PassedOver& entry : passedOver) {
            const QString where = entry.unlisted > 0
                ? QCoreApplication::translate("Report", "%n more", nullptr, Plural(entry.unlisted))
                : entry.firstLine == entry.lastLine
                ? QString::number(entry.firstLine)
                : QStringLiteral("%1\u2013%2").arg(entry.firstLine).arg(entry.lastLine);
            html += QStringLiteral("<tr><td><code>") % Escaped(entry.file)
                % QStringLiteral("</code></td><td class=\"n\">") % where
                % QStringLiteral("</td><td>") % Escaped(entry.why) % QStringLiteral("</td></tr>\n");
            if (html.size() > 65536) {
                Put(out, html);
                html.clear();
            }
        }
        html += QStringLiteral("</tbody></table></section>\n");
        Put(out, html);
    }

    // A field a spreadsheet could run as a formula: one that starts, after
    // any blanks (spaces, no-break spaces and the like), with =, +, -, @, a
    // tab or a carriage return. One that starts with ' is marked too, so
    // that a ' at the start of a field is always the mark.
    bool StartsLikeAFormula(const QString& text)
    {
        if (text.startsWith(QLatin1Char('\'')))
            return true;
        for (const QChar c : text) {
            if (c == QLatin1Char('\t') || c == QLatin1Char('\r'))
                return true;
            if (!c.isSpace())
                return QStringLiteral("=+-@").contains(c);
        }
        return false;
    }

} // namespace

// RFC 4180: a field with a comma, a quote or a line break goes in quotes.
QString CsvField(const QString& text)
{
    // A name is typed by a pupil: one that starts like a formula would be
    // run by the teacher's spreadsheet, so it is marked as plain text with a
    // ' before it, and quoted, which some spreadsheets take as text too.
    const bool marked = StartsLikeAFormula(text);
    if (!marked && !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = marked ? QLatin1Char('\'') + text : text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') % quoted % QLatin1Char('"');
}

QString ClockText(const DatedAhead& clock, QDate today)
{
    return QCoreApplication::translate("Report",
        "check the clock of the computer that wrote %1: %n lines dated after today (%2), the "
        "latest %3",
        nullptr, Plural(clock.lines))
        .arg(clock.file, today.toString(Qt::ISODate),
            LogRecord::DateOfDayCount(clock.lastDay).toString(Qt::ISODate));
}

void WriteHtml(QIODevice& out, const Progress& progress, const QStringList& logs,
    const std::vector<PassedOver>& passedOver, const FactsInput& facts, const ToCheck& check)
{
    Put(out,
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"") % Language::Current()
            % QStringLiteral("\">\n<head>\n<meta charset=\"utf-8\">\n<title>")
            % QCoreApplication::translate("Report", "KXB36 practice report")
            % QStringLiteral("</title>\n<style>") % QLatin1String(Style) % QLatin1String(FactsStyle)
            % QStringLiteral("</style>\n</head>\n<body>\n<h1>")
            % QCoreApplication::translate("Report", "Practice report") % QStringLiteral("</h1>\n"));
    WriteSummary(out, progress, logs);
    Put(out, FactsSummaryHtml(facts));
    WriteUnread(out, check.unread);
    WriteClocks(out, check);
    WriteNeverPractised(out, check.classList.neverPractised);
    WriteInSeveralGroups(out, check.classList.inSeveralGroups);

    const std::vector<const Pupil*> ordered = progress.pupilsInOrder();
    const QuietRule quiet = QuietRuleOf(facts);
    Groups groups;
    for (auto begin = ordered.begin(); begin != ordered.end();) {
        const auto end = std::find_if(begin, ordered.end(),
            [&](const Pupil* pupil) { return pupil->group != (*begin)->group; });
        groups.emplace_back(begin, end);
        begin = end;
    }
    WriteOverview(out, progress, groups, facts, quiet);
    for (size_t index = 0; index < groups.size(); ++index) {
        const std::vector<const Pupil*>& group = groups[index];
        Put(out,
            QStringLiteral("<section class=\"group\" id=\"%1\">\n<h2>").arg(GroupAnchor(int(index)))
                % GroupHeadingHtml(group.front()->group) % QStringLiteral("</h2>\n"));
        WriteGroupTable(out, group);
        Put(out, GroupTrendHtml(progress, group, facts));
        Put(out, GroupFactsHtml(progress, group, facts, quiet));
        for (const Pupil* pupil : group) {
            Put(out,
                QStringLiteral("<div class=\"pupil\" id=\"%1\">\n<h3>")
                        .arg(PupilAnchor(progress, *pupil))
                    % Shown(pupil->surname) % QStringLiteral(", ") % Shown(pupil->firstName)
                    % QStringLiteral("</h3>\n") % SpellingsHtml(*pupil)
                    % PupilTrendHtml(progress, *pupil, facts)
                    % PupilFactsHtml(progress, *pupil, facts) % QStringLiteral("</div>\n"));
        }
        Put(out, QStringLiteral("</section>\n"));
    }
    WritePassedOver(out, passedOver);
    Put(out, QStringLiteral("</body>\n</html>\n"));
}

void WriteCsv(QIODevice& out, const Progress& progress)
{
    out.write("\xEF\xBB\xBF");
    Put(out,
        QStringLiteral(
            "date,time,surname,first name,age,months since birthday,group,operation,seconds\r\n"));
    QString rows;
    for (const Pupil* pupil : progress.pupilsInOrder()) {
        const QString surname = CsvField(Text(pupil->surname));
        const QString firstName = CsvField(Text(pupil->firstName));
        const QString group = CsvField(Text(pupil->group));
        for (int operation = 0; operation < OperationCount; ++operation) {
            const QString name = OperationName(static_cast<Operation>(operation));
            for (const Batch& batch : pupil->batches[operation]) {
                rows += LogRecord::DateOfDayCount(batch.day).toString(Qt::ISODate)
                    % QLatin1Char(',')
                    % LogRecord::FirstMinuteOfThousandth(batch.thousandths)
                          .toString(QStringLiteral("HH:mm"))
                    % QLatin1Char(',') % surname % QLatin1Char(',') % firstName % QLatin1Char(',')
                    % CsvField(Text(progress.age(batch))) % QLatin1Char(',')
                    % CsvField(Text(progress.monthsSinceBirthday(batch))) % QLatin1Char(',') % group
                    % QLatin1Char(',') % name % QLatin1Char(',') % QString::number(batch.seconds)
                    % QLatin1String("\r\n");
                if (rows.size() > 65536) {
                    Put(out, rows);
                    rows.clear();
                }
            }
        }
    }
    Put(out, rows);
}

ClassListMatch MatchClassList(const Progress& progress, const QList<ClassList::Entry>& classList)
{
    QSet<QString> practised;
    // By name alone (the key of an empty group), the groups practised in.
    QHash<QString, QStringList> groupsOfName;
    for (const Pupil* pupil : progress.pupilsInOrder()) {
        practised.insert(PupilKey::KeyOfFields(pupil->surname, pupil->firstName, pupil->group));
        const QString group = Text(pupil->group);
        groupsOfName[PupilKey::KeyOfFields(pupil->surname, pupil->firstName, {})]
            << (group.trimmed().isEmpty() ? QStringLiteral("\u2014") : group);
    }
    ClassListMatch match;
    for (const ClassList::Entry& entry : classList) {
        if (!entry.group.isEmpty()) {
            if (!practised.contains(PupilKey::Key(entry.surname, entry.firstName, entry.group)))
                match.neverPractised.push_back(entry);
            continue;
        }
        const QStringList groups
            = groupsOfName.value(PupilKey::Key(entry.surname, entry.firstName, {}));
        if (groups.isEmpty())
            match.neverPractised.push_back(entry);
        else if (groups.size() > 1)
            match.inSeveralGroups.push_back(InSeveralGroups { entry, groups });
    }
    return match;
}

std::vector<const Pupil*> PupilsNamed(const Progress& progress, const QString& name)
{
    const QStringList fields = ClassList::FieldsOfLine(name);
    const QString group = fields.value(2);
    const QString key = PupilKey::Key(fields.value(0), fields.value(1), group);
    std::vector<const Pupil*> named;
    for (const Pupil* pupil : progress.pupilsInOrder()) {
        if (PupilKey::KeyOfFields(pupil->surname, pupil->firstName,
                group.isEmpty() ? QByteArrayView() : QByteArrayView(pupil->group))
            == key)
            named.push_back(pupil);
    }
    return named;
}

void WriteSheets(QIODevice& out, const Progress& progress, const std::vector<const Pupil*>& pupils,
    const FactsInput& facts)
{
    Put(out,
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"") % Language::Current()
            % QStringLiteral("\">\n<head>\n<meta charset=\"utf-8\">\n<title>")
            % QCoreApplication::translate("Report", "KXB36 practice sheet")
            % QStringLiteral("</title>\n<style>") % QLatin1String(Style) % QLatin1String(FactsStyle)
            % QStringLiteral("</style>\n</head>\n<body>\n"));
    for (const Pupil* pupil : pupils) {
        QString html = QStringLiteral("<section class=\"sheet\">\n<h1>")
            % QCoreApplication::translate("Report", "Practice sheet: %1")
                  .arg(QString(Text(pupil->firstName).simplified() % QLatin1Char(' ')
                      % Text(pupil->surname).simplified())
                           .trimmed()
                           .toHtmlEscaped())
            % QStringLiteral("</h1>\n<p>") % GroupHeadingHtml(pupil->group)
            % QStringLiteral("</p>\n") % PupilTrendHtml(progress, *pupil, facts);
        QString home;
        for (int operation = 0; operation < OperationCount; ++operation) {
            const auto kind = static_cast<Operation>(operation);
            QStringList listed;
            for (const FactToTeach& next : FactsToTeachNext(progress, { pupil }, facts, kind, 10)) {
                const int smaller = Fluency::Smaller(next.fact);
                const int larger = Fluency::Larger(next.fact);
                listed << (smaller == larger
                        ? FactText(kind, FactNumber(smaller, larger))
                        : QCoreApplication::translate("Report", "%1 and %2")
                              .arg(FactText(kind, FactNumber(smaller, larger)),
                                  FactText(kind, FactNumber(larger, smaller))));
            }
            if (!listed.isEmpty())
                home += QStringLiteral("<li>") % OperationWord(kind) % QStringLiteral(": ")
                    % listed.join(QStringLiteral("; ")) % QStringLiteral("</li>\n");
        }
        if (!home.isEmpty())
            html += QStringLiteral("<h2>")
                % QCoreApplication::translate("Report", "Facts to practise at home")
                % QStringLiteral("</h2>\n<p>")
                % QCoreApplication::translate("Report",
                    "The facts not yet known by heart, the most needed first: a few minutes a day, "
                    "saying each fact and its answer aloud, helps more than a long time once.")
                % QStringLiteral("</p>\n<ul class=\"home\">\n") % home % QStringLiteral("</ul>\n");
        html += PupilFactsHtml(progress, *pupil, facts) % QStringLiteral("</section>\n");
        Put(out, html);
    }
    Put(out, QStringLiteral("</body>\n</html>\n"));
}

} // namespace Report
