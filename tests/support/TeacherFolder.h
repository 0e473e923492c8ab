// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A teacher's file written into the teacher's folder of a shared folder, as
// a teacher writes it there: the folder made when missing, and rights that
// let no one but the owner write, whatever the tests' umask.

#include "files/TeacherFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// The path written, or empty where it could not be; null bytes remove it.
inline QString WriteTeachersFile(
    const QString& sharedFolder, const QString& name, const QByteArray& bytes)
{
    const QDir shared(sharedFolder);
    const QString folder = shared.filePath(QLatin1String(TeacherFiles::FolderName));
    const QString path = QDir(folder).filePath(name);
    QFile::remove(path);
    if (bytes.isNull())
        return path;
    if (!shared.mkpath(QLatin1String(TeacherFiles::FolderName))
        || !QFile::setPermissions(folder,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
        || !file.setPermissions(
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther))
        return {};
    return path;
}
