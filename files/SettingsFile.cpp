// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SettingsFile.h"

#include "files/NativeFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>

// The whole path stands as the place's name, with no folder or subfolder; when opening fails
// nothing is parsed, so every value() reads as empty.
SettingsFile::SettingsFile(const QString& path)
{
    // No name is no file.
    if (path.isEmpty())
        return;
    QFile file;
    if (NativeFile::openInto({ {}, {}, path }, file).ok())
        parse(TeacherFiles::Decode(file.readAll()));
}

namespace {

// Text has no control characters but tabs and line ends.
bool IsText(const QString& text)
{
    // Checked on decoded text, so a UTF-16 file's zero bytes do not count, yet one form feed or
    // any other control character makes the whole file not text.
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n')
            && c != QLatin1Char('\r');
    });
}

} // namespace

SettingsFile SettingsFile::ofTeacher(
    const QString& sharedFolder, const QString& name, TeacherFiles::Opened* found)
{
    SettingsFile settings;
    TeacherFiles::Opened opened;
    QFile file;
    if (!sharedFolder.isEmpty())
        opened = TeacherFiles::Open(sharedFolder, name, file);
    if (opened.isOpen()) {
        const QString shown
            = QDir::toNativeSeparators(QLatin1String(TeacherFiles::FolderName) + '/' + name);
        // One byte past the limit is asked for: a file of exactly 65536 bytes passes, while any
        // longer one yields 65537 bytes and is refused without reading the rest.
        const QByteArray bytes = file.read(MaxTeacherBytes + 1);
        const QString text = TeacherFiles::Decode(bytes);
        // Only the first failing check sets the result, and a failure set here turns isOpen()
        // false for the caller even though the file was opened.
        if (file.error() != QFileDevice::NoError)
            opened.result = Result::failure(file.errorString());
        else if (bytes.size() > MaxTeacherBytes)
            opened.result = Result::failure(TeacherFiles::TooLargeText(shown, MaxTeacherBytes));
        else if (!IsText(text))
            opened.result = Result::failure(TeacherFiles::NotTextText(shown));
        else
            settings.parse(text);
    }
    if (found)
        *found = opened;
    return settings;
}

void SettingsFile::parse(const QString& text)
{
    QString section = QStringLiteral("General");
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))
            || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).simplified();
            continue;
        }
        // The first equals sign splits key from value, so a=b=c gives value b=c; a line with no
        // equals sign, or one at its start, has no key and is skipped.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"'))
            && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        // A section enters the map only with its first key, so a header with no key lines never
        // appears in sections(); headers differing only in case share one entry, named as last
        // typed.
        Section& entry = sections_[section.toLower()];
        entry.name = section;
        entry.values.insert(line.left(equals).trimmed().toLower(), value);
    }
}

QString SettingsFile::value(const QString& key, const QString& section) const
{
    const auto found = sections_.constFind(section.simplified().toLower());
    return found == sections_.cend() ? QString() : found->values.value(key.toLower());
}

QStringList SettingsFile::sections() const
{
    QStringList names;
    for (const Section& section : sections_)
        names.append(section.name);
    return names;
}
