#pragma once

#include <QDialog>

#include <cstdint>

class QLineEdit;
class TKXB36f1;

// The pupil details dialog: who is at the keyboard. Its boxes are the store
// of the current pupil's details; the end of a batch reads them directly.
class TKXB36f2 : public QDialog {
    Q_OBJECT

public:
    explicit TKXB36f2(TKXB36f1* mainWindow);

    // Shows the dialog modally and returns once the pupil has left it.
    void ShowModal();

    QLineEdit* eFNam = nullptr;
    QLineEdit* eSNam = nullptr;
    QLineEdit* eGrp = nullptr;
    QLineEdit* eAge = nullptr;
    QLineEdit* eDOM = nullptr;

    std::uint8_t BirthMonth = 0;
    std::uint8_t MonthsSinceBirth = 0;
    QString MonthsSinceBirthText;

private:
    TKXB36f1* KXB36f1;
};
