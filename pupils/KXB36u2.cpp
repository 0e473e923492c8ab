#include "pupils/KXB36u2.h"

#include "app/KXB36u1.h"

#include <QLineEdit>

TKXB36f2::TKXB36f2(TKXB36f1* mainWindow)
    : KXB36f1(mainWindow)
{
    setObjectName(QStringLiteral("KXB36f2"));
    eFNam = new QLineEdit(this);
    eSNam = new QLineEdit(this);
    eGrp = new QLineEdit(this);
    eAge = new QLineEdit(this);
    eDOM = new QLineEdit(this);
}

void TKXB36f2::ShowModal()
{
}
