// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's name typed in the program's German or Spanish windows reaches the
// results log byte for byte in Windows-1252, and the teacher's report in the
// same language letter for letter, on the page and in the CSV file.

#include "common/Language.h"
#include "report/RunReport.h"
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Registers PupilEntry as a metatype so it can be a QTest data column; addColumn<PupilEntry> and
// QFETCH both need that.
Q_DECLARE_METATYPE(PupilEntry)

class NamesInLanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void nameTypedComesOutLetterForLetter_data();
    void nameTypedComesOutLetterForLetter();
};

// Each row gives the language, the pupil typed into the dialog, and what the log, the report page
// and the CSV must then hold. Both outputs put the surname before the first name, then age, months
// since birth and group, so the German CSV row reads Groß, Jürgen, 9, 9, 3b.
void NamesInLanguagesTest::nameTypedComesOutLetterForLetter_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<PupilEntry>("pupil");
    QTest::addColumn<QByteArray>("logLine");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("csvRow");
    // Both born on 12 May, seen on 9 March 2004 at 10:30: nine whole months.
    QTest::newRow("German") << "de"
                            << PupilEntry { QStringLiteral("Jürgen"), QStringLiteral("Groß"),
                                   QStringLiteral("3b"), QStringLiteral("12"), 5,
                                   QStringLiteral("9") }
                            << QByteArray("38055^437^Gro\xDF^J\xFCrgen^9^9^3b^M^42\r\n")
                            << QStringLiteral("<h3>Groß, Jürgen</h3>")
                            << QStringLiteral(
                                   "2004-03-09,10:30,Groß,Jürgen,9,9,3b,multiplication,42");
    // The byte literal is broken after each escape that a hex letter follows, because a hex escape
    // runs on through every following hex digit: written together, \xF1 and the e of "ez" would be
    // read as one escape.
    QTest::newRow("Spanish") << "es"
                             << PupilEntry { QStringLiteral("Begoña"), QStringLiteral("Ibáñez"),
                                    QStringLiteral("4"), QStringLiteral("12"), 5,
                                    QStringLiteral("10") }
                             << QByteArray("38055^437^Ib\xE1\xF1"
                                           "ez^Bego\xF1"
                                           "a^10^9^4^M^42\r\n")
                             << QStringLiteral("<h3>Ibáñez, Begoña</h3>")
                             << QStringLiteral(
                                    "2004-03-09,10:30,Ibáñez,Begoña,10,9,4,multiplication,42");
}

// Installs the language, lets the first activation take the pupil, runs one round, then checks the
// log's bytes and both report outputs.
void NamesInLanguagesTest::nameTypedComesOutLetterForLetter()
{
    QFETCH(QString, language);
    QFETCH(PupilEntry, pupil);
    QFETCH(QByteArray, logLine);
    QFETCH(QString, heading);
    QFETCH(QString, csvRow);
    // Install must hand back the requested code; every expectation below assumes the windows and
    // the report use that language.
    QCOMPARE(Language::Install(language), language);

    TestSeams seams;
    ModalDriver modals;
    modals.once(isMessageBox, [](QWidget* box) { press(box, QMessageBox::Ok); }); // the clock
    // The pupil dialog is answered by typing the row's pupil, so the names pass through the real
    // boxes.
    modals.once(isPupilDialog, [&](QWidget* dialog) { enterPupil(dialog, pupil); });
    Program program(seams.seams());
    program.run();
    MainWindow* window = program.mainWindow.get();
    QTRY_VERIFY_WITH_TIMEOUT(!window->firstActivationPending(), HangBound);
    // The initials are the first character of each name: JG and BI here.
    QCOMPARE(window->pupilInitials(), pupil.firstName.left(1) + pupil.surname.left(1));

    modals.once(isMessageBox, [](QWidget* box) { press(box, QMessageBox::Ok); }); // the time
    QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
    seams.clock.ticks += 42000;
    answerRowsUpTo(window, 20);
    // Three modals in all: the clock message, the pupil dialog and the time message.
    QTRY_COMPARE_WITH_TIMEOUT(modals.answered(), 3, HangBound);
    QVERIFY(modals.unexpected().isEmpty());

    const QString log = QDir(seams.logFolder.path()).filePath(QStringLiteral("KXB36Data.txt"));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole file must equal the one expected line, CRLF included, so an extra record or
    // another encoding fails.
    QCOMPARE(file.readAll(), logLine);

    // The teacher's report, in the pupil's language.
    QTemporaryDir out;
    const QString page = out.filePath(QStringLiteral("report.html"));
    const Run written
        = Report({ log, QStringLiteral("--lang"), language, QStringLiteral("-o"), page });
    QCOMPARE(written.exitCode, 0);
    QFile html(page);
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QString shown = QString::fromUtf8(html.readAll());
    QVERIFY2(shown.contains(heading), qPrintable(heading));
    QVERIFY(shown.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));

    const Run csv = Report({ log, QStringLiteral("--lang"), language, QStringLiteral("--csv") });
    QCOMPARE(csv.exitCode, 0);
    // value(1) skips the first row and gives an empty string if there is no second one, so a short
    // output fails the compare instead of indexing out of range.
    const QStringList rows = QString::fromUtf8(csv.out).split(QStringLiteral("\r\n"));
    QCOMPARE(rows.value(1), csvRow);
}

QTEST_MAIN(NamesInLanguagesTest)
#include "tst_names_in_languages.moc"
