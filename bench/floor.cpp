// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program can do: one window of the main window's size
// with as many labels, boxes and buttons, and nothing else. The program's own
// figures are read against this one's.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.resize(492, 576);
    for (int k = 0; k < 20; ++k) {
        const int left = k < 10 ? 24 : 224;
        const int top = 91 + (k % 10) * 29;
        auto* label = new QLabel(QStringLiteral("5 x 8 ="), &window);
        label->setGeometry(left, top, 65, 27);
        auto* box = new QLineEdit(&window);
        box->setGeometry(left + 88, top, 65, 27);
    }
    const QString captions[]
        = { QStringLiteral("Go!"), QStringLiteral("Quit"), QStringLiteral("Change User") };
    for (int k = 0; k < 3; ++k) {
        auto* button = new QPushButton(captions[k], &window);
        button->setGeometry(16 + k * 120, 8, 100, 25);
    }
    window.show();
    return application.exec();
}
