// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/SettingsFile.h"

#include "records/NativeFile.h"
#include "records/SharedFolderFile.h"

#include <QFile>
#include <QStringList>

// Reads the whole file at path and parses it. If the open fails, nothing is parsed, so value()
// returns a null string for every key and sections() is empty.
SettingsFile::SettingsFile(const QString& path)
{
    QFile file;
    if (NativeFile::openInto({ {}, {}, path }, file).ok())
        parse(file.readAll());
}

SettingsFile SettingsFile::inSharedFolder(const QString& folder, const QString& name)
{
    SettingsFile settings;
    QFile file;
    if (!SharedFolderFile::Open(folder, name, file).ok())
        return settings;
    // Reads one byte more than MaxSharedBytes so a longer file shows up by its size. Such a file
    // is not parsed at all, rather than being parsed in part.
    const QByteArray bytes = file.read(MaxSharedBytes + 1);
    if (bytes.size() <= MaxSharedBytes)
        settings.parse(bytes);
    return settings;
}

void SettingsFile::parse(const QByteArray& bytes)
{
    // Editors on Windows may start the file with a byte order mark.
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QString section = QStringLiteral("General");
    for (QString line : text.split(QLatin1Char('\n'))) {
        // trimmed() also strips the carriage return that CRLF line endings leave at the end of
        // each split line.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))
            || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // A header's name has its inner spaces collapsed, so "[ Practice  Days ]" becomes
            // "Practice Days". Keys before any header belong to "General".
            section = line.mid(1, line.size() - 2).simplified();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // -1 means there is no '=', and 0 means the key would be empty; both lines are skipped.
        if (equals <= 0)
            continue;
        QString value = line.mid(equals + 1).trimmed();
        // One pair of enclosing quotes is removed, so "a b" in quotes gives a b. A lone quote
        // character is kept.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"'))
            && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        // Sections are keyed in lower case, and name keeps the spelling of the header last seen
        // with a key. A header with no keys under it never creates an entry.
        Section& entry = sections_[section.toLower()];
        entry.name = section;
        entry.values.insert(line.left(equals).trimmed().toLower(), value);
    }
}

QString SettingsFile::value(const QString& key, const QString& section) const
{
    // The section name is simplified and both names are lower-cased, as in parse(), so lookups
    // ignore case and extra spaces.
    const auto found = sections_.constFind(section.simplified().toLower());
    return found == sections_.cend() ? QString() : found->values.value(key.toLower());
}

QStringList SettingsFile::sections() const
{
    QStringList names;
    // Only sections that got at least one key are listed.
    for (const Section& section : sections_)
        names.append(section.name);
    return names;
}
