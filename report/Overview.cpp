// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Overview.h"

#include "report/FactSections.h"

#include <QCoreApplication>
#include <QStringList>

namespace Report {

namespace {

    // A day count as an ISO date, "YYYY-MM-DD".
    QString DateText(qint64 day) { return LogRecord::DateOfDayCount(day).toString(Qt::ISODate); }

    QString Number(double value)
    {
        // Whole values are shown without decimals and others with one: 12.0 gives "12" and 12.5
        // gives "12.5".
        return QString::number(value, 'f', value == int(value) ? 0 : 1);
    }

    void WriteContents(Markup& markup, const PageFigures& page)
    {
        // Each group gets two links: to its overview section, "#overview-1" for index 0, matching
        // the id WriteGroupOverview gives; and to the anchor GroupAnchor gives for the same index,
        // "#group-1".
        markup.open(QLatin1StringView("nav"), { { QLatin1StringView("class"), "contents" } })
            .element(QLatin1StringView("h2"), QCoreApplication::translate("Report", "Contents"))
            .text(u"\n")
            .open(QLatin1StringView("ul"))
            .text(u"\n");
        for (size_t index = 0; index < page.groups.size(); ++index) {
            markup.open(QLatin1StringView("li"))
                .element(QLatin1StringView("a"),
                    { { QLatin1StringView("href"),
                        QStringLiteral("#overview-%1").arg(index + 1) } },
                    GroupHeading(page.groups[index].group()))
                .text(u" (")
                .element(QLatin1StringView("a"),
                    { { QLatin1StringView("href"), QLatin1Char('#') + GroupAnchor(int(index)) } },
                    QCoreApplication::translate("Report", "every pupil"))
                .text(u")")
                .close(QLatin1StringView("li"))
                .text(u"\n");
        }
        // The threshold is shown in seconds through Number, so 3000 ms reads "3" and 2500 ms reads
        // "2.5".
        markup.close(QLatin1StringView("ul"))
            .text(u"\n")
            .element(QLatin1StringView("p"), { { QLatin1StringView("class"), "fluent-rule" } },
                QCoreApplication::translate("Report",
                    "A fact is fluent as focused practice takes it: its last answer in each order "
                    "right at the first try within %1 s, and its first answer of the day so on at "
                    "least two of the last three days it was practised. 7 × 8 and 8 × 7 are two of "
                    "the 100 facts.")
                    .arg(Number(page.thresholdMilliseconds / 1000.0)))
            .text(u"\n")
            .close(QLatin1StringView("nav"))
            .text(u"\n");
    }

    // Per operation: the facts fluent over the group's pupils, now and at the
    // end of the first week of the facts.
    QString FluentText(Operation operation, const FluentSpread& fluent, std::int32_t firstWeek)
    {
        // A positive change gets an explicit "+"; a negative one already carries "-" from
        // QString::number, and zero has no sign.
        const double change = fluent.median - fluent.firstWeekMedian;
        return QCoreApplication::translate("Report",
            "%1: median %2 of 100 facts fluent (middle half %3 to %4, all %5 to %6); at the "
            "end of the first week, %7: %8, so %9 since.")
            .arg(OperationWord(operation), Number(fluent.median), Number(fluent.lowerQuartile),
                Number(fluent.upperQuartile), Number(fluent.least), Number(fluent.most),
                DateText(WeekStart(firstWeek) + 6), Number(fluent.firstWeekMedian),
                (change > 0 ? QStringLiteral("+") : QString()) + Number(change));
    }

    // What the overview says of a pupil's need, in a few words.
    QStringList Reasons(const RankedPupil& ranked, const GroupFigures& group)
    {
        const Needs& needs = ranked.pupil->needs;
        QStringList reasons;
        // Slow facts of both operations are summed into a single reason, not listed per operation.
        const int slowFacts
            = int(needs.slowFacts[Addition].size() + needs.slowFacts[Multiplication].size());
        if (slowFacts > 0)
            reasons << QCoreApplication::translate(
                "Report", "%n facts over %1 s", nullptr, slowFacts)
                           .arg(SlowMilliseconds / 1000);
        // Slow batches, by contrast, give one reason per operation, each naming the operation.
        for (int operation = 0; operation < OperationCount; ++operation) {
            const int slow = int(needs.slowBatches[operation].size());
            const QString name = OperationWord(static_cast<Operation>(operation));
            if (slow > 0)
                reasons << QCoreApplication::translate(
                    "Report", "%1: latest %n batches over %2 s", nullptr, slow)
                               .arg(name, QString::number(GuideSeconds));
        }
        if (needs.quiet)
            reasons << QCoreApplication::translate(
                "Report", "not practised for %n days", nullptr, Plural(needs.quietDays));
        for (int operation = 0; operation < OperationCount; ++operation) {
            const auto kind = static_cast<Operation>(operation);
            // A pupil far behind in an operation gets a reason with their fluent count set beside
            // the group's median for that operation.
            if (ranked.farBehind[operation])
                reasons << QCoreApplication::translate(
                    "Report", "%1: %2 facts fluent, the group's median %3")
                               .arg(OperationWord(kind),
                                   QString::number(ranked.pupil->fluent(kind)),
                                   Number(group.fluent[operation]->median));
        }
        return reasons;
    }

    void WriteFluentCell(Markup& markup, int fluent)
    {
        // A negative count is shown as an em dash in a cell of class "none"; zero and above are
        // shown as the number in class "n".
        if (fluent < 0)
            markup.element(
                QLatin1StringView("td"), { { QLatin1StringView("class"), "none" } }, u"\u2014");
        else
            markup.element(QLatin1StringView("td"), { { QLatin1StringView("class"), "n" } },
                QString::number(fluent));
    }

    // One row for each entry of group.ranked, in the order given there; this function does not
    // sort. The columns are the name linked to the pupil's anchor, fluent facts for addition and
    // for multiplication, and the reasons joined by "; ", which leave the cell empty when there
    // are none.
    void WriteRanked(Markup& markup, const GroupFigures& group)
    {
        markup.open(QLatin1StringView("table"), { { QLatin1StringView("class"), "ranked" } })
            .text(u"\n")
            .element(QLatin1StringView("caption"),
                QCoreApplication::translate("Report",
                    "Ranked by need: the pupils with the most reasons first, then those with the "
                    "fewest facts fluent."))
            .text(u"\n")
            .open(QLatin1StringView("thead"))
            .open(QLatin1StringView("tr"));
        markup.element(QLatin1StringView("th"), QCoreApplication::translate("Report", "Pupil"))
            .element(QLatin1StringView("th"), QCoreApplication::translate("Report", "Fluent +"))
            .element(
                QLatin1StringView("th"), QCoreApplication::translate("Report", "Fluent \u00d7"))
            .element(QLatin1StringView("th"), QCoreApplication::translate("Report", "Why"))
            .close(QLatin1StringView("tr"))
            .close(QLatin1StringView("thead"))
            .text(u"\n")
            .open(QLatin1StringView("tbody"))
            .text(u"\n");
        for (const RankedPupil& ranked : group.ranked) {
            const PupilFigures& pupil = *ranked.pupil;
            markup.open(QLatin1StringView("tr"))
                .open(QLatin1StringView("td"))
                .element(QLatin1StringView("a"),
                    { { QLatin1StringView("href"), QLatin1Char('#') + PupilAnchor(pupil.number) } },
                    NameText(*pupil.pupil))
                .close(QLatin1StringView("td"));
            WriteFluentCell(markup, pupil.fluent(Addition));
            WriteFluentCell(markup, pupil.fluent(Multiplication));
            markup
                .element(QLatin1StringView("td"), Reasons(ranked, group).join(QStringLiteral("; ")))
                .close(QLatin1StringView("tr"))
                .text(u"\n");
        }
        markup.close(QLatin1StringView("tbody")).close(QLatin1StringView("table")).text(u"\n");
    }

    void WriteTeachNext(Markup& markup, const GroupFigures& group, Operation operation)
    {
        const std::vector<FactToTeach>& next = group.teachNext[operation];
        // An operation with nothing to teach gets no heading and no list.
        if (next.empty())
            return;
        markup
            .element(QLatin1StringView("h3"),
                QCoreApplication::translate("Report", "Teach next: %1")
                    .arg(OperationWord(operation)))
            .text(u"\n")
            .open(QLatin1StringView("ol"), { { QLatin1StringView("class"), "next" } })
            .text(u"\n");
        for (const FactToTeach& fact : next) {
            // A negative median means no pupil has met the fact.
            const QString time = fact.medianMilliseconds < 0
                ? QCoreApplication::translate("Report", "none has met it")
                : QCoreApplication::translate("Report", "their median %1 s")
                      .arg(QString::number(fact.medianMilliseconds / 1000, 'f', 1));
            // %n counts the group's pupils with facts in this operation; %2 is how many of them
            // are not fluent in the fact, and the fact is named by its smaller and larger operand.
            markup
                .element(QLatin1StringView("li"),
                    QCoreApplication::translate("Report", "%1: %2 of %n pupils not fluent; %3",
                        nullptr, group.pupilsWithFacts[operation])
                        .arg(FactText(operation,
                                 FactNumber(
                                     Fluency::Smaller(fact.fact), Fluency::Larger(fact.fact))),
                            QString::number(fact.needing), time))
                .text(u"\n");
        }
        markup.close(QLatin1StringView("ol")).text(u"\n");
    }

    void WriteGroupOverview(
        Markup& markup, const GroupFigures& group, size_t index, std::int32_t firstFactsWeek)
    {
        // The id uses index + 1, the same number the contents link gives, so index must be the
        // group's place in page.groups.
        markup
            .open(QLatin1StringView("section"),
                { { QLatin1StringView("class"), "overview" },
                    { QLatin1StringView("id"), QStringLiteral("overview-%1").arg(index + 1) } })
            .text(u"\n")
            .element(QLatin1StringView("h2"),
                QCoreApplication::translate("Report", "%1: overview")
                    .arg(GroupHeading(group.group())))
            .text(u"\n")
            .open(QLatin1StringView("ul"), { { QLatin1StringView("class"), "figures" } })
            .text(u"\n")
            .element(QLatin1StringView("li"),
                QCoreApplication::translate(
                    "Report", "%n pupils", nullptr, Plural(qint64(group.pupils.size()))))
            .text(u"\n");
        for (int operation = 0; operation < OperationCount; ++operation) {
            // An operation without fluency figures for the group gets no line.
            if (group.fluent[operation])
                markup
                    .element(QLatin1StringView("li"),
                        FluentText(static_cast<Operation>(operation), *group.fluent[operation],
                            firstFactsWeek))
                    .text(u"\n");
        }
        markup.close(QLatin1StringView("ul")).text(u"\n");
        // Within a section the order is fixed: the list of figures, the ranked table, then what to
        // teach next for each operation.
        WriteRanked(markup, group);
        for (int operation = 0; operation < OperationCount; ++operation)
            WriteTeachNext(markup, group, static_cast<Operation>(operation));
        markup.close(QLatin1StringView("section")).text(u"\n");
    }

} // namespace

// Counted from 1 for the reader: group 0 gives "group-1".
QString GroupAnchor(int group) { return QStringLiteral("group-%1").arg(group + 1); }

QString GroupHeading(QByteArrayView group)
{
    const QString text = Text(group);
    // A group that is empty or only spaces is shown as "No group given"; any other is shown as
    // "Group" followed by its text, untrimmed.
    return text.trimmed().isEmpty() ? QCoreApplication::translate("Report", "No group given")
                                    : QCoreApplication::translate("Report", "Group %1").arg(text);
}

void WriteOverview(Markup& markup, const PageFigures& page)
{
    // The contents come first, then each group's overview in the order of page.groups; both loops
    // number the groups the same way, so each contents link finds its section.
    WriteContents(markup, page);
    for (size_t index = 0; index < page.groups.size(); ++index)
        WriteGroupOverview(markup, page.groups[index], index, page.firstFactsWeek);
}

} // namespace Report
