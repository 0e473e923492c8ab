// SPDX-License-Identifier: GPL-3.0-or-later
// On a Wayland desktop the program asks for its X11 server, where the
// windows can stand at their designed places; a user's own choice stands.
#include "app/DisplayChoice.h"

#include <QTest>

// Tests how the program chooses the display platform: the pure choice over given values, and the
// same choice applied to the real process environment.
class DisplayChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void appliedToTheProcess();
};

// Each row gives the Wayland display, the Qt platform and the X11 display, then the expected
// choice. An empty expected value means no platform is forced.
void DisplayChoiceTest::choice_data()
{
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("qtPlatform");
    QTest::addColumn<QByteArray>("x11Display");
    QTest::addColumn<QByteArray>("chosen");

    QTest::newRow("wayland with xwayland")
        << QByteArray("wayland-0") << QByteArray() << QByteArray(":0") << QByteArray("xcb");
    QTest::newRow("wayland without xwayland")
        << QByteArray("wayland-0") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("plain x11") << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray();
    QTest::newRow("user asked for wayland")
        << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0") << QByteArray();
    QTest::newRow("user asked for offscreen")
        << QByteArray("wayland-0") << QByteArray("offscreen") << QByteArray(":0") << QByteArray();
    // A platform that is set but empty still gets "xcb", just as an unset one does.
    QTest::newRow("empty platform counts as unset")
        << QByteArray("wayland-0") << QByteArray("") << QByteArray(":0") << QByteArray("xcb");
}

void DisplayChoiceTest::choice()
{
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, qtPlatform);
    QFETCH(QByteArray, x11Display);
    QFETCH(QByteArray, chosen);

    QCOMPARE(ChooseDisplayPlatform({ waylandDisplay, qtPlatform, x11Display }), chosen);
}

// The choice has to reach Qt through the environment it reads at start-up.
void DisplayChoiceTest::appliedToTheProcess()
{
    // qgetenv gives a null QByteArray for an unset variable, so the loop at the end can tell an
    // unset variable from a set one and put each back as it was.
    const QByteArray saved[]
        = { qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY") };

    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("DISPLAY", ":0");
    ApplyDisplayChoice();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));

    // Once a platform is in the environment, a second call must leave it unchanged, even when it
    // is not "xcb".
    qputenv("QT_QPA_PLATFORM", "wayland");
    ApplyDisplayChoice();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));

    const char* names[] = { "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DISPLAY" };
    for (int i = 0; i < 3; ++i) {
        if (saved[i].isNull())
            qunsetenv(names[i]);
        else
            qputenv(names[i], saved[i]);
    }
}

QTEST_GUILESS_MAIN(DisplayChoiceTest)
#include "tst_display_choice.moc"
