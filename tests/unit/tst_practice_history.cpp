// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' facts as focused practice reads them from every facts file of
// the computer: read whole once, then only what was appended; a file
// replaced, cut short or gone no longer counts; the cache lets a new start
// read only what is new, and losing or damaging it loses nothing; nothing
// below the shared folder is followed; a batch just written counts at once.
#include "lines/FactRecord.h"
#include "practice/FactBook.h"
#include "practice/PracticeHistory.h"
#include "pupils/PupilKey.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <random>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

QString Key(const char* surname) { return PupilKey::Key(surname, "Alex", "4A"); }

// A finished batch's twenty lines as the program writes them, with times and
// operands drawn from seed.
QByteArray Batch(const QByteArray& surname, qint64 day, int thousandths, int seed,
    const QByteArray& firstNameAndGroup = "Alex^4A")
{
    std::mt19937 engine(static_cast<std::uint32_t>(seed));
    const QByteArray operation = engine() % 3 ? "M" : "A";
    QByteArray lines;
    for (int row = 1; row <= 20; ++row) {
        lines += QByteArray::number(day) + '^' + QByteArray::number(thousandths) + '^' + surname
            + '^' + firstNameAndGroup + '^' + operation + '^' + QByteArray::number(row) + '^'
            + QByteArray::number(engine() % 10) + '^' + QByteArray::number(engine() % 10) + '^'
            + QByteArray::number(600 + engine() % 9000) + '^'
            + QByteArray::number(engine() % 5 == 0 ? 1 : 0) + (engine() % 12 ? "^R" : "^P")
            + "\r\n";
    }
    return lines;
}

// A batch's twenty problems, all of the right operand given.
QList<FactRecord::Fact> Facts(int right)
{
    QList<FactRecord::Fact> facts;
    for (int row = 1; row <= FactRecord::RowCount; ++row)
        facts.append({ row, row % 10, right, std::uint32_t(1000 + 100 * row), 0, false });
    return facts;
}

// The state of the lines given, read straight, for comparing.
FactBook Book(const QByteArray& lines)
{
    FactBook book;
    for (const QByteArray& line : lines.split('\n'))
        book.add(FactRecord::ReadFact(line.endsWith('\r') ? line.chopped(1) : line));
    return book;
}

void Append(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(bytes), bytes.size());
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    Append(path, bytes);
}

// A computer's home folder, a shared results folder and a cache folder.
struct Folders {
    QTemporaryDir dir;
    QString home() const { return dir.filePath("home"); }
    QString shared() const { return dir.filePath("shared"); }
    QString cache() const { return dir.filePath("cache"); }
    QString homeFacts() const { return home() + "/" + FactRecord::FileName; }
    QString hostFacts(const QString& host) const
    {
        return shared() + "/" + host + "/" + FactRecord::FileName;
    }
    std::unique_ptr<PracticeHistory> history() const
    {
        QDir().mkpath(home());
        return std::make_unique<PracticeHistory>(home(), shared(), cache());
    }
};

bool Refreshed(PracticeHistory& history)
{
    QSignalSpy refreshed(&history, &PracticeHistory::refreshed);
    history.refresh();
    return refreshed.wait(60000);
}

// Every pupil of expected has exactly their facts in history, and each of
// absent none.
void Holds(const PracticeHistory& history, const FactBook& expected,
    const QStringList& absent = { Key("Gone") })
{
    QVERIFY(history.ready());
    QVERIFY(!expected.keys().isEmpty());
    for (const QString& key : expected.keys()) {
        const std::optional<Fluency::PupilFacts> facts = history.pupil(key);
        QVERIFY2(facts, qPrintable(key));
        QVERIFY2(*facts == *expected.pupil(key), qPrintable(key));
    }
    for (const QString& key : absent)
        QVERIFY2(!history.pupil(key), qPrintable(key));
}

} // namespace

class PracticeHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void readsEveryFactsFile_data();
    void readsEveryFactsFile();
    void readsOnlyWhatWasAppended();
    void renewedFileReadAnew_data();
    void renewedFileReadAnew();
    void cacheServesANewStart();
    void lostCacheReadAfresh_data();
    void lostCacheReadAfresh();
    void linesNotReadAsFacts();
    void namesPastTheCodePageStayApart();
    void nothingFollowedBelowSharedFolder_data();
    void nothingFollowedBelowSharedFolder();
    void blockCountsAtOnce();
    void refreshAskedWhileRunning();
    void destroyedWhileReading();
};

void PracticeHistoryTest::readsEveryFactsFile_data()
{
    QTest::addColumn<bool>("home");
    QTest::addColumn<int>("computers");
    QTest::newRow("home folder only") << true << 0;
    QTest::newRow("shared folder, three computers") << false << 3;
    QTest::newRow("shared folder and home folder") << true << 2;
}

void PracticeHistoryTest::readsEveryFactsFile()
{
    QFETCH(bool, home);
    QFETCH(int, computers);
    Folders folders;
    QStringList files;
    if (home)
        files << folders.homeFacts();
    for (int c = 0; c < computers; ++c)
        files << folders.hostFacts("room4-pc" + QString::number(c + 1));
    // Each pupil at a computer of their own, and one who moves between them.
    QByteArray all;
    for (int f = 0; f < files.size(); ++f) {
        const QByteArray lines = Batch("Pupil" + QByteArray::number(f), 46000, 400, f)
            + Batch("Moves", 46000 + f, 420, 100 + f)
            + Batch("Pupil" + QByteArray::number(f), 46001, 300, 200 + f);
        Append(files[f], lines);
        all += lines;
    }
    // Beside the computers' folders: the folder's settings, not read.
    Append(folders.shared() + "/kxb36-practice.ini", Batch("Gone", 46000, 1, 0));

    const auto history = folders.history();
    QVERIFY(!history->ready());
    QVERIFY(!history->pupil(Key("Moves")));
    QVERIFY(Refreshed(*history));
    Holds(*history, Book(all));
    QCOMPARE(history->lastBytesRead(), all.size());
}

void PracticeHistoryTest::readsOnlyWhatWasAppended()
{
    Folders folders;
    const QString file = folders.hostFacts("library-1");
    const QByteArray before = Batch("Smith", 46000, 400, 1) + Batch("Jones", 46000, 410, 2);
    Write(file, before);
    const auto history = folders.history();
    QVERIFY(Refreshed(*history));
    Holds(*history, Book(before));

    // Nothing new: nothing read.
    QVERIFY(Refreshed(*history));
    QCOMPARE(history->lastBytesRead(), 0);

    // A name changed in place in the first line, the size kept, and a batch
    // appended: only the batch is read, so the change goes unseen.
    QFile edited(file);
    QVERIFY(edited.open(QIODevice::ReadWrite));
    const qsizetype at = before.indexOf("Smith");
    QVERIFY(edited.seek(at));
    QCOMPARE(edited.write("Gone^"), 5);
    edited.close();
    const QByteArray appended = Batch("Smith", 46001, 300, 3);
    Append(file, appended);
    QVERIFY(Refreshed(*history));
    QCOMPARE(history->lastBytesRead(), appended.size());
    Holds(*history, Book(before + appended), { Key("Gone") });
}

void PracticeHistoryTest::renewedFileReadAnew_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("replaced by another file (sed -i)") << "replaced";
    QTest::newRow("cut short") << "cut short";
    QTest::newRow("written over in place, longer") << "written over";
    QTest::newRow("removed") << "removed";
    QTest::newRow("computer's folder removed") << "folder removed";
}

// The old lines of a file no longer count once it is replaced, cut short or
// gone; the other files' facts stay without being read again.
void PracticeHistoryTest::renewedFileReadAnew()
{
    QFETCH(QString, how);
    Folders folders;
    const QString stays = folders.hostFacts("room4-pc1");
    const QString renewed = folders.hostFacts("room4-pc2");
    const QByteArray kept = Batch("Smith", 46000, 400, 1) + Batch("Moves", 46000, 500, 2);
    const QByteArray first = Batch("Jones", 46001, 400, 3) + Batch("Moves", 46001, 450, 9);
    const QByteArray old = first + Batch("Gone", 46002, 400, 4);
    Write(stays, kept);
    Write(renewed, old);
    const auto history = folders.history();
    QVERIFY(Refreshed(*history));
    Holds(*history, Book(kept + old), {});

    QByteArray now;
    if (how == "replaced") {
        now = Batch("Jones", 46003, 400, 5);
        Write(renewed + ".new", now);
        QVERIFY(QFile::remove(renewed));
        QVERIFY(QFile::rename(renewed + ".new", renewed));
    } else if (how == "cut short") {
        now = first;
        QVERIFY(QFile::resize(renewed, first.size()));
    } else if (how == "written over") {
        now = Batch("Jones", 46003, 400, 6) + Batch("Jones", 46003, 500, 7)
            + Batch("Jones", 46003, 600, 8);
        QVERIFY(now.size() > old.size());
        QFile file(renewed);
        QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        QCOMPARE(file.write(now), now.size());
    } else if (how == "removed") {
        QVERIFY(QFile::remove(renewed));
    } else {
        QVERIFY(QDir(QFileInfo(renewed).path()).removeRecursively());
    }
    QVERIFY(Refreshed(*history));
    Holds(*history, Book(kept + now), { Key("Gone") });
    QCOMPARE(history->lastBytesRead(), now.size());
}

void PracticeHistoryTest::cacheServesANewStart()
{
    Folders folders;
    const QString one = folders.hostFacts("room4-pc1");
    const QString two = folders.hostFacts("room4-pc2");
    const QByteArray a = Batch("Smith", 46000, 400, 1) + Batch("Moves", 46000, 500, 2);
    const QByteArray b = Batch("Jones", 46000, 400, 3) + Batch("Moves", 46001, 400, 4);
    Write(one, a);
    Write(two, b);
    QVERIFY(Refreshed(*folders.history()));

    // The next start, after a batch on another computer: only that is read.
    const QByteArray appended = Batch("Moves", 46002, 400, 5);
    Append(two, appended);
    {
        const auto history = folders.history();
        QVERIFY(Refreshed(*history));
        QCOMPARE(history->lastBytesRead(), appended.size());
        Holds(*history, Book(a + b + appended));
    }

    // A file replaced while the program was not running: read anew, and the
    // other file's facts taken from the cache without reading it.
    const QByteArray replaced = Batch("Jones", 46003, 400, 6);
    Write(two, replaced);
    const auto history = folders.history();
    QVERIFY(Refreshed(*history));
    QCOMPARE(history->lastBytesRead(), replaced.size());
    Holds(*history, Book(a + replaced));
    QVERIFY(history->pupil(Key("Moves")));
}

void PracticeHistoryTest::lostCacheReadAfresh_data()
{
    QTest::addColumn<QString>("loss");
    QTest::addColumn<bool>("readAgain");
    // Each file's own facts are kept apart from the merged ones, and serve
    // when only those are lost.
    QTest::newRow("cache deleted") << "deleted" << true;
    QTest::newRow("merged facts deleted") << "index deleted" << false;
    QTest::newRow("merged facts damaged") << "index damaged" << false;
    QTest::newRow("merged facts cut short") << "index cut short" << false;
    QTest::newRow("merged facts a foreign file") << "index foreign" << false;
    QTest::newRow("every file's facts damaged too") << "all damaged" << true;
#ifndef Q_OS_WIN
    // Which no reading may wait on.
    QTest::newRow("merged facts a named pipe") << "index pipe" << false;
    QTest::newRow("every file's facts named pipes too") << "all pipes" << true;
#endif
}

void PracticeHistoryTest::lostCacheReadAfresh()
{
    QFETCH(QString, loss);
    QFETCH(bool, readAgain);
    Folders folders;
    const QByteArray a = Batch("Smith", 46000, 400, 1) + Batch("Moves", 46000, 500, 2);
    const QByteArray b = Batch("Jones", 46000, 400, 3) + Batch("Moves", 46001, 400, 4);
    Write(folders.homeFacts(), a);
    Write(folders.hostFacts("room4-pc1"), b);
    QVERIFY(Refreshed(*folders.history()));

    const QDir cache(folders.cache());
    const QStringList files = cache.entryList(QDir::Files);
    QVERIFY(files.size() >= 3); // the merged facts, and each file's
    for (const QString& name : files) {
        const QString path = cache.filePath(name);
        const bool index = name == "practice-history.cache";
        if (!index && loss != "all damaged" && loss != "all pipes")
            continue;
#ifndef Q_OS_WIN
        if (loss.contains("pipe")) {
            QVERIFY(QFile::remove(path));
            QVERIFY(MakePipe(path));
            continue;
        }
#endif
        QByteArray bytes = Contents(path);
        if (loss == "deleted" || loss == "index deleted")
            QVERIFY(QFile::remove(path));
        else if (loss == "index cut short")
            QVERIFY(QFile::resize(path, bytes.size() / 2));
        else if (loss == "index foreign")
            Write(path, "[General]\nPractice=focused\n");
        else {
            bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x10);
            Write(path, bytes);
        }
    }
    if (loss == "deleted")
        QVERIFY(QDir(folders.cache()).removeRecursively());

    const auto history = folders.history();
    QVERIFY(Refreshed(*history));
    Holds(*history, Book(a + b));
    QCOMPARE(history->lastBytesRead(), readAgain ? a.size() + b.size() : 0);
    // And the cache is whole again.
    const auto next = folders.history();
    QVERIFY(Refreshed(*next));
    QCOMPARE(next->lastBytesRead(), 0);
    Holds(*next, Book(a + b));
}

// A line being written by another computer waits for its end; lines that are
// no fact lines, however long, are passed over.
void PracticeHistoryTest::linesNotReadAsFacts()
{
    Folders folders;
    const QString file = folders.hostFacts("room4-pc1");
    const QByteArray first = Batch("Smith", 46000, 400, 1);
    const QByteArray bad
        = "not a fact line\r\n" + QByteArray(3 << 20, 'x') + "\r\n" + QByteArray(5000, '^') + "\n";
    const QByteArray second = Batch("Jones", 46000, 410, 2);
    // The longest lines the program can write: three of the dialog's texts
    // full of a character that composing makes three, none of which the code
    // page holds: 21 bytes a character typed.
    const QString full(LogRecord::MaxDetailLength, QChar(0xFB2C));
    const QByteArray longNames = FactRecord::BlockLines(QDateTime(QDate(2025, 12, 9), QTime(10, 0)),
        { full, full, {}, {}, full }, Operation::Multiplication, Facts(7));
    const qsizetype longest = longNames.indexOf('\n') + 1;
    QVERIFY(longest > 3 * 21 * LogRecord::MaxDetailLength);
    QVERIFY(longest <= FactRecord::LongestLine);
    const QByteArray last = Batch("Smith", 46001, 300, 3);
    const qsizetype half = last.size() - 30;
    Write(file, first + bad + second + longNames + last.first(half));

    const auto history = folders.history();
    QVERIFY(Refreshed(*history));
    const QByteArray whole
        = first + second + longNames + last.first(last.lastIndexOf('\n', half) + 1);
    Holds(*history, Book(whole));

    Append(file, last.sliced(half));
    QVERIFY(Refreshed(*history));
    Holds(*history, Book(first + second + longNames + last));
}

// Names with letters the code page lacks stay as typed: two pupils are never
// one, and each is found by the name typed.
void PracticeHistoryTest::namesPastTheCodePageStayApart()
{
    Folders folders;
    const QString tran = QString::fromUtf16(u"Tr\u1ea7n");
    const QString hang = QString::fromUtf16(u"H\u1eb1ng");
    const QString hung = QString::fromUtf16(u"H\u1ee9ng");
    const QDateTime at(QDate(2025, 12, 9), QTime(10, 0));
    const QByteArray both
        = FactRecord::BlockLines(at, { tran, hang, {}, {}, "4A" }, Operation::Addition, Facts(3))
        + FactRecord::BlockLines(
            at.addSecs(600), { tran, hung, {}, {}, "4A" }, Operation::Addition, Facts(8));
    Write(folders.hostFacts("room4-pc1"), both);

    const auto history = folders.history();
    QVERIFY(Refreshed(*history));
    const FactBook book = Book(both);
    QCOMPARE(book.keys(),
        QStringList({ PupilKey::Key(tran, hang, "4A"), PupilKey::Key(tran, hung, "4A") }));
    Holds(*history, book);
}

void PracticeHistoryTest::nothingFollowedBelowSharedFolder_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("a link as a computer's facts file") << "file link";
    QTest::newRow("a pipe as a computer's facts file") << "pipe";
    QTest::newRow("a link as a computer's folder") << "folder link";
    QTest::newRow("a folder as a computer's facts file") << "folder";
    QTest::newRow("the shared folder not there") << "no shared folder";
}

// What stands in place of a computer's facts file, and is not one, is not
// read and leaves the history not ready; the other files are read all the
// same.
void PracticeHistoryTest::nothingFollowedBelowSharedFolder()
{
#ifdef Q_OS_WIN
    QSKIP("links and pipes as POSIX systems make them");
#else
    QFETCH(QString, planted);
    Folders folders;
    const QByteArray mine = Batch("Smith", 46000, 400, 1);
    const QByteArray other = Batch("Jones", 46000, 410, 2);
    Write(folders.homeFacts(), mine);
    const QString elsewhere = folders.dir.filePath("elsewhere");
    Write(elsewhere + "/" + FactRecord::FileName, Batch("Gone", 46000, 400, 3));
    const QString plantedFile = folders.hostFacts("room4-pc2");
    const QString plantedFolder = QFileInfo(plantedFile).path();
    if (planted == "no shared folder") {
        QVERIFY(QDir(folders.shared()).removeRecursively());
    } else {
        Write(folders.hostFacts("room4-pc1"), other);
        QVERIFY(QDir().mkpath(plantedFolder));
    }
    if (planted == "file link")
        QVERIFY(QFile::link(elsewhere + "/" + FactRecord::FileName, plantedFile));
    else if (planted == "pipe")
        QVERIFY(MakePipe(plantedFile));
    else if (planted == "folder link")
        QVERIFY(QDir(plantedFolder).removeRecursively() && QFile::link(elsewhere, plantedFolder));
    else if (planted == "folder")
        QVERIFY(QDir().mkpath(plantedFile));

    const auto history = folders.history();
    QVERIFY(Refreshed(*history));
    QVERIFY(!history->ready());
    QVERIFY(!history->pupil(Key("Smith")));

    // Once it is gone, nothing more is read: the others were read already.
    if (planted == "no shared folder") {
        QVERIFY(QDir().mkpath(folders.shared()));
    } else {
        QFile::remove(plantedFile);
        QDir().rmdir(plantedFile);
        QFile::remove(plantedFolder);
    }
    QVERIFY(Refreshed(*history));
    QCOMPARE(history->lastBytesRead(), 0);
    Holds(*history, Book(planted == "no shared folder" ? mine : mine + other), { Key("Gone") });
#endif
}

void PracticeHistoryTest::blockCountsAtOnce()
{
    Folders folders;
    const QString file = folders.hostFacts("room4-pc1");
    const QByteArray before = Batch("Smith", 46000, 400, 1) + Batch("Jones", 46000, 410, 2);
    Write(file, before);
    const auto history = folders.history();
    const QByteArray early = Batch("Smith", 46000, 420, 3);
    history->addBlock(early);
    QVERIFY(!history->pupil(Key("Smith"))); // not ready before the first refresh
    Append(file, early);
    QVERIFY(Refreshed(*history));
    Holds(*history, Book(before + early));

    // Written, added, and counted before any refresh.
    const QByteArray block = Batch("Smith", 46001, 300, 4);
    Append(file, block);
    history->addBlock(block);
    Holds(*history, Book(before + early + block));
    QVERIFY(*history->pupil(Key("Smith")) != *Book(before + early).pupil(Key("Smith")));

    // The refresh finds it in the file, and keeps it once.
    QVERIFY(Refreshed(*history));
    QCOMPARE(history->lastBytesRead(), block.size());
    Holds(*history, Book(before + early + block));

    // Added while a refresh runs that began before it was written: it
    // counts through that refresh's end, and after the next one.
    const QByteArray during = Batch("Jones", 46001, 320, 5);
    QSignalSpy refreshed(history.get(), &PracticeHistory::refreshed);
    history->refresh();
    Append(file, during);
    history->addBlock(during);
    QVERIFY(refreshed.wait(60000));
    Holds(*history, Book(before + early + block + during));
    QVERIFY(Refreshed(*history));
    Holds(*history, Book(before + early + block + during));
}

void PracticeHistoryTest::refreshAskedWhileRunning()
{
    Folders folders;
    const QString file = folders.hostFacts("room4-pc1");
    const QByteArray before = Batch("Smith", 46000, 400, 1);
    Write(file, before);
    const auto history = folders.history();
    QSignalSpy refreshed(history.get(), &PracticeHistory::refreshed);
    history->refresh();
    const QByteArray appended = Batch("Smith", 46000, 420, 2);
    Append(file, appended);
    // Asked twice more before the first is done: one more refresh, which
    // sees what was appended.
    history->refresh();
    history->refresh();
    QVERIFY(refreshed.wait(60000));
    if (refreshed.count() < 2)
        QVERIFY(refreshed.wait(60000));
    QCOMPARE(refreshed.count(), 2);
    Holds(*history, Book(before + appended));
}

// Destroyed while it reads, it neither crashes nor waits for the whole file;
// the cache it leaves reads as before.
void PracticeHistoryTest::destroyedWhileReading()
{
    Folders folders;
    const QString file = folders.hostFacts("room4-pc1");
    QByteArray all;
    for (int b = 0; b < 20000; ++b)
        all += Batch("Pupil" + QByteArray::number(b % 300), 46000 + b / 300, b % 300 + 100, b);
    Write(file, all);
    for (int i = 0; i < 3; ++i) {
        auto history = folders.history();
        history->refresh();
        history.reset();
    }
    const auto history = folders.history();
    QVERIFY(Refreshed(*history));
    Holds(*history, Book(all));
}

QTEST_GUILESS_MAIN(PracticeHistoryTest)
#include "tst_practice_history.moc"
