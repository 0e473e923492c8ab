// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ClockWarning.h"

#include <QCoreApplication>

// Maps month 1 to "January" through 12 to "December", translated in the installed language at the
// time of the call.
QString MonthName(std::uint16_t month)
{
    // The marker only flags each name for the translation tools and stores it untranslated, so one
    // static array serves any language installed later.
    static const char* const Names[] = { QT_TRANSLATE_NOOP("ClockWarning", "January"),
        QT_TRANSLATE_NOOP("ClockWarning", "February"), QT_TRANSLATE_NOOP("ClockWarning", "March"),
        QT_TRANSLATE_NOOP("ClockWarning", "April"), QT_TRANSLATE_NOOP("ClockWarning", "May"),
        QT_TRANSLATE_NOOP("ClockWarning", "June"), QT_TRANSLATE_NOOP("ClockWarning", "July"),
        QT_TRANSLATE_NOOP("ClockWarning", "August"), QT_TRANSLATE_NOOP("ClockWarning", "September"),
        QT_TRANSLATE_NOOP("ClockWarning", "October"), QT_TRANSLATE_NOOP("ClockWarning", "November"),
        QT_TRANSLATE_NOOP("ClockWarning", "December") };
    // Guards the index into the twelve names: 0 or 13 and above would read outside the array.
    if (month < 1 || month > 12)
        return QCoreApplication::translate(
            "ClockWarning", "Please contact program author: Error 040919a");
    // Shifts from 1-based months to the 0-based array, so month 3 reads Names[2] and gives
    // "March".
    return QCoreApplication::translate("ClockWarning", Names[month - 1]);
}

// The hour and day stay unpadded, and the minutes get a leading zero, so 9:05 on 4 March reads
// "March 4" and "9:05".
QString ClockWarningText(const QDateTime& reading)
{
    const QDate date = reading.date();
    const QTime time = reading.time();
    // %1 is the month's name, %2 the day, %3 the hour and %4 the minutes.
    return QCoreApplication::translate("ClockWarning",
        "The computer thinks the date is %1 %2, and that the time is %3:%4.\n\n"
        "If this is wrong by more than an hour, please stop the program and reset the "
        "system clock if you are allowed to do so. Otherwise, please advise an "
        "administrator. You can use the program, but the data will be logged with "
        "incorrect dates or times.")
        .arg(MonthName(date.month()), QString::number(date.day()), QString::number(time.hour()),
            QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0')));
}
