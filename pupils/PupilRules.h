// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The rules of the pupil details that need no window.
namespace PupilRules {

// A whole number as the pupil's boxes accept it: optional leading blanks, then
// an optional "+" or "-" and decimal digits, or "$" and hexadecimal digits,
// and nothing after the digits. A value outside the signed 32-bit range, or
// any other text, gives no number.
std::optional<int> StrToInt(const QString& text);

// Whole months since the pupil's last birthday, 0 to 11, for a birthday in
// month birthMonth (1 to 12) on day birthDay (1 to 31), seen on day todayDay
// of month todayMonth. The birthday's day need not exist in its month.
int MonthsSinceLastBirthday(int birthMonth, int birthDay, int todayMonth, int todayDay);

// The first character of a name as a reader sees it, for the pupil's initials:
// a letter with the accents that follow it, or a whole emoji, never half of
// one. Empty for an empty name.
QString FirstCharacter(const QString& name);

} // namespace PupilRules
