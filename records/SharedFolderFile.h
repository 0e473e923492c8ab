// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

// A teacher's file in the shared results folder (the class list, the
// practice settings), which pupil accounts may plant things beside: opened
// as the file itself, never what a link or junction at its place leads to,
// and only when it is a regular file; a pipe cannot hold up the opening.
namespace SharedFolderFile {

enum class Opened { Ok, Missing, Refused };

// Opens name in folder for reading into file; where folder is empty, name
// is a path of the user's own and links are followed. why: the reason it
// was refused, in the user's language.
Opened Open(const QString& folder, const QString& name, QFile& file, QString& why);

} // namespace SharedFolderFile
