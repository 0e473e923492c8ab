// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScoreWindow.h"

#include "ui/Controls.h"
#include "ui/Faces.h"
#include "ui/WindowPlaces.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

namespace {
const Qt::WindowFlags ScoreWindowFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// Once the window has its width, the score and initials columns keep theirs
// and the group's column takes the rest of the grid.
constexpr int GridSideRoom = 40; // the window's outer width less the grid's
constexpr int ScoreColumnWidth = 42;
constexpr int InitialsColumnWidth = 35;
constexpr int GridLinesWidth = 6; // the grid's frame and lines between its columns
} // namespace

ScoreWindow::ScoreWindow(const QString& caption, const QString& title, const QRect& labelGeometry,
    Qt::WindowFlags extraButtons)
    : QWidget(nullptr, ScoreWindowFrame | extraButtons)
{
    setWindowTitle(caption);
    setFont(DialogFont());

    titleLabel_ = new QLabel(title, this);
    titleLabel_->setObjectName(QStringLiteral("Label1"));
    titleLabel_->setGeometry(labelGeometry);
    QFont labelFont = DialogFont();
    labelFont.setPixelSize(16);
    titleLabel_->setFont(labelFont);
    SetBlackText(titleLabel_);
    // The substitute font is a little wider than the designed one: the title
    // must not lose its last letter.
    titleLabel_->resize(
        std::max(titleLabel_->width(), titleLabel_->sizeHint().width()), titleLabel_->height());

    // Row 0 is a header row of the grid itself, so it scrolls with the scores.
    grid_ = new QTableWidget(GridRows, 3, this);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    // A screen reader announces the grid by the title above it.
    grid_->setAccessibleName(title);
    grid_->setGeometry(16, 38, 241, 497);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setMinimumSectionSize(1);
    grid_->verticalHeader()->setDefaultSectionSize(18);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setColumnWidth(0, 90);
    grid_->setColumnWidth(1, 64);
    grid_->setColumnWidth(2, 64);
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < 3; ++column)
            grid_->setItem(row, column, new QTableWidgetItem);
}

void ScoreWindow::writeHeader()
{
    setRow(0, tr("Score"), tr("Inits"), tr("Group"));
    QFont headerFont = grid_->font();
    headerFont.setBold(true);
    for (int column = 0; column < 3; ++column)
        grid_->item(0, column)->setFont(headerFont);
}

void ScoreWindow::setRow(
    int row, const QString& score, const QString& initials, const QString& group)
{
    grid_->item(row, 0)->setText(score);
    grid_->item(row, 1)->setText(initials);
    grid_->item(row, 2)->setText(group);
}

void ScoreWindow::fitColumnsToWidth()
{
    const int outerWidth = frameGeometry().width();
    grid_->resize(outerWidth - GridSideRoom, grid_->height());
    grid_->setColumnWidth(0, ScoreColumnWidth);
    // A window too narrow for the third column leaves it empty rather than negative.
    grid_->setColumnWidth(2,
        std::max(0,
            outerWidth - GridSideRoom - ScoreColumnWidth - InitialsColumnWidth - GridLinesWidth));
    grid_->setColumnWidth(1, InitialsColumnWidth);
}

void ScoreWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitColumnsToWidth();
}

void ScoreWindow::closeEvent(QCloseEvent* event)
{
    // The scores stay on screen for the whole run; the end of a batch brings
    // them to the front and could not do so with a hidden window.
    event->ignore();
}

int ScoreWindow::rowCount() const { return grid_->rowCount(); }

ScoreWindow* ScoreWindow::makeAdditionScores()
{
    auto* window = new ScoreWindow(
        tr("Addition Scores"), tr("Recent addition scores"), QRect(24, 8, 163, 25), {});
    window->setObjectName(QStringLiteral("KXB36fAdditScores"));
    window->setGeometry(WindowPlaces::DesignedAdditionScores);
    return window;
}

ScoreWindow* ScoreWindow::makeMultiplicationScores()
{
    auto* window = new ScoreWindow(tr("Multiplication Scores"), tr("Recent multiplication scores"),
        QRect(8, 8, 198, 25), Qt::WindowContextHelpButtonHint);
    window->setObjectName(QStringLiteral("KXB36FMultScores"));
    window->setGeometry(WindowPlaces::DesignedMultiplicationScores);
    return window;
}
