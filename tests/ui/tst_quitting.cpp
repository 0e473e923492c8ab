// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SessionEnd.h"
#include "support/TestSupport.h"
#include "ui/MainWindow.h"
#include "ui/Program.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

enum class Trigger { QuitButton, CloseRequest };
enum class Answer { Yes, No, Escape, CloseBox };

void Give(QWidget* box, Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        press(box, QMessageBox::Yes);
        break;
    case Answer::No:
        press(box, QMessageBox::No);
        break;
    case Answer::Escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case Answer::CloseBox:
        box->close();
        break;
    }
}

// The event loop's ends that the test itself brings about: after a refused
// quit was handled, and at the bound of a hang.
constexpr int StayedOpen = 42;
constexpr int Hung = 43;

} // namespace

Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(Answer)

class QuittingTest : public QObject {
    Q_OBJECT

private slots:
    void onlyYesEndsTheProgram_data();
    void onlyYesEndsTheProgram();
    void closeAtTheSessionsEndAsksNothing();
    void windowsSessionEndInTheTimeMessage();
};

void QuittingTest::onlyYesEndsTheProgram_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Quit, Yes") << Trigger::QuitButton << Answer::Yes << true;
    QTest::newRow("Quit, No") << Trigger::QuitButton << Answer::No << false;
    QTest::newRow("Quit, Escape") << Trigger::QuitButton << Answer::Escape << false;
    QTest::newRow("close request, Yes") << Trigger::CloseRequest << Answer::Yes << true;
    QTest::newRow("close request, No") << Trigger::CloseRequest << Answer::No << false;
    QTest::newRow("close request, question closed")
        << Trigger::CloseRequest << Answer::CloseBox << false;
}

void QuittingTest::onlyYesEndsTheProgram()
{
    QFETCH(Trigger, trigger);
    QFETCH(Answer, answer);
    QFETCH(bool, ends);
    TestSeams seams;
    ModalDriver modals;
    auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();

    QString question;
    modals.once(messageStartingWith(QStringLiteral("Do not close")), [&](QWidget* box) {
        question = messageText(box) + QLatin1Char('|') + box->windowTitle();
        Give(box, answer);
    });
    QString reminder;
    modals.once(messageStartingWith(QStringLiteral("If you want")), [&](QWidget* box) {
        reminder = messageText(box) + QLatin1Char('|') + box->windowTitle();
        press(box, QMessageBox::Ok);
        // The reminder is the last thing of a refused quit. This call runs
        // only once the main window has handled the request to its end: an
        // exit(0) of the program's would leave the event loop before it.
        QMetaObject::invokeMethod(
            window, [] { QCoreApplication::exit(StayedOpen); }, Qt::QueuedConnection);
    });

    // The event loop runs as in the program, so that its end can be seen.
    QTimer::singleShot(0, window, [window, trigger] {
        if (trigger == Trigger::QuitButton)
            QTest::mouseClick(control<QPushButton>(window, "buQuit"), Qt::LeftButton);
        else
            window->close();
    });
    QTimer::singleShot(HangBound, window, [] { QCoreApplication::exit(Hung); });
    const int exitCode = QCoreApplication::exec();

    QCOMPARE(question,
        QStringLiteral("Do not close if you just want to give someone else a "
                       "turn.\nClose program?|Information"));
    QCOMPARE(exitCode, ends ? 0 : StayedOpen);
    QCOMPARE(window->isVisible(), !ends || trigger == Trigger::QuitButton);
    QCOMPARE(reminder,
        ends ? QString()
             : QStringLiteral("If you want to give someone else a turn,\nor if you "
                              "are leaving computer,\nclick on Change User.|KXB36"));
    QVERIFY(modals.unexpected().isEmpty());
}

// Windows ends a session by asking every window to close after the log was
// closed: nobody is there to answer a question, and none is put.
void QuittingTest::closeAtTheSessionsEndAsksNothing()
{
    TestSeams seams;
    ModalDriver modals;
    auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();
    QCOMPARE(window->endSession().error(), QString());

    QVERIFY(window->close());

    QVERIFY(!window->isVisible());
    QVERIFY(modals.seen().filter(QStringLiteral("Close program?")).isEmpty());
    QFile log(QDir(seams.logFolder.path()).filePath(QStringLiteral("KXB36Data.txt")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray()); // no quit record
}

// Windows ends a session while a batch's time message is open; Qt passes it
// on as it does on WM_ENDSESSION: aboutToQuit, then quit(), which asks every
// window to close. The program ends by itself (its event loop returns 0)
// without a question, with the batch's line in the log and no quit record.
void QuittingTest::windowsSessionEndInTheTimeMessage()
{
    TestSeams seams;
    ModalDriver modals;
    auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();
    SessionEnd sessionEnd(*window);
    bool messageOpen = false;
    modals.once(messageStartingWith(QStringLiteral("It took")), [&](QWidget*) {
        messageOpen = true;
        const int aboutToQuit = QCoreApplication::staticMetaObject.indexOfSignal("aboutToQuit()");
        qApp->qt_metacall(QMetaObject::InvokeMetaMethod, aboutToQuit, nullptr);
        QCoreApplication::quit();
    });
    QTimer::singleShot(0, window, [window] {
        QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
        answerRowsUpTo(window, 20);
    });
    QTimer::singleShot(HangBound, window, [] { QCoreApplication::exit(Hung); });

    QCOMPARE(QCoreApplication::exec(), 0);

    QVERIFY(messageOpen);
    QVERIFY(modals.seen().filter(QStringLiteral("Close program?")).isEmpty());
    QVERIFY(modals.unexpected().isEmpty());
    QFile log(QDir(seams.logFolder.path()).filePath(QStringLiteral("KXB36Data.txt")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray("38055^437^Testing^jyw^8^2^TST^M^0\r\n"));
}

QTEST_MAIN(QuittingTest)
#include "tst_quitting.moc"
