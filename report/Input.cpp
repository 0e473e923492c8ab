// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Input.h"

#include "files/SettingsFile.h"
#include "files/TeacherFiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace Report {

namespace {

    // Adds a teacher's file that is not read to unread, once: a teacher's
    // folder at fault is at fault for each of its files.
    void PassOver(const TeacherFiles::Opened& opened, std::vector<Unread>& unread)
    {
        if (opened.result.ok())
            return;
        const Unread entry { opened.path, opened.result.error() };
        if (std::none_of(unread.begin(), unread.end(), [&entry](const Unread& other) {
                return other.path == entry.path && other.why == entry.why;
            }))
            unread.push_back(entry);
    }

    // The folders named, which may be shared results folders with a teacher's
    // folder in them.
    QStringList FoldersOf(const QStringList& named)
    {
        QStringList folders;
        for (const QString& name : named)
            if (QFileInfo(name).isDir())
                folders << name;
        return folders;
    }

    // The teacher's files found in a folder named itself, where pupil accounts
    // may have put them: never read, each named.
    void PassOverFilesOutside(const QStringList& folders, std::vector<Unread>& unread)
    {
        for (const QString& folder : folders)
            for (const TeacherFiles::Opened& found : TeacherFiles::FoundOutside(folder))
                PassOver(found, unread);
    }

    // The teacher's practice settings, from the kxb36-practice.ini in the
    // teacher's folder of the first folder named that has one that is read: the
    // threshold of a fluent fact, and whether focused practice is on. The
    // defaults without one. One that is not read goes to unread.
    PracticeSettings PracticeOf(const QStringList& folders, std::vector<Unread>& unread)
    {
        std::optional<PracticeSettings> practice;
        for (const QString& folder : folders) {
            TeacherFiles::Opened opened;
            const SettingsFile file = SettingsFile::ofTeacher(
                folder, QLatin1String(PracticeSettings::FolderFileName), &opened);
            PassOver(opened, unread);
            if (opened.isOpen() && !practice)
                practice = PracticeSettings::read(SettingsFile(), file, std::nullopt, QString());
        }
        return practice.value_or(PracticeSettings());
    }

    // The class list named with --class-list, or else the one in the teacher's
    // folder of the first folder named that has one that is read. A list that
    // cannot be read goes to unread; the page goes on without it.
    QList<ClassList::Entry> ClassListOf(
        const QStringList& folders, const QString& file, std::vector<Unread>& unread)
    {
        std::vector<ClassList::Read> reads;
        if (!file.isEmpty())
            reads.push_back(ClassList::ReadFile(file));
        for (const QString& folder : file.isEmpty() ? folders : QStringList())
            reads.push_back(ClassList::ReadShared(folder));
        std::optional<QList<ClassList::Entry>> entries;
        for (const ClassList::Read& read : reads) {
            PassOver({ QDir::toNativeSeparators(read.path), read.result }, unread);
            if (read.result.ok() && !read.path.isEmpty() && !entries)
                entries = read.list.entries;
        }
        return entries.value_or(QList<ClassList::Entry>());
    }

    // Every path the report prints has the system's separators: "\" on Windows.
    QStringList NativePaths(QStringList paths)
    {
        for (QString& path : paths)
            path = QDir::toNativeSeparators(path);
        return paths;
    }

} // namespace

Result FindInput(const QStringList& named, const InputWanted& wanted, Input& input)
{
    if (const Result found = FindLogs(NativePaths(named), input.logs, input.unread); !found.ok())
        return found;
    input.logs = NativePaths(input.logs);
    const QStringList folders = FoldersOf(named);
    if (wanted.practice) {
        PassOverFilesOutside(folders, input.unread);
        input.practice = PracticeOf(folders, input.unread);
    }
    if (wanted.classList)
        input.classList = ClassListOf(folders, wanted.classListFile, input.unread);
    return {};
}

} // namespace Report
