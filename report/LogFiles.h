// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Report {

// The results logs and facts files a teacher names: a file as given, and for
// a folder every KXB36Data.txt and KXB36Facts.txt under it, in the order of
// their paths. A shared results
// folder holds one in a subfolder per computer, named after the computer, so
// the path of a line passed over says which computer wrote it. False, with
// the reason in error, for a folder that holds neither.
bool FindLogs(const QStringList& arguments, QStringList& logs, QString& error);

} // namespace Report
