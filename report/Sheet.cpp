// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Sheet.h"

#include "report/FactSections.h"
#include "report/Overview.h"
#include "report/Page.h"
#include "report/TrendSection.h"

#include <QCoreApplication>
#include <QStringList>

namespace Report {

namespace {

    // "7 × 8 and 8 × 7", or "8 × 8" for a square.
    QString BothOrders(Operation operation, int fact)
    {
        // A fact as its smaller and larger operand; both orders are then written out, smaller
        // first.
        const int smaller = Fluency::Smaller(fact);
        const int larger = Fluency::Larger(fact);
        // A square has one order only, so it is written once.
        if (smaller == larger)
            return FactText(operation, FactNumber(smaller, larger));
        return QCoreApplication::translate("Report", "%1 and %2")
            .arg(FactText(operation, FactNumber(smaller, larger)),
                FactText(operation, FactNumber(larger, smaller)));
    }

    // One list item per operation with facts to teach, such as "multiplication: 7 × 8 and 8 × 7; 6
    // × 6"; an operation without any is left out, and with none at all the heading and its text
    // are not written either.
    void WriteHome(Markup& markup, const SheetFigures& sheet)
    {
        QStringList items;
        for (int operation = 0; operation < OperationCount; ++operation) {
            const auto kind = static_cast<Operation>(operation);
            QStringList facts;
            for (const FactToTeach& next : sheet.home[operation])
                facts << BothOrders(kind, next.fact);
            if (!facts.isEmpty())
                items << OperationWord(kind) + QStringLiteral(": ")
                        + facts.join(QStringLiteral("; "));
        }
        if (items.isEmpty())
            return;
        markup
            .element(QLatin1StringView("h2"),
                QCoreApplication::translate("Report", "Facts to practise at home"))
            .text(u"\n")
            .element(QLatin1StringView("p"),
                QCoreApplication::translate("Report",
                    "The facts not yet known by heart, the most needed first: a few minutes a day, "
                    "saying each fact and its answer aloud, helps more than a long time once."))
            .text(u"\n")
            .open(QLatin1StringView("ul"), { { QLatin1StringView("class"), "home" } })
            .text(u"\n");
        for (const QString& item : items)
            markup.element(QLatin1StringView("li"), item).text(u"\n");
        markup.close(QLatin1StringView("ul")).text(u"\n");
    }

    void WriteSheet(Markup& markup, const SheetFigures& sheet, bool focused)
    {
        // The heading gives the first name, then the surname, each with inner blanks simplified;
        // trimmed() drops the joining space when either one is empty.
        const Pupil& pupil = *sheet.pupil.pupil;
        markup.open(QLatin1StringView("section"), { { QLatin1StringView("class"), "sheet" } })
            .text(u"\n")
            .element(QLatin1StringView("h1"),
                QCoreApplication::translate("Report", "Practice sheet: %1")
                    .arg((Text(pupil.firstName).simplified() + QLatin1Char(' ')
                        + Text(pupil.surname).simplified())
                             .trimmed()))
            .text(u"\n")
            .element(QLatin1StringView("p"), GroupHeading(pupil.group))
            .text(u"\n");
        // The sheet shows the trend, then the facts for home, then the fact grids, in that order.
        WritePupilTrend(markup, sheet.pupil, focused);
        WriteHome(markup, sheet);
        WritePupilFacts(markup, sheet.pupil, SheetFactHeadings);
        markup.close(QLatin1StringView("section")).text(u"\n");
    }

} // namespace

// Writes the sheets into one page, in the order sheets holds them, with the same focused setting
// for every trend.
void WriteSheets(QIODevice& out, const SheetsFigures& sheets)
{
    Markup markup(&out);
    WriteHead(markup, QCoreApplication::translate("Report", "KXB36 practice sheet"));
    // Every sheet in the one main landmark, so that a screen reader finds it.
    markup.open(QLatin1StringView("main")).text(u"\n");
    for (const SheetFigures& sheet : sheets.sheets)
        WriteSheet(markup, sheet, sheets.focused);
    // Closes main, then body and html, which ends the page.
    markup.close(QLatin1StringView("main"))
        .text(u"\n")
        .close(QLatin1StringView("body"))
        .text(u"\n")
        .close(QLatin1StringView("html"))
        .text(u"\n");
}

} // namespace Report
