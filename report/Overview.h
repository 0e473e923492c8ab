// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page's first part, what a teacher reads in half a minute: per group
// how many facts its pupils know by heart and how far they have come, its
// pupils ranked by need with the reason in a few words, and the facts to
// teach next. Each printed on one page.

#include "report/Markup.h"
#include "report/PageFigures.h"

#include <QString>

namespace Report {

// The id of the group's detailed section, for links to it.
QString GroupAnchor(int group);
// "Group 4A"; "No group given" for a blank one.
QString GroupHeading(QByteArrayView group);

// The contents and an overview per group.
void WriteOverview(Markup& markup, const PageFigures& page);

} // namespace Report
