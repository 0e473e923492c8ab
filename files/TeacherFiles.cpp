// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a teacher's file in the teacher's folder, the words for why one is
// passed over, and the text it holds. What is checked, system by system, is
// in NativeFileTrustPosix.cpp and NativeFileTrustWindows.cpp.
#include "files/TeacherFiles.h"

#include "files/NativeFile.h"
#include "lines/LogRecord.h"
#include "practice/PracticeSettings.h"
#include "pupils/ClassList.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>

namespace TeacherFiles {

Opened Open(const QString& sharedFolder, const QString& name, QFile& file)
{
    const FilePlace place { sharedFolder, QLatin1String(FolderName), name };
    NativeFile native;
    QString faulty;
    Result opened = native.openTrusted(place, faulty);
    if (NativeFile::isMissing(opened))
        return {};
    if (opened.ok())
        opened = native.handTo(file);
    return { QDir::toNativeSeparators(faulty.isEmpty() ? place.path() : faulty), opened };
}

QList<Opened> FoundOutside(const QString& sharedFolder)
{
    QList<Opened> found;
    for (const char* name :
        { PracticeSettings::FolderFileName, ClassList::FileName, ClassList::SpreadsheetFileName }) {
        const FilePlace place { sharedFolder, {}, QLatin1String(name) };
        const QString owner = NativeFile::ownerOf(place);
        if (owner.isEmpty())
            continue;
        found.append({ QDir::toNativeSeparators(place.path()),
            Result::failure(QCoreApplication::translate("TeacherFiles",
                "owned by %1, in the shared folder, where every pupil account can write: a "
                "teacher's file is read only from %2")
                                .arg(owner, QLatin1String(FolderName))) });
    }
    return found;
}

QString Decode(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringConverter::Utf16LE)(bytes.sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16BE)(bytes.sliced(2));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringDecoder(QStringConverter::Utf8)(bytes.sliced(3));
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? LogRecord::FromWindows1252(bytes) : text;
}

QString EveryAccountText(const QString& shown)
{
    return QCoreApplication::translate("TeacherFiles", "%1 can be written by every account")
        .arg(shown);
}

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
    return QCoreApplication::translate("TeacherFiles", "%1 is owned by %2, who may not write in %3")
        .arg(shown, owner, QLatin1String(FolderName));
}

QString NotAFolderText(const QString& shown)
{
    return QCoreApplication::translate("TeacherFiles", "%1 is not a folder").arg(shown);
}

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
    return QCoreApplication::translate("TeacherFiles", "%1 is larger than %2 KB")
        .arg(shown)
        .arg(bytes / 1024);
}

} // namespace TeacherFiles
