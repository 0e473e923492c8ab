// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/Result.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Report {

// A file or folder that could not be read, and why ("Permission denied"):
// what it holds is missing from the report, which says so.
struct Unread {
    QString path;
    QString why;
};

// The results logs and facts files a teacher names: a file as given, and for
// a folder every KXB36Data.txt and KXB36Facts.txt under it, in the order of
// their paths. A shared results folder holds one in a subfolder per
// computer, named after the computer, so the path of a line passed over says
// which computer wrote it. A folder that cannot be read goes to unread and
// the rest are searched. A failure, with the reason, for a folder that was
// read whole and holds neither.
Result FindLogs(const QStringList& arguments, QStringList& logs, std::vector<Unread>& unread);

} // namespace Report
