// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The words of a file's failures, in the user's language: NativeFile words the
// system's errors with them, and the results log its own failures. A
// translator finds them under ResultsLog.

#include <QString>

namespace FileErrors {

// The number a write to a log that is not open reports.
inline constexpr int NotOpenError = 103;

QString FileNotFoundText();
QString InvalidFilenameText();
QString TooManyOpenFilesText();
QString AccessDeniedText();
// Any other error of the system, by its number.
QString IoErrorText(int number);
// The failure of a write to a log that is not open.
QString NotOpenText();
// The failure of opening a file that is a pipe, a device or anything else
// that is not a regular file.
QString NotRegularText();
// The failures in a shared folder where a link, or a file that has another
// name too, is found; name is its path in the shared folder.
QString LinkText(const QString& name);
QString HardLinkText(const QString& name);

} // namespace FileErrors
