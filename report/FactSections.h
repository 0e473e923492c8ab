// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page's parts about facts: each pupil's grids with their slowest facts,
// each group's grids with its hardest facts, and the group's short list of
// pupils who need attention.

#include "report/Markup.h"
#include "report/PageFigures.h"

#include <QLatin1StringView>
#include <QString>

namespace Report {

// "Smith, Alex"; "(no name given)" for a pupil without one.
QString NameText(const Pupil& pupil);
// "no practice on or after 2026-12-01": the quiet rule as the page words it.
QString QuietRuleText(const QuietRule& quiet);

// The page's style for these parts.
extern const char FactsStyle[];

// What the facts files hold, and from when: for the summary at the top.
void WriteFactsSummary(Markup& markup, const PageFigures& page);

// A group's "needs attention" list and, with facts, its grids and hardest
// facts.
void WriteGroupFacts(Markup& markup, const GroupFigures& group, const PageFigures& page);

// The headings of a pupil's grids and of the lists beside them: the page's
// under the pupil's, the sheet's under its title.
struct FactHeadings {
    QLatin1StringView grid;
    QLatin1StringView lists;
};
inline constexpr FactHeadings PageFactHeadings { QLatin1StringView("h4"), QLatin1StringView("h4") };
inline constexpr FactHeadings SheetFactHeadings { QLatin1StringView("h2"),
    QLatin1StringView("h3") };

// A pupil's grids, each with the slowest facts and the facts passed over
// lately beside it; nothing when the pupil has no facts.
void WritePupilFacts(Markup& markup, const PupilFigures& pupil, FactHeadings headings);

} // namespace Report
