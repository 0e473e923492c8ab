// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTextBrowser;

// The program's own viewer for its help file, since Linux has no system help
// viewer to hand the file to. It stays open beside the main window, like a
// help viewer, while the pupil goes on working; one window serves every click.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* owner);

    // Shows the help file (HTML text) at its contents.
    void showContents(const QString& path);

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};
