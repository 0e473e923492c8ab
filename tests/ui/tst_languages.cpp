// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the pupil's own language: which translation a desktop's
// languages choose, the German windows as a pupil sees them, and the help in
// the pupil's language.

#include "common/Language.h"
#include "support/TestSupport.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"
#include "ui/PupilDialog.h"
#include "ui/ScoreWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

// Qt Test case class: each private slot runs as one test, and a slot ending in _data fills the
// rows that QFETCH reads in the slot of the same name without that ending.
class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void desktopLanguagesChooseOne_data();
    void desktopLanguagesChooseOne();
    void languageAskedFor_data();
    void languageAskedFor();
    void germanPupilSeesGerman();
    void problemsAndMonthsAsEachLanguageWritesThem_data();
    void problemsAndMonthsAsEachLanguageWritesThem();
    void helpInThePupilsLanguage_data();
    void helpInThePupilsLanguage();
};

// Each row gives a desktop's ordered language list and the code expected back. The rows expect the
// first entry that has a translation to win, its region to be dropped whether written with "_" or
// "-", and "en" when nothing matches, the C locale and an empty list included.
void LanguagesTest::desktopLanguagesChooseOne_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German of Germany") << QStringList { "de_DE" } << "de";
    QTest::newRow("German of Austria, as QLocale writes it") << QStringList { "de-AT" } << "de";
    QTest::newRow("French of Belgium") << QStringList { "fr_BE" } << "fr";
    QTest::newRow("Spanish of Mexico") << QStringList { "es-MX" } << "es";
    QTest::newRow("Dutch of Belgium") << QStringList { "nl_BE" } << "nl";
    // Order decides, not which translation is preferred: "en_GB" comes first, so English is chosen
    // although German follows.
    QTest::newRow("English first, German after") << QStringList { "en_GB", "de" } << "en";
    // "ja" has no translation, so the search goes on to the next entry and takes "de".
    QTest::newRow("no translation, then German") << QStringList { "ja", "de" } << "de";
    QTest::newRow("no translation at all") << QStringList { "ja", "pt_BR" } << "en";
    QTest::newRow("the C locale") << QStringList { "C" } << "en";
    QTest::newRow("nothing set") << QStringList {} << "en";
}

void LanguagesTest::desktopLanguagesChooseOne()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, chosen);
    QCOMPARE(Language::Choose(desktop), chosen);
}

// What --lang takes, in kxb36 and in kxb36-report alike.
// clang-format off
void LanguagesTest::languageAskedFor_data()
{
    // The same rules serve both programs' --lang option, so one table covers them.
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("code"); // empty: refused
    QTest::newRow("German")
        << "de" << "de";
    // Case is ignored and only the language part counts: "DE", "de_AT" and "fr-BE" give "de", "de"
    // and "fr".
    QTest::newRow("German in capitals")
        << "DE" << "de";
    QTest::newRow("German of Austria")
        << "de_AT" << "de";
    QTest::newRow("French of Belgium, as QLocale writes it")
        << "fr-BE" << "fr";
    QTest::newRow("English in capitals")
        << "EN" << "en";
    QTest::newRow("Dutch")
        << "nl" << "nl";
    // Only a known code, with or without a region, is accepted: "xx", a whole word and the empty
    // string all expect the empty result.
    QTest::newRow("a language without a translation")
        << "xx" << "";
    QTest::newRow("a word, not a code")
        << "english" << "";
    QTest::newRow("nothing")
        << "" << "";
}
// clang-format on

void LanguagesTest::languageAskedFor()
{
    QFETCH(QString, asked);
    QFETCH(QString, code);
    QCOMPARE(Language::Match(asked), code);
    // The full list of translations is checked in every row, sorted; adding a translation changes
    // this list.
    QCOMPARE(Language::Available(), QStringList({ "de", "en", "es", "fr", "nl" }));
}

// Started with "--lang de": the clock warning, the pupil dialog, the main
// window, the time message and the score windows all speak German.
void LanguagesTest::germanPupilSeesGerman()
{
    // German is installed before startProgram, as when started with --lang de, so the windows
    // built during start-up are created after it.
    QCOMPARE(Language::Install(QStringLiteral("de")), QStringLiteral("de"));
    TestSeams seams;
    ModalDriver modals;
    QString clockWarning;
    // The first message box at start-up is the clock warning; the handler keeps its text and
    // presses Ok so that start-up goes on.
    modals.once(isMessageBox, [&](QWidget* box) {
        clockWarning = messageText(box);
        press(box, QMessageBox::Ok);
    });
    auto program = startProgram(seams, modals);
    // Only the fixed start is compared, since the rest of the warning holds the date and time read
    // from the test clock.
    QVERIFY2(clockWarning.startsWith(QLatin1String("Der Computer denkt, heute ist der ")),
        qPrintable(clockWarning));

    PupilDialog* dialog = program->pupilDialog.get();
    // Controls are found by object name, which stays the same in every language; only their texts
    // change.
    QCOMPARE(control<QLabel>(dialog, "Label1")->text(), QStringLiteral("Dein Vorname:"));
    QCOMPARE(control<QLabel>(dialog, "laDOMBorn")->text(),
        QStringLiteral("An welchem Tag hast du Geburtstag? (Zahl)"));
    QCOMPARE(control<QRadioButton>(dialog, "rbM3")->text(), QStringLiteral("März"));
    QCOMPARE(control<QGroupBox>(dialog, "GroupBox1")->title(), QStringLiteral("Alter"));
    // The "&" marks the keyboard shortcut letter, so it is part of the expected text.
    QCOMPARE(control<QPushButton>(dialog, "buDone")->text(), QStringLiteral("&Fertig"));

    MainWindow* window = program->mainWindow.get();
    QCOMPARE(control<QPushButton>(window, "buGo")->text(), QStringLiteral("&Los!"));
    QCOMPARE(control<QPushButton>(window, "buChangeUser")->text(), QStringLiteral("Kind wechseln"));
    QCOMPARE(control<QRadioButton>(window, "rbMult")->text(), QStringLiteral("&Mal"));

    QString timeMessage;
    // A second once-rule catches the time message shown after the last row of the batch is
    // answered.
    modals.once(isMessageBox, [&](QWidget* box) {
        timeMessage = messageText(box);
        press(box, QMessageBox::Ok);
    });
    QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
    QCOMPARE(control<QLabel>(window, "laGo")->text(), QStringLiteral("Fehler sind nicht schlimm."));
    // Ticks count milliseconds: 42000 ticks are expected to read as 42 seconds in the message
    // below.
    seams.clock.ticks += 42000;
    answerRowsUpTo(window, 20);
    // The message box is answered from the event loop, so the test waits up to HangBound for the
    // handler to store the text instead of comparing at once.
    QTRY_COMPARE_WITH_TIMEOUT(
        timeMessage, QStringLiteral("Du hast 42 Sekunden für die Aufgaben gebraucht."), HangBound);
    QCOMPARE(program->multiplicationScores->windowTitle(), QStringLiteral("Mal-Ergebnisse"));
    QVERIFY(modals.unexpected().isEmpty());
}

// Each language's sign between the operands and its short name for September, as the windows show
// them.
void LanguagesTest::problemsAndMonthsAsEachLanguageWritesThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("times"); // the sign between the operands
    QTest::addColumn<QString>("september");
    QTest::newRow("English") << "en"
                             << " x "
                             << "Sept";
    // German writes the middle dot, the other translations the multiplication sign, English a
    // plain x; each comes with a space on both sides.
    QTest::newRow("German") << "de" << QString::fromUtf8(" \u00B7 ") << "Sep.";
    QTest::newRow("French") << "fr" << QString::fromUtf8(" \u00D7 ") << "sept.";
    QTest::newRow("Spanish") << "es" << QString::fromUtf8(" \u00D7 ") << "sept.";
    QTest::newRow("Dutch") << "nl" << QString::fromUtf8(" \u00D7 ") << "sep.";
}

void LanguagesTest::problemsAndMonthsAsEachLanguageWritesThem()
{
    QFETCH(QString, language);
    QFETCH(QString, times);
    QFETCH(QString, september);
    QCOMPARE(Language::Install(language), language);
    TestSeams seams;
    ModalDriver modals;
    // Every message box is answered with Ok, since this test reads none of them.
    modals.always(isMessageBox, [](QWidget* box) { press(box, QMessageBox::Ok); });
    auto program = startProgram(seams, modals);
    QCOMPARE(control<QRadioButton>(program->pupilDialog.get(), "rbM9")->text(), september);

    MainWindow* window = program->mainWindow.get();
    QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
    // The capture is everything between a leading and a trailing digit: "7 × 8 =" gives " × ".
    // This holds only while both operands are single digits.
    static const QRegularExpression problem(QStringLiteral("^[0-9](.+)[0-9] =$"));
    for (int row = 1; row <= 20; ++row)
        QCOMPARE(problem.match(problemLabel(window, row)->text()).captured(1), times);
    // The pupil answers them as ever.
    answerRowsUpTo(window, 20);
    // The row going back to 0 shows that the batch ended and the time message was answered, so the
    // translated signs did not stop the pupil's answers being accepted.
    QTRY_COMPARE_WITH_TIMEOUT(window->batch().currentRow(), 0, HangBound);
    QVERIFY(modals.unexpected().isEmpty());
}

// The German help wherever it is found, before the English one; the English
// one where there is no German.
void LanguagesTest::helpInThePupilsLanguage_data()
{
    // File names to copy into the current folder and into the installed help folder, and the name
    // the help window is expected to open.
    QTest::addColumn<QStringList>("inWorkingFolder");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("opened");
    // A German pupil gets the German help whether it lies beside the English one or is installed
    // elsewhere; a French help is never taken for a German pupil.
    QTest::newRow("both beside each other")
        << QStringList { "KXB36.hlp", "KXB36.de.hlp" } << QStringList {} << "KXB36.de.hlp";
    QTest::newRow("English here, German installed")
        << QStringList { "KXB36.hlp" } << QStringList { "KXB36.de.hlp" } << "KXB36.de.hlp";
    QTest::newRow("no German anywhere")
        << QStringList { "KXB36.hlp" } << QStringList {} << "KXB36.hlp";
    QTest::newRow("French only, besides English")
        << QStringList { "KXB36.fr.hlp" } << QStringList { "KXB36.hlp" } << "KXB36.hlp";
}

void LanguagesTest::helpInThePupilsLanguage()
{
    QFETCH(QStringList, inWorkingFolder);
    QFETCH(QStringList, installed);
    QFETCH(QString, opened);
    // German is installed so that the help is sought in German.
    QCOMPARE(Language::Install(QStringLiteral("de")), QStringLiteral("de"));
    QTemporaryDir working;
    QTemporaryDir data;
    QVERIFY(QDir(data.path()).mkpath(QStringLiteral("kxb36")));
    // The XDG data folders are pointed at this test's folders only: the home one holds the "kxb36"
    // folder made above, and "none" inside the working folder is never created, so help installed
    // on the machine cannot be found.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(working.filePath(QStringLiteral("none"))));
    // QFINDTESTDATA locates the help files shipped with the tests; QFile::copy fails if the source
    // is missing or the target exists, and QVERIFY then fails the row.
    const auto copy = [](const QString& name, const QString& folder) {
        return QFile::copy(QFINDTESTDATA("../help/" + name), QDir(folder).filePath(name));
    };
    for (const QString& name : inWorkingFolder)
        QVERIFY(copy(name, working.path()));
    for (const QString& name : installed)
        QVERIFY(copy(name, data.filePath(QStringLiteral("kxb36"))));
    const QString previous = QDir::currentPath();
    // The working folder becomes current only while the program starts and the help is opened; it
    // is restored before any check, since a failing check returns at once.
    QDir::setCurrent(working.path());

    TestSeams seams;
    ModalDriver modals;
    // The only box expected is the clock warning at start-up.
    modals.once(isMessageBox, [](QWidget* box) { press(box, QMessageBox::Ok); });
    auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();
    QTest::mouseClick(control<QPushButton>(window, "buHelp"), Qt::LeftButton);
    QDir::setCurrent(previous);

    // The help window is looked up as a child of the main window.
    auto* help = window->findChild<HelpWindow*>();
    QVERIFY(help);
    QCOMPARE(help->browser()->source().fileName(), opened);
    // The text is checked as well as the file name, so a file with the right name but the other
    // language's content still fails.
    const QString title = opened == QLatin1String("KXB36.de.hlp") ? QStringLiteral("KXB36 Hilfe")
                                                                  : QStringLiteral("KXB36 Help");
    QVERIFY(help->browser()->toPlainText().startsWith(title));
}

// A QApplication is made and every slot is run; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
