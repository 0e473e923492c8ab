// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The facts files that focused practice reads for this computer, and how each
// is opened. Pupils move between computers, so with a shared results folder
// every computer's facts file under it counts, besides the home folder's.
//
// The shared folder is written by pupil accounts: below it nothing is
// followed. A host folder or a facts file that is a link, or a facts file
// that is no regular file (a pipe, a device), is refused rather than read;
// a pipe cannot even hold up the opening.

#include "files/NativeFile.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace FactsFiles {

using Identity = FileIdentity;

// One facts file, as found.
struct Place {
    QString path;
    // Empty for the home folder's file, opened as any file the pupil's own
    // account keeps (it may be a link). Otherwise the shared folder and the
    // host's subfolder in it, which holds the file.
    QString sharedFolder;
    QString host;
};

struct Listing {
    QList<Place> places;
    // False when the shared folder could not be listed, or a link stands in
    // place of a host folder: some facts may be missing.
    bool complete = true;
};

// homeFolder's facts file (whether or not there is one yet), then the one in
// each host folder of sharedFolder (empty: none), in the order of their names.
Listing List(const QString& homeFolder, const QString& sharedFolder);

enum class Opened {
    Ok,
    Missing, // no such file (yet): nothing to read, and no fault
    Refused, // a link below the shared folder, no regular file, or no right to read
};

// Opens place for reading into file, with its identity and size at that moment.
Opened Open(const Place& place, QFile& file, Identity& identity, qint64& size);

} // namespace FactsFiles
