// SPDX-License-Identifier: GPL-3.0-or-later
// The class list as teachers type it or save it from a spreadsheet, and as
// it is found in the teacher's folder of the shared results folder.
#include "pupils/ClassList.h"
#include "support/Files.h"
#include "support/TeacherFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// The entries as "surname|first name|group" lines, for comparing at a glance.
QStringList Shown(const QList<ClassList::Entry>& entries)
{
    QStringList shown;
    for (const ClassList::Entry& entry : entries)
        shown << entry.surname + QLatin1Char('|') + entry.firstName + QLatin1Char('|')
                + entry.group;
    return shown;
}

// Writes the FF FE byte order mark and then each UTF-16 code unit with its low byte first, so 'é'
// (U+00E9) becomes E9 00; a character outside the BMP goes out as its two surrogate units.
QByteArray Utf16le(const QString& text)
{
    QByteArray bytes("\xFF\xFE");
    for (QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

} // namespace

using Fault = ClassList::Fault;
// The declaration lets QList<ClassList::PassedOver> be used as a QTest data column and be compared
// with QCOMPARE.
Q_DECLARE_METATYPE(QList<ClassList::PassedOver>)

class ClassListTest : public QObject {
    Q_OBJECT

private slots:
    void linesAndFields_data();
    void linesAndFields();
    void fileInTheTeachersFolder_data();
    void fileInTheTeachersFolder();
    void sizeBound();
#ifndef Q_OS_WIN
    void nothingFollowedInTheTeachersFolder();
#endif
};

void ClassListTest::linesAndFields_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<ClassList::PassedOver>>("passedOver");
    const QList<ClassList::PassedOver> none;

    // Lines starting with '#' and lines that are blank or only spaces are skipped, a first line of
    // column names is dropped, and fields are trimmed with inner runs of spaces collapsed, so
    // "Mary   Ann" becomes "Mary Ann".
    QTest::newRow("typed by hand: comments, blank lines, column names")
        << QByteArray("# Room 4\r\n\r\nSurname, First name, Group\r\nKhan, Aisha, 4A\r\n"
                      "  Lee ,  Mary   Ann ,4B\r\n   \r\n# left: Smith, Joe, 4A\r\n")
        << QStringList { "Khan|Aisha|4A", "Lee|Mary Ann|4B" } << none;
    QTest::newRow("semicolons, as a spreadsheet saves CSV in many languages")
        << QByteArray("Nachname;Vorname;Klasse\nM\xC3\xBCller;J\xC3\xBCrgen;3b\nKhan;Omar;3b\n")
        << QStringList { "Müller|Jürgen|3b", "Khan|Omar|3b" } << none;
    QTest::newRow("a spreadsheet's Unicode text: UTF-16, tabs")
        << Utf16le(QStringLiteral("Nom\tPrénom\tClasse\r\nLefèvre\tChloé\tCM1\r\n"))
        << QStringList { "Lefèvre|Chloé|CM1" } << none;
    // The first line separates with semicolons and the second with commas, and both are read; a
    // quoted field keeps its comma, a doubled quote becomes one quote, and quotes inside an
    // unquoted field stay as typed.
    QTest::newRow("quoted fields holding the separator and quotes")
        << QByteArray("\"Garc\xC3\xAD"
                      "a, Jr\";Luc\xC3\xAD"
                      "a;4B\n\"O\"\"Neil\",Pat,5\n"
                      "Sam \"Jr\" Lee,Kim,5\n")
        << QStringList { "García, Jr|Lucía|4B", "O\"Neil|Pat|5", "Sam \"Jr\" Lee|Kim|5" } << none;
    // Bytes that are not valid UTF-8 are read as Windows-1252, as the expected names show; a line
    // with two fields gives an empty group.
    QTest::newRow("Windows-1252, as an older editor saves it")
        << QByteArray("M\xFCller, J\xFCrgen, 3b\r\nJos\xE9, Ren\xE9\r\n")
        << QStringList { "Müller|Jürgen|3b", "José|René|" } << none;
    // The byte order mark is dropped, and a letter followed by a combining mark is composed into
    // one character, so "Zoe" with U+0308 compares equal to "Zoë".
    QTest::newRow("UTF-8 with a byte order mark, accents as separate characters")
        << QByteArray("\xEF\xBB\xBFZoe\xCC\x88, Ine\xCC\x81s, 4A\n")
        << QStringList { "Zo\u00EB|In\u00E9s|4A" } << none;
    // A lone CR ends a line, a line with two fields gets an empty group, and columns after the
    // third are ignored.
    QTest::newRow("line ends of a Mac, no group, further columns")
        << QByteArray("Khan, Aisha\rLee, Mary, 4B, 2015-03-01, girl\r")
        << QStringList { "Khan|Aisha|", "Lee|Mary|4B" } << none;
    // A repeat that differs only in case or surrounding spaces is dropped without being listed as
    // passed over; the same name in another group is kept.
    QTest::newRow("a pupil once however typed; another group is another pupil")
        << QByteArray("Khan, Aisha, 4A\n khan ,AISHA, 4a\nKhan, Aisha, 5A\n")
        << QStringList { "Khan|Aisha|4A", "Khan|Aisha|5A" } << none;
    QTest::newRow("column names only on the first line")
        << QByteArray("Khan, Aisha, 4A\nName, Vorname, Gruppe\n")
        << QStringList { "Khan|Aisha|4A", "Name|Vorname|Gruppe" } << none;
    QTest::newRow("lines passed over")
        << QByteArray("Khan\n, Omar, 4A\nKhan, Aisha, 4A\nKhan,,4A\n" + QByteArray(256, 'x')
               + ", Bo, 4A\nLee, Bo, " + QByteArray(256, 'x') + "\n" + QByteArray(255, 'y')
               + ", Bo, 4A\n")
        << QStringList { "Khan|Aisha|4A", QString(255, QLatin1Char('y')) + "|Bo|4A" }
        << QList<ClassList::PassedOver> { { 1, Fault::NoName }, { 2, Fault::NoName },
               { 4, Fault::NoName }, { 5, Fault::TooLong }, { 6, Fault::TooLong } };
    QTest::newRow("empty") << QByteArray() << QStringList() << none;
}

void ClassListTest::linesAndFields()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, entries);
    QFETCH(QList<ClassList::PassedOver>, passedOver);
    const ClassList::List list = ClassList::Parse(file);
    QCOMPARE(Shown(list.entries), entries);
    QCOMPARE(list.passedOver, passedOver);
}

void ClassListTest::fileInTheTeachersFolder_data()
{
    // Each file holds a single pupil whose first name includes the file's name, so the entry read
    // shows which file was chosen.
    QTest::addColumn<QStringList>("files"); // written in the teacher's folder, each with one pupil
    QTest::addColumn<QString>("read"); // the name read, or empty
    QTest::newRow("none") << QStringList() << "";
    QTest::newRow("saved from a spreadsheet")
        << QStringList { "kxb36-class-list.csv" } << "kxb36-class-list.csv";
    // When both files are present, the .txt file is read and the .csv file is ignored.
    QTest::newRow("both: the text file")
        << QStringList { "kxb36-class-list.csv", "kxb36-class-list.txt" } << "kxb36-class-list.txt";
    QTest::newRow("another name") << QStringList { "class-list.txt" } << "";
}

void ClassListTest::fileInTheTeachersFolder()
{
    QFETCH(QStringList, files);
    QFETCH(QString, read);
    QTemporaryDir shared;
    for (const QString& name : files)
        QVERIFY(!WriteTeachersFile(shared.path(), name, "Pupil, In " + name.toUtf8() + ", 4A\n")
                     .isEmpty());

    const ClassList::Read found = ClassList::ReadShared(shared.path());
    // A missing class list is not an error: the error stays empty in every row, including "none"
    // and "another name".
    QCOMPARE(found.result.error(), QString());
    if (read.isEmpty()) {
        QCOMPARE(found.path, QString());
        QVERIFY(found.list.entries.isEmpty());
    } else {
        // The path reported is in native separators, inside the kxb36-teacher folder under the
        // shared folder.
        QCOMPARE(found.path, QDir::toNativeSeparators(shared.filePath("kxb36-teacher/" + read)));
        QCOMPARE(Shown(found.list.entries), QStringList { "Pupil|In " + read + "|4A" });
    }
    // No shared folder set: no class list.
    QCOMPARE(ClassList::ReadShared(QString()).path, QString());
}

void ClassListTest::sizeBound()
{
    QTemporaryDir shared;
    QByteArray bytes = "Khan, Aisha, 4A\n";
    // Newlines pad the 16-byte line up to exactly MaxFileSize, which is still accepted; the next
    // write adds one more byte.
    bytes += QByteArray(ClassList::MaxFileSize - bytes.size(), '\n');
    const QString path = WriteTeachersFile(shared.path(), ClassList::FileName, bytes);
    QVERIFY(!path.isEmpty());
    QCOMPARE(
        Shown(ClassList::ReadShared(shared.path()).list.entries), QStringList { "Khan|Aisha|4A" });

    QVERIFY(!WriteTeachersFile(shared.path(), ClassList::FileName, bytes + '\n').isEmpty());
    for (const ClassList::Read& read :
        { ClassList::ReadShared(shared.path()), ClassList::ReadFile(path) }) {
        QVERIFY(read.list.entries.isEmpty());
        QVERIFY2(read.result.error().endsWith(QStringLiteral(" is larger than 1 MB")),
            qPrintable(read.result.error()));
    }
    QCOMPARE(ClassList::ReadFile(shared.filePath("missing.txt")).result.error(),
        QStringLiteral("File not found"));
}

#ifndef Q_OS_WIN
// Links and pipes are only tested where sys/stat.h is available; MakePipe creates a named pipe in
// place of the list.
void ClassListTest::nothingFollowedInTheTeachersFolder()
{
    // Nothing is followed in the teacher's folder; the teacher's own file
    // named on the command line may be a link.
    QTemporaryDir shared;
    const QString elsewhere = shared.filePath("elsewhere.txt");
    QVERIFY(WriteFile(elsewhere, "Khan, Aisha, 4A\n"));
    const QString list = WriteTeachersFile(shared.path(), ClassList::FileName, QByteArray());
    QVERIFY(!WriteTeachersFile(shared.path(), ClassList::SpreadsheetFileName, "Lee, Mary, 4B\n")
                 .isEmpty());
    QVERIFY(QFile::link(elsewhere, list));

    ClassList::Read read = ClassList::ReadShared(shared.path());
    // The error names the file relative to the shared folder while the path is still reported, and
    // the .csv holding Lee is not read in its place.
    QCOMPARE(read.result.error(), QStringLiteral("kxb36-teacher/kxb36-class-list.txt is a link"));
    QCOMPARE(read.path, list);
    // Not the .csv either, once the .txt is refused.
    QVERIFY(read.list.entries.isEmpty());
    // ReadFile, used for a file named on the command line, follows the link and reads the linked
    // file's pupil.
    QCOMPARE(Shown(ClassList::ReadFile(list).list.entries), QStringList { "Khan|Aisha|4A" });

    // A pipe is refused at once, rather than waited on.
    QVERIFY(QFile::remove(list));
    QVERIFY(MakePipe(list));
    read = ClassList::ReadShared(shared.path());
    // A named pipe would block an open until a writer came, so both functions reject it as not a
    // regular file.
    QCOMPARE(read.result.error(), QStringLiteral("Not a regular file"));
    QCOMPARE(ClassList::ReadFile(list).result.error(), QStringLiteral("Not a regular file"));

    // The shared folder itself may be a link, as a mount point may.
    QVERIFY(!WriteTeachersFile(shared.path(), ClassList::FileName, "Khan, Aisha, 4A\n").isEmpty());
    const QString mountPoint = shared.filePath("mnt");
    // Only the entries inside the teacher's folder are checked for links; a shared folder reached
    // through a link is read as usual.
    QVERIFY(QFile::link(shared.path(), mountPoint));
    QCOMPARE(
        Shown(ClassList::ReadShared(mountPoint).list.entries), QStringList { "Khan|Aisha|4A" });
}
#endif

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(ClassListTest)
#include "tst_class_list.moc"
