// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/Result.h"

#include <QFile>
#include <QString>

// A teacher's file in the shared results folder (the class list, the
// practice settings), which pupil accounts may plant things beside: opened
// as the file itself, never what a link or junction at its place leads to,
// and only when it is a regular file; a pipe cannot hold up the opening.
namespace SharedFolderFile {

// Opens name in folder for reading into file; where folder is empty, name
// is a path of the user's own and links are followed. A failure says why in
// the user's language; NativeFile::isMissing tells that there is no such
// file, which is no fault.
Result Open(const QString& folder, const QString& name, QFile& file);

} // namespace SharedFolderFile
