// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pupils/ClassList.h"
#include "pupils/Pupil.h"

#include <QDate>
#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class PupilNames;
class QCompleter;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QMouseEvent;
class QPushButton;
class QRadioButton;

// The pupil details dialog: who is at the keyboard. It is left only through
// Done, which reports the pupil, or Quit. Its boxes keep their texts until
// it is shown again, and a finished batch is recorded under what they hold.
class PupilDialog : public QDialog {
    Q_OBJECT

public:
    // today: the local date, for the months since the last birthday.
    // mainWindow: the window the dialog is centred on and hands back to.
    // classList: the pupils whose names the name boxes offer as a pupil
    // types, read anew at each showing; empty offers none.
    PupilDialog(std::function<QDate()> today, QWidget* mainWindow,
        std::function<QList<ClassList::Entry>()> classList = {});

    // Shows the dialog modally, cleared for a new pupil, and returns once the
    // pupil has left it through Done or Quit.
    void showModal();

    // The details as the boxes hold them now.
    Pupil currentPupil() const;

signals:
    // Done: the pupil's details are complete.
    void pupilChosen(const Pupil& pupil);
    // Quit: nobody is at the keyboard.
    void pupilLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void clearForNewPupil();
    // The class list's names offered in the name boxes, or none.
    void offerClassList();
    // A pupil of the class list chosen in a name box's list.
    void choosePupil(const QModelIndex& chosen);
    // A click beside an open list goes where it was aimed, as without one.
    void passClickOn(const QMouseEvent& click);
    // Runs after every change of a box and every month chosen.
    void checkDetails();
    void fillTestPupil();
    void chooseAge(int age);
    void chooseOtherAge();
    void chooseBirthMonth(int month);
    void done();
    void quit();
    // Ends the modal showing once the running handler has returned.
    void endShowing();

    std::function<QDate()> today_;
    QWidget* mainWindow_;
    std::function<QList<ClassList::Entry>()> readClassList_;
    QList<ClassList::Entry> classList_;
    PupilNames* surnames_ = nullptr;
    PupilNames* firstNames_ = nullptr;
    QCompleter* surnameCompleter_ = nullptr;
    QCompleter* firstNameCompleter_ = nullptr;
    bool closing_ = false;

    QLineEdit* firstNameBox_ = nullptr;
    QLineEdit* surnameBox_ = nullptr;
    QLineEdit* groupBox_ = nullptr;
    QLineEdit* birthDayBox_ = nullptr;
    QLineEdit* ageBox_ = nullptr;
    std::array<QRadioButton*, 13> monthButtons_ {}; // [1] .. [12]: January .. December
    QRadioButton* monthNotGivenButton_ = nullptr;
    std::array<QRadioButton*, 15> ageButtons_ {}; // [8] .. [14]
    QRadioButton* otherAgeButton_ = nullptr;
    QPushButton* doneButton_ = nullptr;
    QPushButton* quitButton_ = nullptr;

    int birthMonth_ = 0; // 0: not given
    QString monthsSinceBirthdayText_; // "99" while it cannot be worked out
};
