// SPDX-License-Identifier: GPL-3.0-or-later
// The words for why a teacher's file or folder is passed over. What is
// checked, system by system, is in NativeFileTrustPosix.cpp and
// NativeFileTrustWindows.cpp.
#include "files/TeacherFolderRules.h"

#include <QCoreApplication>

namespace TeacherFiles {

// Like every text below, this one uses the translation context TeacherFiles, and its %1 takes the
// path as shown to the user.
QString EveryAccountText(const QString& shown)
{
    return QCoreApplication::translate("TeacherFiles", "%1 can be written by every account")
        .arg(shown);
}

// Here the group's right comes from the ordinary group permissions of a group of the shared
// folder, unlike AccessListGroupText, where an ACL entry grants it.
QString GroupText(const QString& shown, const QString& group)
{
    return QCoreApplication::translate(
        "TeacherFiles", "%1 can be written by the group %2, a group of the shared folder")
        .arg(shown, group);
}

QString AccessListAccountText(const QString& shown, const QString& account)
{
    return QCoreApplication::translate(
        "TeacherFiles", "%1 can be written by the account %2 (an ACL entry)")
        .arg(shown, account);
}

QString AccessListGroupText(const QString& shown, const QString& group)
{
    return QCoreApplication::translate(
        "TeacherFiles", "%1 can be written by the group %2 (an ACL entry)")
        .arg(shown, group);
}

QString WriterText(const QString& shown, const QString& who)
{
    return QCoreApplication::translate("TeacherFiles", "%1 can be written by %2").arg(shown, who);
}

QString FolderOwnerText(const QString& shown, const QString& owner)
{
    return QCoreApplication::translate(
        "TeacherFiles", "%1 is owned by %2, not by an administrator or the shared folder's owner")
        .arg(shown, owner);
}

QString FileOwnerText(const QString& shown, const QString& owner)
{
    // %3 is the teacher's folder name, the folder that the owner named in %2 may not write in.
    return QCoreApplication::translate("TeacherFiles", "%1 is owned by %2, who may not write in %3")
        .arg(shown, owner, QLatin1String(FolderName));
}

QString NotAFolderText(const QString& shown)
{
    return QCoreApplication::translate("TeacherFiles", "%1 is not a folder").arg(shown);
}

// Worded for when the rights themselves cannot be read, so nothing is said of who may write.
QString UnknownRightsText(const QString& shown)
{
    return QCoreApplication::translate("TeacherFiles", "who may write %1 cannot be told")
        .arg(shown);
}

QString NotTextText(const QString& shown)
{
    return QCoreApplication::translate("TeacherFiles", "%1 is not text").arg(shown);
}

QString TooLargeText(const QString& shown, qint64 bytes)
{
    // Integer division rounds down to whole KB: MaxTeacherBytes of 65536 shows as 64 KB, and a
    // limit of 1500 bytes would show as 1 KB.
    return QCoreApplication::translate("TeacherFiles", "%1 is larger than %2 KB")
        .arg(shown)
        .arg(bytes / 1024);
}

} // namespace TeacherFiles
