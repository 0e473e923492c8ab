// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class SettingsFile;

// Where a computer keeps its results log. Without a setting it is
// KXB36Data.txt in the home folder of whoever runs the program. A school
// that gathers its computers' logs names one shared folder in the system-wide
// settings file; each computer then writes FOLDER/HOST/KXB36Data.txt, in a
// subfolder of its own, so that no two computers ever append to one file.
namespace LogLocation {

// The system-wide settings file, and the key that names the shared folder.
// On Windows the settings file is kxb36.ini beside kxb36.exe.
inline constexpr char SystemSettingsFile[] = "/etc/xdg/kxb36/kxb36.conf";
inline constexpr char WindowsSettingsFile[] = "kxb36.ini";

// The folder of the log on Windows when no shared folder is set. Computers
// that have always kept their log in C:\KXB36Data.txt go on doing so, since
// schools' copies and readers of that file rely on it: legacyFolder when its
// KXB36Data.txt exists and this user may write it. Otherwise the user's own
// profileFolder, since a standard user may not make files in C:\.
QString WindowsLogFolder(const QString& legacyFolder, const QString& profileFolder);
inline constexpr char ResultsFolderKey[] = "ResultsFolder";

// This computer's settings file: kxb36.ini beside the running program on
// Windows, SystemSettingsFile elsewhere.
QString ComputerSettingsFile();

// The folder of this user's own log, where no shared folder is set: the
// home folder, or on Windows the folder WindowsLogFolder chooses.
QString OwnLogFolder();

// The shared folder the settings file names, exactly as typed (a Windows
// path keeps its backslashes), or empty when none is named (or there is no
// settings file).
QString SharedFolder(const QString& settingsFile);
QString SharedFolder(const SettingsFile& settings);

// The host name as one folder name that stays inside the shared folder: a
// character other than a letter, a digit, "-", "_" or "." becomes "_", and
// so does a leading "." (no "..", no hidden folder). Empty gives "unnamed".
QString HostFolderName(const QString& hostName);

// FOLDER/HOST/KXB36Data.txt.
QString SharedLogPath(const QString& folder, const QString& hostName);

// KXB36Data.txt in the home folder.
QString HomeLogPath(const QString& homeFolder);

// The folder of the lock that keeps one copy of the program per account the
// one that writes its records: the account's runtime folder, which is on
// this computer alone even where home folders are on the network, else the
// home folder.
QString LockFolder();

} // namespace LogLocation
