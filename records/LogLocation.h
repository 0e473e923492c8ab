// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where a computer keeps its results log. Without a setting it is
// KXB36Data.txt in the home folder of whoever runs the program. A school
// that gathers its computers' logs names one shared folder in the system-wide
// settings file; each computer then writes FOLDER/HOST/KXB36Data.txt, in a
// subfolder of its own, so that no two computers ever append to one file.
namespace LogLocation {

// The system-wide settings file, and the key that names the shared folder.
inline constexpr char SystemSettingsFile[] = "/etc/xdg/kxb36/kxb36.conf";
inline constexpr char ResultsFolderKey[] = "ResultsFolder";

// The shared folder the settings file names, or empty when none is named
// (or there is no settings file).
QString SharedFolder(const QString& settingsFile);

// The host name as one folder name that stays inside the shared folder: a
// character other than a letter, a digit, "-", "_" or "." becomes "_", and
// so does a leading "." (no "..", no hidden folder). Empty gives "unnamed".
QString HostFolderName(const QString& hostName);

// FOLDER/HOST/KXB36Data.txt.
QString SharedLogPath(const QString& folder, const QString& hostName);

// KXB36Data.txt in the home folder.
QString HomeLogPath(const QString& homeFolder);

} // namespace LogLocation
