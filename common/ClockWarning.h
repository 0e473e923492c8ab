// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The wording of the warning the program shows at start-up, so that a pupil
// sees a wrong clock before batches are logged with its dates. Qt Core only,
// so that its tests need no window.

#include <QDateTime>
#include <QString>

#include <cstdint>

// The English name of month 1 to 12, or an error text for any other number.
QString MonthName(std::uint16_t month);

// What the clock warning says at the given reading of the local clock.
QString ClockWarningText(const QDateTime& reading);
