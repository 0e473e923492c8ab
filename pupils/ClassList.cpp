// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a class list: its lines and fields and its size bound. How the
// teacher's folder's list is opened lives in TeacherFiles.cpp.
#include "pupils/ClassList.h"

#include "files/NativeFile.h"
#include "files/TeacherFiles.h"
#include "lines/LogRecord.h"
#include "pupils/PupilKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

#include <algorithm>
#include <utility>

namespace ClassList {

namespace {

    // The fields of a line split at separator. A field that starts with a
    // double quote, blanks before it aside, runs to the closing one, as a
    // spreadsheet saves a field that holds the separator; a quote elsewhere
    // is a letter of the name.
    QStringList Split(QStringView line, QChar separator)
    {
        // Walks the line once. Inside quotes only a quote matters: "" adds one quote, and a lone
        // one ends the quoting. Outside, the separator ends a field. Characters after a closing
        // quote join the same field, and an unclosed quote runs to the line's end. With ',', the
        // line Khan,"Smith, Jo" gives Khan and Smith, Jo.
        QStringList fields;
        QString field;
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (quoted) {
                if (c != QLatin1Char('"'))
                    field += c;
                else if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"'))
                    field += line[++i];
                else
                    quoted = false;
            } else if (c == QLatin1Char('"') && field.trimmed().isEmpty()) {
                quoted = true;
                // Drops the blanks typed before the opening quote.
                field.clear();
            } else if (c == separator) {
                fields << field;
                field.clear();
            } else {
                field += c;
            }
        }
        // The last field is kept even when empty: "a,b," gives three fields, and an empty line
        // gives one.
        fields << field;
        return fields;
    }

    bool IsColumnNames(const QStringList& fields)
    {
        // The captions of a spreadsheet's first row, in the program's languages.
        static const QSet<QString> surnames = { QStringLiteral("surname"),
            QStringLiteral("last name"), QStringLiteral("family name"), QStringLiteral("name"),
            QStringLiteral("nachname"), QStringLiteral("familienname"), QStringLiteral("nom"),
            QStringLiteral("nom de famille"), QStringLiteral("apellido"),
            QStringLiteral("apellidos"), QStringLiteral("achternaam"),
            QStringLiteral("familienaam") };
        static const QSet<QString> firstNames = { QStringLiteral("first name"),
            QStringLiteral("firstname"), QStringLiteral("given name"), QStringLiteral("forename"),
            QStringLiteral("vorname"), QStringLiteral("prénom"), QStringLiteral("prenom"),
            QStringLiteral("nombre"), QStringLiteral("voornaam"), QStringLiteral("roepnaam") };
        // The fields come from FieldsOfLine, simplified and composed, so "Last  Name" and a
        // decomposed "prénom" match too.
        return fields.size() >= 2 && surnames.contains(fields[0].toCaseFolded())
            && firstNames.contains(fields[1].toCaseFolded());
    }

} // namespace

QStringList FieldsOfLine(QStringView line)
{
    // A tab where the line has one outside quotes, else a semicolon, else a comma.
    QStringList fields;
    // The next separator is tried only when one yields a single field, so "Khan, Aisha; 4A" splits
    // at the semicolon into "Khan, Aisha" and "4A". A line with none of them ends as one field.
    for (const char separator : { '\t', ';', ',' }) {
        fields = Split(line, QLatin1Char(separator));
        if (fields.size() > 1)
            break;
    }
    // Simplifying after splitting also collapses blanks inside quoted fields; composing makes a
    // name typed with a composed or a decomposed accent the same text.
    for (QString& field : fields)
        field = field.simplified().normalized(QString::NormalizationForm_C);
    return fields;
}

List Parse(QByteArrayView bytes)
{
    // After decoding, CR LF is replaced first. Turning each CR into a line end before that would
    // make every CR LF two lines, and the line numbers in passedOver would count twice.
    QString text = TeacherFiles::Decode(bytes);
    // CR LF, LF, or CR alone as older spreadsheets on a Mac end lines.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    List list;
    QSet<QString> keys;
    bool firstLine = true;
    // Counts every line, skipped ones too, so a passed-over line is named by its place in the
    // file.
    int number = 0;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        ++number;
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = FieldsOfLine(line);
        // std::exchange makes only the first line that is neither blank nor a comment a candidate
        // for captions; the same captions further down are read as a pupil.
        if (std::exchange(firstLine, false) && IsColumnNames(fields))
            continue;
        // fields[0] always exists, as Split returns at least one field; a missing first name or
        // group comes back empty from value().
        Entry entry { fields[0], fields.value(1), fields.value(2) };
        if (entry.surname.isEmpty() || entry.firstName.isEmpty()) {
            list.passedOver << PassedOver { number, Fault::NoName };
            continue;
        }
        if (std::max({ entry.surname.size(), entry.firstName.size(), entry.group.size() })
            > LogRecord::MaxDetailLength) {
            list.passedOver << PassedOver { number, Fault::TooLong };
            continue;
        }
        const QString key = PupilKey::Key(entry.surname, entry.firstName, entry.group);
        // A repeat of a pupil already listed is dropped without an entry in passedOver, and the
        // first spelling stays.
        if (!keys.contains(key)) {
            keys.insert(key);
            list.entries << std::move(entry);
        }
    }
    return list;
}

QString FaultText(Fault fault)
{
    switch (fault) {
    case Fault::NoName:
        return QCoreApplication::translate("ClassList", "surname or first name missing");
    case Fault::TooLong:
        return QCoreApplication::translate("ClassList", "a name or group longer than %1 characters")
            .arg(LogRecord::MaxDetailLength);
    }
    return {};
}

namespace {

    Read ReadOpened(QFile& file, Read read)
    {
        // Reading one byte past the limit tells a file of exactly MaxFileSize, which is taken,
        // from a larger one, without reading the rest.
        const QByteArray bytes = file.read(MaxFileSize + 1);
        if (bytes.size() > MaxFileSize)
            read.result
                = Result::failure(QCoreApplication::translate("ClassList", "%1 is larger than 1 MB")
                                      .arg(QDir::toNativeSeparators(read.path)));
        else if (file.error() != QFileDevice::NoError)
            read.result = Result::failure(file.errorString());
        else
            read.list = Parse(bytes);
        return read;
    }

} // namespace

Read ReadFile(const QString& path)
{
    QFile file;
    Read read { path, {}, {} };
    NativeFile native;
    Result opened = native.openToRead({ {}, {}, path });
    if (opened.ok())
        opened = native.handTo(file);
    if (opened.ok())
        return ReadOpened(file, std::move(read));
    read.result = opened;
    return read;
}

Read ReadShared(const QString& sharedFolder)
{
    if (sharedFolder.isEmpty())
        return {};
    // The spreadsheet's name is tried only where the first name is not found at all (no path). A
    // class list that is found but refused ends the search with its error, and no spreadsheet file
    // beside it is read.
    for (const char* name : { FileName, SpreadsheetFileName }) {
        QFile file;
        const TeacherFiles::Opened opened
            = TeacherFiles::Open(sharedFolder, QLatin1String(name), file);
        if (opened.isOpen())
            return ReadOpened(file, { opened.path, {}, {} });
        if (!opened.path.isEmpty())
            return { opened.path, {}, opened.result };
    }
    // An empty sharedFolder, or neither file found, gives a default Read with no path.
    return {};
}

} // namespace ClassList
