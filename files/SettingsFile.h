// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/TeacherFiles.h"

#include <QHash>
#include <QString>

// A settings file that an administrator or a teacher writes by hand, in the
// INI form ("[General]", then "Key=Value" lines). Values are read exactly as
// typed, trimmed of surrounding blanks: a Windows administrator types
// S:\kxb36 or \\server\share\kxb36, whose backslashes QSettings would take as
// escapes. A value wholly in double quotes loses its quotes. Keys are
// matched without regard to case; lines before any section belong to
// [General]; blank lines and lines starting with ";" or "#" are skipped.
class SettingsFile {
public:
    // No file: every value is empty.
    SettingsFile() = default;
    // A missing or unreadable file reads as empty, as does anything but a
    // regular file: a pipe put at its place cannot hold the program up. The
    // file is read as TeacherFiles::Decode reads text, as UTF-16 too.
    explicit SettingsFile(const QString& path);
    // A teacher's file in the teacher's folder of the shared folder
    // (TeacherFiles.h): read only where no pupil account can have written
    // it, and where it is text of at most MaxTeacherBytes. Otherwise, or with
    // no such file or no shared folder, it reads as empty, and found (where
    // given) says why.
    static SettingsFile ofTeacher(
        const QString& sharedFolder, const QString& name, TeacherFiles::Opened* found = nullptr);
    static constexpr qint64 MaxTeacherBytes = 64 * 1024;

    // The value of key in section, or empty when it is not there. The last
    // of several lines with the same key wins.
    QString value(const QString& key, const QString& section = QStringLiteral("General")) const;
    // The sections, as typed, in no order.
    QStringList sections() const;

private:
    void parse(const QString& text);

    struct Section {
        QString name;
        QHash<QString, QString> values; // by lower-case key
    };
    QHash<QString, Section> sections_; // by lower-case name
};
