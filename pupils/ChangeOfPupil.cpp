// SPDX-License-Identifier: GPL-3.0-or-later
// "Change User": the next pupil takes over, between batches at once, during a
// batch only once the batch has been given up.
#include "app/KXB36u1.h"

#include "app/Messages.h"
#include "pupils/KXB36u2.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

void TKXB36f1::buChangeUserClick()
{
    if (SetFinished) {
        paChangeUser->hide();
        laUser->clear();
        laGrp->clear();
        pupilDialog()->ShowModal();
        return;
    }

    // Only a No gives the batch up; Yes and closing the box carry on with it.
    if (Messages::MessageDlg(QStringLiteral("It would be better to finish the set first.\n"
                                            "Finish set?"))
        != Messages::mrNo)
        return;

    // An abandoned batch leaves no trace: no time, no score, no log record.
    Timer1->stop();
    laUser->clear();
    laGrp->clear();
    HideRows5To20();
    ShowIdlePreview();
    // The next pupil may choose the operation before the next batch.
    rbAdd->setEnabled(true);
    rbMult->setEnabled(true);
    SetFinished = true;
    pupilDialog()->ShowModal();
    if (buGo->isEnabled())
        buGo->setFocus();
}
