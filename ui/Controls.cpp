// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Controls.h"

#include <QPalette>
#include <QRadioButton>
#include <QWidget>

void SetBlackText(QWidget* control)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    control->setPalette(palette);
}

void SetTabOrder(const QList<QWidget*>& controls)
{
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void MakeOneTabStop(const QList<QRadioButton*>& buttons)
{
    // Only the chosen button takes the focus by Tab; Qt's arrow keys move
    // among the buttons that do, choosing each as they go.
    auto update = [buttons] {
        for (QRadioButton* button : buttons)
            button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QRadioButton* button : buttons)
        QObject::connect(button, &QRadioButton::toggled, button, update);
    update();
}
