// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's message boxes. Plain boxes and error boxes carry the
// application title "KXB36"; questions carry "Information". A line break in a
// message text is "\n".
namespace Messages {

inline const QString ApplicationTitle = QStringLiteral("KXB36");

// Answers of a question box.
enum class Answer { Yes, No, Closed };

// A box with an OK button, centred on the screen.
void ShowMessage(const QString& text);

// A box with an OK button whose outer top-left corner stands at (x, y) on the
// screen; a negative coordinate leaves that coordinate where the box would be.
void ShowMessageAt(const QString& text, int x, int y);

// A Yes/No question with the information icon, Yes the default. Escape answers
// No; closing the box through its title bar answers Closed.
Answer Ask(const QString& text);

// An error box with the stop icon and an OK button.
void ShowError(const QString& text);

// A warning box with an OK button: something the pupil should pass on to the
// teacher, though nothing was lost.
void ShowWarning(const QString& text);

// Makes the buttons of every box plain text buttons, as the boxes were
// designed, also where the desktop would put an icon on them. Called once,
// before the first box.
void UsePlainButtons();

} // namespace Messages
