// SPDX-License-Identifier: GPL-3.0-or-later
// The settings files administrators and teachers write by hand: each value
// as typed, Windows paths with their backslashes included.
#include "files/SettingsFile.h"
#include "log/LogLocation.h"
#include "practice/PracticeSettings.h"
#include "support/TeacherFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class SettingsFileTest : public QObject {
    Q_OBJECT

private slots:
    void resultsFolderAsTyped_data();
    void resultsFolderAsTyped();
    void sectionsAndKeys();
    void practiceFromEachSource_data();
    void practiceFromEachSource();
    void thresholdRange_data();
    void thresholdRange();
    void groupFocus_data();
    void groupFocus();
};

// clang-format off
void SettingsFileTest::resultsFolderAsTyped_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no settings file
    QTest::addColumn<QString>("folder");
    QTest::newRow("no file")
        << QByteArray() << "";
    // Every row writes its bytes to kxb36.ini and expects SharedFolder to return the value exactly
    // as typed.
    QTest::newRow("a Linux path in [General]")
        << QByteArray("[General]\nResultsFolder=/mnt/kxb36\n") << "/mnt/kxb36";
    // CRLF line endings are read, and backslashes are kept rather than treated as escapes.
    QTest::newRow("a drive letter")
        << QByteArray("[General]\r\nResultsFolder=S:\\kxb36\r\n") << "S:\\kxb36";
    QTest::newRow("a UNC path")
        << QByteArray("[General]\nResultsFolder=\\\\server\\share\\kxb36\n")
        << "\\\\server\\share\\kxb36";
    QTest::newRow("forward slashes")
        << QByteArray("[General]\nResultsFolder=//server/kxb36\n") << "//server/kxb36";
    // A key before any section header is found as a [General] key, and blanks around the key and
    // value are trimmed.
    QTest::newRow("a Linux path, blanks around")
        << QByteArray("ResultsFolder = /mnt/kxb36 \n") << "/mnt/kxb36";
    // Enclosing double quotes are removed while the blank inside is kept.
    QTest::newRow("in quotes, with a blank")
        << QByteArray("[General]\nResultsFolder=\"S:\\Pupil results\"\n") << "S:\\Pupil results";
    // A UTF-8 byte order mark is skipped, and section and key names match without regard to case.
    QTest::newRow("byte order mark, key in another case")
        << QByteArray("\xEF\xBB\xBF[general]\nresultsfolder=S:\\kxb36\n") << "S:\\kxb36";
    QTest::newRow("commented out")
        << QByteArray("[General]\n;ResultsFolder=S:\\kxb36\n") << "";
    // ResultsFolder counts only in [General], even when it appears elsewhere.
    QTest::newRow("in another section")
        << QByteArray("[Other]\nResultsFolder=S:\\kxb36\n[General]\nPractice=focused\n") << "";
    QTest::newRow("another key")
        << QByteArray("[General]\nResultFolder=/mnt/kxb36\n") << "";
    QTest::newRow("empty")
        << QByteArray("[General]\nResultsFolder=\n") << "";
}
// clang-format on

void SettingsFileTest::resultsFolderAsTyped()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    const QString path = dir.filePath("kxb36.ini");
    // An empty row writes no file at all, so SharedFolder is given a path that does not exist.
    if (!file.isEmpty()) {
        QFile settings(path);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(file);
    }
    QCOMPARE(LogLocation::SharedFolder(path), folder);
}

void SettingsFileTest::sectionsAndKeys()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kxb36.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Lines starting with ';' or '#', lines without '=', and lines with an empty key are passed
    // over. Keys before any header join [General].
    file.write("Practice=random\n"
               "# a teacher's note\n"
               "[Group 4A]\n"
               "Multiplication = 7\n"
               "[General]\n"
               "Practice=focused\n"
               "not a setting\n"
               "=no key\n");
    file.close();

    const SettingsFile settings(path);
    QCOMPARE(settings.value("Practice"), QStringLiteral("focused")); // the last line wins
    QCOMPARE(settings.value("multiplication", "group 4a"), QStringLiteral("7"));
    // With no section given, the lookup stays in [General], so a key found only in [Group 4A] is
    // not returned.
    QCOMPARE(settings.value("Multiplication"), QString());
    QCOMPARE(settings.value("", "General"), QString());
    // Section order is not fixed by the reader, so the list is sorted before comparing; names keep
    // the case they were typed in.
    QStringList sections = settings.sections();
    sections.sort();
    QCOMPARE(sections, QStringList({ "General", "Group 4A" }));
}

using Mode = PracticeSettings::Mode;
// Needed so Mode and std::optional<Mode> can be test columns.
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(std::optional<Mode>)

namespace {

// A null byte array gives a path where nothing is written, which stands for a missing file. Empty
// but non-null bytes write an empty file. If the open fails, the result is an empty path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    if (bytes.isNull())
        return dir.filePath(name); // no such file
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return file.fileName();
}

} // namespace

// The computer's file, then the teacher's, then the command line: each wins
// over the one before.
// clang-format off
void SettingsFileTest::practiceFromEachSource_data()
{
    QTest::addColumn<QByteArray>("system"); // null: no file
    QTest::addColumn<QByteArray>("folder"); // the teacher's file; null: none
    QTest::addColumn<std::optional<Mode>>("commandLine");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("threshold");
    const QByteArray none;
    // With no source setting anything, the defaults are Random mode and 3000 ms.
    QTest::newRow("nothing set: random, 3 s")
        << none << none << std::optional<Mode>() << Mode::Random << 3000;
    // The mode name is matched without case, and the threshold is typed in seconds: 6 gives 6000
    // ms.
    QTest::newRow("the computer's file")
        << QByteArray("[General]\nPractice=Focused\nThreshold=6\n") << none << std::optional<Mode>()
        << Mode::Focused << 6000;
    // The teacher's 2,5 uses a decimal comma and becomes 2500 ms, replacing the computer's 6 s.
    QTest::newRow("the teacher's file wins")
        << QByteArray("Practice=focused\nThreshold=6\n")
        << QByteArray("[General]\nPractice=random\nThreshold=2,5\n") << std::optional<Mode>()
        << Mode::Random << 2500;
    // A teacher's file without these keys leaves the computer's Focused mode and the default
    // threshold in force.
    QTest::newRow("the teacher's file says nothing of it")
        << QByteArray("Practice=focused\n") << QByteArray("[Group 4A]\nAddition=7\n")
        << std::optional<Mode>() << Mode::Focused << 3000;
    QTest::newRow("the command line wins")
        << QByteArray("Practice=random\n") << QByteArray("Practice=random\n")
        << std::optional<Mode>(Mode::Focused) << Mode::Focused << 3000;
    // "sometimes" names no mode and 0 is out of range, so both are skipped and the computer's
    // Focused and 3 s remain.
    QTest::newRow("values that do not read are passed over")
        << QByteArray("Practice=focused\nThreshold=3\n")
        << QByteArray("Practice=sometimes\nThreshold=0\n") << std::optional<Mode>() << Mode::Focused
        << 3000;
    // 20 s exceeds the 15 s limit, so the default 3000 ms stays.
    QTest::newRow("a threshold past the hint timer's wait")
        << QByteArray("Threshold=20\n") << none << std::optional<Mode>() << Mode::Random << 3000;
}
// clang-format on

void SettingsFileTest::practiceFromEachSource()
{
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, folder);
    QFETCH(std::optional<Mode>, commandLine);
    QFETCH(Mode, mode);
    QFETCH(int, threshold);
    QTemporaryDir dir;
    // The check only requires WriteTeachersFile to return a non-empty result.
    QVERIFY(!WriteTeachersFile(dir.path(), "kxb36-practice.ini", folder).isEmpty());
    // The arguments are the computer's file, the teacher's folder, the command-line mode and the
    // group.
    const PracticeSettings settings = PracticeSettings::read(
        WriteFile(dir, "kxb36.conf", system), dir.path(), commandLine, QStringLiteral("4A"));
    QCOMPARE(settings.mode, mode);
    QCOMPARE(settings.thresholdMilliseconds, threshold);
}

// A threshold is taken to the millisecond, from 0.001 to 15 seconds: a value
// outside that once rounded is passed over, leaving the one before.
void SettingsFileTest::thresholdRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("threshold");
    // 0.0004 s is 0.4 ms, which rounds to 0, below 1 ms, so it is skipped and the default stays.
    QTest::newRow("below a millisecond") << "0.0004" << 3000;
    QTest::newRow("half a millisecond rounds up") << "0.0005" << 1;
    QTest::newRow("a millisecond") << "0.001" << 1;
    QTest::newRow("a decimal comma") << "2,5" << 2500;
    QTest::newRow("the hint timer's wait") << "15" << 15000;
    // 15.0004 s is 15000.4 ms, which rounds to 15000 and is still within the limit.
    QTest::newRow("rounds to the hint timer's wait") << "15.0004" << 15000;
    // 15.001 s is 15001 ms, one past 15000, so it is skipped.
    QTest::newRow("past the hint timer's wait") << "15.001" << 3000;
    QTest::newRow("zero") << "0" << 3000;
    QTest::newRow("below zero") << "-2" << 3000;
    QTest::newRow("not a number") << "nan" << 3000;
    QTest::newRow("endless") << "inf" << 3000;
    QTest::newRow("huge") << "1e300" << 3000;
}

void SettingsFileTest::thresholdRange()
{
    QFETCH(QString, typed);
    QFETCH(int, threshold);
    QTemporaryDir dir;
    const QString system = WriteFile(dir, "kxb36.conf", "Threshold=" + typed.toUtf8() + "\n");
    QCOMPARE(PracticeSettings::read(system, QString(), std::nullopt, "4A").thresholdMilliseconds,
        threshold);
}

// Each operand n from 0 to 9 sets bit 1<<n. For example, 6-9 sets bits 6 to 9, giving
// 0x40+0x80+0x100+0x200 = 0x3C0. In 4B, 2, 5 and 8-9 give 0x4+0x20+0x100+0x200 = 0x324, while 9-6
// sets nothing. In 4C, 10 is not a single digit, so it sets nothing.
void SettingsFileTest::groupFocus_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<int>("addition"); // the operands' bits
    QTest::addColumn<int>("multiplication");
    const QByteArray file = "Practice=focused\n"
                            "[Group 4A]\n"
                            "Multiplication=7\n"
                            "Addition = 6-9\n"
                            "[Group 4B]\n"
                            "Multiplication=2, 5, 8-9\n"
                            "Addition=9-6\n"
                            "[Group 4C]\n"
                            "Multiplication=10\n";
    QTest::newRow("facts with a 7; the 6 to 9 tables") << "4A" << file << 0x3C0 << 0x080;
    // The group is trimmed and matched without case, so " 4a " finds [Group 4A].
    QTest::newRow("the group as typed another way") << " 4a " << file << 0x3C0 << 0x080;
    QTest::newRow("a list; a range the wrong way round") << "4B" << file << 0 << 0x324;
    QTest::newRow("not a digit") << "4C" << file << 0 << 0;
    QTest::newRow("a group without a focus") << "5A" << file << 0 << 0;
}

void SettingsFileTest::groupFocus()
{
    QFETCH(QString, group);
    QFETCH(QByteArray, folder);
    QFETCH(int, addition);
    QFETCH(int, multiplication);
    QTemporaryDir dir;
    QVERIFY(!WriteTeachersFile(dir.path(), "kxb36-practice.ini", folder).isEmpty());
    // No computer's file and no command-line mode, so only the teacher's file supplies the focus.
    const PracticeSettings settings
        = PracticeSettings::read(QString(), dir.path(), std::nullopt, group);
    QCOMPARE(settings.focusOf(Operation::Addition), addition);
    QCOMPARE(settings.focusOf(Operation::Multiplication), multiplication);
}

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settings_file.moc"
