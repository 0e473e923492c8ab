// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Faces.h"

#include <QFontDatabase>

QString DialogFace()
{
#ifdef Q_OS_WIN
    static const QString face = [] {
        for (const QString& family :
            { QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma") }) {
            if (QFontDatabase::hasFamily(family))
                return family;
        }
        return QStringLiteral("MS Sans Serif");
    }();
    return face;
#else
    return QStringLiteral("MS Sans Serif");
#endif
}
