// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpWindow.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window)
    , browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("KXB36 Help"));
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(560, 600);
}

void HelpWindow::showContents(const QString& path)
{
    // The file's name does not say it holds HTML; the browser is told so.
    QUrl contents = QUrl::fromLocalFile(path);
    contents.setFragment(QStringLiteral("contents"));
    browser_->setSource(contents, QTextDocument::HtmlResource);
    show();
    raise();
    activateWindow();
}
