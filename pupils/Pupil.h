// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pupils/PupilRules.h"

#include <QString>

// A pupil as the pupil details dialog holds them: the texts as typed, the
// birth month chosen and the months since the last birthday worked out.
struct Pupil {
    QString firstName;
    QString surname;
    QString group;
    QString age;
    int birthMonth = 0; // 1 to 12; 0: not given
    QString birthDay; // day of the month, as typed
    QString monthsSinceBirthday; // "0" to "11"; "99" when it cannot be worked out

    // The first characters of first name and surname, as a reader sees them:
    // Anna Smith is "AS".
    QString initials() const
    {
        return PupilRules::FirstCharacter(firstName) + PupilRules::FirstCharacter(surname);
    }
};
