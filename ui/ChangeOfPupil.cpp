// SPDX-License-Identifier: GPL-3.0-or-later
// "Change User": the next pupil takes over, between batches at once, during a
// batch only once the batch has been given up; and the pupil that the pupil
// dialog reports.
#include "ui/MainWindow.h"

#include "pupils/Pupil.h"
#include "ui/Messages.h"
#include "ui/PupilDialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

void MainWindow::changeUser()
{
    if (!batch_.inBatch()) {
        changeUserPanel_->hide();
        pupilNameLabel_->clear();
        pupilGroupLabel_->clear();
        pupilDialog_->showModal();
        return;
    }

    // Only a No gives the batch up; Yes and closing the box carry on with it.
    if (Messages::Ask(tr("It would be better to finish the set first.\n"
                         "Finish set?"))
        != Messages::Answer::No)
        return;

    pupilNameLabel_->clear();
    pupilGroupLabel_->clear();
    batch_.abandon();
    pupilDialog_->showModal();
    if (goButton_->isEnabled())
        goButton_->setFocus();
}

void MainWindow::showPupil(const Pupil& pupil)
{
    pupilNameLabel_->setText(pupil.firstName + QLatin1Char(' ') + pupil.surname);
    pupilGroupLabel_->setText(pupil.group);
    monthsLabel_->setText(tr("Months since birth: %1").arg(pupil.monthsSinceBirthday));
    batch_.pupilChosen();
    pupilInitials_ = pupil.initials();
    choosePractice(pupil);
}

void MainWindow::showNoPupil()
{
    pupilNameLabel_->setText(tr("Click \"Change User\" button"));
    pupilGroupLabel_->clear();
    batch_.pupilLeft();
}
