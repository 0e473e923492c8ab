// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <Qt>

class QRadioButton;
class QWidget;

// Makes a control of a designed window at its designed place, named so that
// tests and the accessibility tree find it. Texts are shown as typed, never
// read as markup.
template <typename Control>
Control* Make(QWidget* parent, const QString& name, const QRect& geometry, const QString& text = {})
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(geometry);
    if constexpr (requires { control->setTextFormat(Qt::PlainText); })
        control->setTextFormat(Qt::PlainText);
    if constexpr (requires { control->setText(text); })
        control->setText(text);
    return control;
}

// Draws a control's text black in every state, a disabled box's included, as
// the windows were designed, whatever colours the desktop's palette has.
void SetBlackText(QWidget* control);

// Sets the order in which Tab visits the controls, first to last.
void SetTabOrder(const QList<QWidget*>& controls);

// Makes a group of radio buttons one stop for the keyboard, as pupils know it
// from other programs: Tab enters the group at the chosen button, the arrow
// keys choose another, and Tab leaves the group.
void MakeOneTabStop(const QList<QRadioButton*>& buttons);
