// SPDX-License-Identifier: GPL-3.0-or-later
// The settings files administrators and teachers write by hand: each value
// as typed, Windows paths with their backslashes included.
#include "records/LogLocation.h"
#include "records/SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class SettingsFileTest : public QObject {
    Q_OBJECT

private slots:
    void resultsFolderAsTyped_data();
    void resultsFolderAsTyped();
    void sectionsAndKeys();
};

void SettingsFileTest::resultsFolderAsTyped_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no settings file
    QTest::addColumn<QString>("folder");
    QTest::newRow("no file") << QByteArray() << "";
    QTest::newRow("a drive letter")
        << QByteArray("[General]\r\nResultsFolder=S:\\kxb36\r\n") << "S:\\kxb36";
    QTest::newRow("a UNC path") << QByteArray("[General]\nResultsFolder=\\\\server\\share\\kxb36\n")
                                << "\\\\server\\share\\kxb36";
    QTest::newRow("forward slashes")
        << QByteArray("[General]\nResultsFolder=//server/kxb36\n") << "//server/kxb36";
    QTest::newRow("a Linux path, blanks around")
        << QByteArray("ResultsFolder = /mnt/kxb36 \n") << "/mnt/kxb36";
    QTest::newRow("in quotes, with a blank")
        << QByteArray("[General]\nResultsFolder=\"S:\\Pupil results\"\n") << "S:\\Pupil results";
    QTest::newRow("byte order mark, key in another case")
        << QByteArray("\xEF\xBB\xBF[general]\nresultsfolder=S:\\kxb36\n") << "S:\\kxb36";
    QTest::newRow("commented out") << QByteArray("[General]\n;ResultsFolder=S:\\kxb36\n") << "";
    QTest::newRow("in another section")
        << QByteArray("[Other]\nResultsFolder=S:\\kxb36\n[General]\nPractice=focused\n") << "";
    QTest::newRow("another key") << QByteArray("[General]\nResultFolder=/mnt/kxb36\n") << "";
    QTest::newRow("empty") << QByteArray("[General]\nResultsFolder=\n") << "";
}

void SettingsFileTest::resultsFolderAsTyped()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    const QString path = dir.filePath("kxb36.ini");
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
    QCOMPARE(settings.value("Multiplication"), QString());
    QCOMPARE(settings.value("", "General"), QString());
    QStringList sections = settings.sections();
    sections.sort();
    QCOMPARE(sections, QStringList({ "General", "Group 4A" }));
}

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settings_file.moc"
