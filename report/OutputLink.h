// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/Result.h"

#include <QString>

// -o naming a link: the report takes the link's place, as it takes a regular
// file's, and the file the link names stays as it was. The report is saved
// whole under a fresh name beside the link, since QSaveFile would follow the
// link and replace the file it names, and is then renamed over the link.
namespace Report {

// A name in path's folder that names nothing yet.
QString FreshNameBeside(const QString& path);

// Renames the file at from over the link at link: the link itself is
// replaced. A failure says why in the system's words.
Result RenameOverLink(const QString& from, const QString& link);

} // namespace Report
