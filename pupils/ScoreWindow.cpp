// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupils/ScoreWindow.h"

#include "app/Controls.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

namespace {
const Qt::WindowFlags ScoreWindowFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
}

ScoreWindow::ScoreWindow(const QString& caption, const QString& title, const QRect& labelGeometry,
                         Qt::WindowFlags extraButtons)
    : QWidget(nullptr, ScoreWindowFrame | extraButtons)
{
    setWindowTitle(caption);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    Label1 = new QLabel(title, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(labelGeometry);
    QFont labelFont(QStringLiteral("MS Sans Serif"));
    labelFont.setPixelSize(16);
    Label1->setFont(labelFont);
    SetBlackText(Label1);
    // The substitute font is a little wider than the designed one: the title
    // must not lose its last letter.
    Label1->resize(std::max(Label1->width(), Label1->sizeHint().width()), Label1->height());

    // Row 0 is a header row of the grid itself, so it scrolls with the scores.
    StringGrid1 = new QTableWidget(GridRows, 3, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // A screen reader announces the grid by the title above it.
    StringGrid1->setAccessibleName(title);
    StringGrid1->setGeometry(16, 38, 241, 497);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setDefaultSectionSize(18);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGrid1->setColumnWidth(0, 90);
    StringGrid1->setColumnWidth(1, 64);
    StringGrid1->setColumnWidth(2, 64);
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < 3; ++column)
            StringGrid1->setItem(row, column, new QTableWidgetItem);
}

void ScoreWindow::WriteHeader()
{
    SetRow(0, QStringLiteral("Score"), QStringLiteral("Inits"), QStringLiteral("Group"));
    QFont headerFont = StringGrid1->font();
    headerFont.setBold(true);
    for (int column = 0; column < 3; ++column)
        StringGrid1->item(0, column)->setFont(headerFont);
}

void ScoreWindow::SetRow(int row, const QString& score, const QString& initials,
                         const QString& group)
{
    StringGrid1->item(row, 0)->setText(score);
    StringGrid1->item(row, 1)->setText(initials);
    StringGrid1->item(row, 2)->setText(group);
}

void ScoreWindow::FormResize()
{
    const int outerWidth = frameGeometry().width();
    StringGrid1->resize(outerWidth - 40, StringGrid1->height());
    StringGrid1->setColumnWidth(0, 42);
    // A window too narrow for the third column leaves it empty rather than negative.
    StringGrid1->setColumnWidth(2, std::max(0, outerWidth - 123));
    StringGrid1->setColumnWidth(1, 35);
}

void ScoreWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void ScoreWindow::closeEvent(QCloseEvent* event)
{
    // The scores stay on screen for the whole run; the end of a batch brings
    // them to the front and could not do so with a hidden window.
    event->ignore();
}

TKXB36fAdditScores::TKXB36fAdditScores()
    : ScoreWindow(QStringLiteral("Addition Scores"), QStringLiteral("Recent addition scores"),
                  QRect(24, 8, 163, 25), {})
{
    setObjectName(QStringLiteral("KXB36fAdditScores"));
    setGeometry(509, 59, 276, 576);
}

TKXB36FMultScores::TKXB36FMultScores()
    : ScoreWindow(QStringLiteral("Multiplication Scores"),
                  QStringLiteral("Recent multiplication scores"), QRect(8, 8, 198, 25),
                  Qt::WindowContextHelpButtonHint)
{
    setObjectName(QStringLiteral("KXB36FMultScores"));
    setGeometry(732, 59, 273, 576);
}
