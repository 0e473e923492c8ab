// SPDX-License-Identifier: GPL-3.0-or-later
// A problem as the windows and the batch show it, "7 x 8 =", read back by the
// tests with and without windows alike.
#pragma once

#include <QChar>
#include <QRegularExpression>
#include <QString>

#include <optional>

struct Question {
    int a = 0;
    QChar sign;
    int b = 0;

    int answer() const { return sign == u'+' ? a + b : a * b; }
};

// The problem in the signs of every language the windows speak; nullopt for
// any other text.
inline std::optional<Question> parseQuestion(const QString& question)
{
    static const QRegularExpression shape(QStringLiteral("^([0-9]) ([x\u00D7\u00B7+]) ([0-9]) =$"));
    const QRegularExpressionMatch match = shape.match(question);
    if (!match.hasMatch())
        return std::nullopt;
    return Question { match.captured(1).toInt(), match.captured(2).at(0),
        match.captured(3).toInt() };
}
