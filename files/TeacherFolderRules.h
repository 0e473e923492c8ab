// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The teacher's files, the practice settings (kxb36-practice.ini) and the
// class list, live in the teacher's folder, kxb36-teacher, in the shared
// results folder. Every pupil account may write in the shared folder itself,
// so a file is read only where no pupil account can have written it:
//
// - the teacher's folder is a folder, not a link, owned by root or by the
//   shared folder's owner (a pupil account can make a folder in the shared
//   folder, but not one that belongs to someone else);
// - the file is a regular file with no other name (no hard link), not a link,
//   owned by root, the owner of either folder, or a member of the teacher's
//   folder's group where that group may write in it;
// - neither can be written by every account, nor through their group where
//   that group is the shared folder's (or one an ACL entry lets write the
//   shared folder), and no ACL entry naming an account or a group lets write.
//
// On Windows the same holds through the file system's security: the teacher's
// folder is owned by the shared folder's owner, the Administrators or SYSTEM,
// and neither it nor the file lets write an account or group that may write
// the shared folder, nor Everyone, Users or the like. NativeFileTrustPosix.cpp
// and NativeFileTrustWindows.cpp say how.
//
// A teacher's file found elsewhere, or one that fails, is passed over: the
// pupil's program goes on without it, and the progress report names it.

#include <QString>
#include <QtGlobal>

namespace TeacherFiles {

// The teacher's folder, in the shared results folder.
inline constexpr char FolderName[] = "kxb36-teacher";
// The teacher's files in it: the practice settings, and the class list as
// typed or, where there is none, as a spreadsheet saves it as "CSV".
inline constexpr char PracticeSettingsName[] = "kxb36-practice.ini";
inline constexpr char ClassListName[] = "kxb36-class-list.txt";
inline constexpr char ClassSpreadsheetName[] = "kxb36-class-list.csv";

// Why a teacher's file or folder, shown as shown, is passed over, in the
// user's language.
QString EveryAccountText(const QString& shown);
QString GroupText(const QString& shown, const QString& group);
QString AccessListAccountText(const QString& shown, const QString& account);
QString AccessListGroupText(const QString& shown, const QString& group);
QString WriterText(const QString& shown, const QString& who);
QString FolderOwnerText(const QString& shown, const QString& owner);
QString FileOwnerText(const QString& shown, const QString& owner);
QString NotAFolderText(const QString& shown);
QString UnknownRightsText(const QString& shown);
QString NotTextText(const QString& shown);
QString TooLargeText(const QString& shown, qint64 bytes);

} // namespace TeacherFiles
