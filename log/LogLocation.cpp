// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/LogLocation.h"

#include "files/NativeFile.h"
#include "files/SettingsFile.h"
#include "lines/LogRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace LogLocation {

QString SharedFolder(const QString& settingsFile)
{
    // The path is read as a SettingsFile, and the other overload takes the key.
    return SharedFolder(SettingsFile(settingsFile));
}

QString SharedFolder(const SettingsFile& settings)
{
    return settings.value(QLatin1String(ResultsFolderKey));
}

QString ComputerSettingsFile()
{
#ifdef Q_OS_WIN
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QLatin1String(WindowsSettingsFile));
#else
    return QLatin1String(SystemSettingsFile);
#endif
}

QString OwnLogFolder()
{
#ifdef Q_OS_WIN
    // "C:/" is kept only when KXB36Data.txt already exists there and may be appended to. Otherwise
    // the log goes to the profile folder.
    return WindowsLogFolder(QStringLiteral("C:/"), QDir::homePath());
#else
    return QDir::homePath();
#endif
}

QString WindowsLogFolder(const QString& legacyFolder, const QString& profileFolder)
{
    return NativeFile::mayAppendTo(HomeLogPath(legacyFolder)) ? legacyFolder : profileFolder;
}

QString HostFolderName(const QString& hostName)
{
    QString name = hostName;
    // Any character outside ASCII letters, digits, "-", "_" and ".", including non-ASCII letters,
    // becomes "_". For example, "Room 12/PC" gives "Room_12_PC".
    for (QChar& c : name) {
        const bool safe = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('-')
            || c == QLatin1Char('_') || c == QLatin1Char('.');
        if (!safe)
            c = QLatin1Char('_');
    }
    // A leading dot becomes "_", so "." and ".." cannot name the shared folder itself or its
    // parent. For example, "..x" gives "_.x".
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    return name.isEmpty() ? QStringLiteral("unnamed") : name;
}

QString SharedLogPath(const QString& folder, const QString& hostName)
{
    return QDir(folder).filePath(
        HostFolderName(hostName) + QLatin1Char('/') + QLatin1String(LogRecord::FileName));
}

QString HomeLogPath(const QString& homeFolder)
{
    return QDir(homeFolder).filePath(QLatin1String(LogRecord::FileName));
}

QString LockFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The runtime location can be empty on a platform that has none. The home folder is used then.
    return runtime.isEmpty() ? QDir::homePath() : runtime;
}

} // namespace LogLocation
