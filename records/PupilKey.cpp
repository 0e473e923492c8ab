// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/PupilKey.h"

#include "records/LogRecord.h"

namespace PupilKey {

namespace {

    QString Part(const QString& text)
    {
        // Case is folded on the decomposed text: a capital with an accent
        // that has no composed small letter of its own ("İ") folds too.
        return text.simplified()
            .normalized(QString::NormalizationForm_D)
            .toCaseFolded()
            .normalized(QString::NormalizationForm_C);
    }

} // namespace

QString Key(const QString& surname, const QString& firstName, const QString& group)
{
    return Part(surname) + QLatin1Char('\n') + Part(firstName) + QLatin1Char('\n') + Part(group);
}

QString KeyOfFields(QByteArrayView surname, QByteArrayView firstName, QByteArrayView group)
{
    return Key(LogRecord::FromWindows1252(surname), LogRecord::FromWindows1252(firstName),
        LogRecord::FromWindows1252(group));
}

} // namespace PupilKey
