// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TKXB36f1;

// The pupil details dialog: who is at the keyboard. Its boxes are the store
// of the current pupil's details; the end of a batch reads them directly.
class TKXB36f2 : public QDialog {
    Q_OBJECT

public:
    explicit TKXB36f2(TKXB36f1* mainWindow);

    // Shows the dialog modally and returns once the pupil has left it through
    // Done or Quit.
    void ShowModal();

    // ---- Controls, named as their objectName ----
    QLabel* Label1 = nullptr;
    QLineEdit* eFNam = nullptr;
    QLabel* laSnam = nullptr;
    QLineEdit* eSNam = nullptr;
    QLabel* laGrp = nullptr;
    QLineEdit* eGrp = nullptr;
    QLabel* laDOMBorn = nullptr;
    QLineEdit* eDOM = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    std::array<QRadioButton*, 13> rbM {}; // rbM[1] .. rbM[12]: January .. December
    QRadioButton* rbMNotGiven = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<QRadioButton*, 15> rbAge {}; // rbAge[8] .. rbAge[14]
    QRadioButton* rbOther = nullptr;
    QLineEdit* eAge = nullptr;
    QPushButton* buDone = nullptr;
    QPushButton* Button1 = nullptr;

    // ---- The current pupil besides the boxes ----
    std::uint8_t BirthMonth = 0; // 0: not given
    std::uint8_t MonthsSinceBirth = 0;
    QString MonthsSinceBirthText; // "99" while it cannot be worked out

    // ---- Handlers ----
    void FormCreate();
    void FormActivate();
    void eSNamChange(); // the change handler of all five boxes
    void rbAgeClick(int age);
    void rbOtherClick();
    void rbMClick(int month);
    void rbMNotGivenClick();
    void buDoneClick();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void TestFill();
    // Ends the modal showing once the running handler has returned.
    void Close();

    TKXB36f1* KXB36f1;
    bool closing_ = false;
};
