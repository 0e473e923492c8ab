// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the right answers of the first batch that the program shows when its
// problems are seeded with N (KXB36_TEST_SEED=N), one a line: the whole
// program, started as a pupil meets it with the test pupil, on the offscreen
// platform. The end-to-end test under Wine types them, since the Windows
// program's labels cannot be read from outside there.
#include "support/TestSupport.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bool isNumber = false;
    const uint seed = argc == 2 ? QString::fromLocal8Bit(argv[1]).toUInt(&isNumber) : 0;
    if (!isNumber) {
        std::fputs("usage: kxb36-e2e-answers SEED\n", stderr);
        return 2;
    }
    TestSeams seams;
    seams.seed = seed;
    ModalDriver modals;
    const auto program = startProgram(seams, modals);
    MainWindow* window = program->mainWindow.get();
    QTest::mouseClick(control<QPushButton>(window, "buGo"), Qt::LeftButton);
    for (int row = 1; row <= 20; ++row)
        std::printf("%s\n", qPrintable(solve(problemLabel(window, row)->text())));
    return 0;
}
