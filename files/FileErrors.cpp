// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileErrors.h"

#include <QCoreApplication>

namespace FileErrors {

// In the context "ResultsLog", where the translations hold them.

QString FileNotFoundText() { return QCoreApplication::translate("ResultsLog", "File not found"); }

QString InvalidFilenameText()
{
    return QCoreApplication::translate("ResultsLog", "Invalid filename");
}

QString TooManyOpenFilesText()
{
    return QCoreApplication::translate("ResultsLog", "Too many open files");
}

QString AccessDeniedText()
{
    return QCoreApplication::translate("ResultsLog", "File access denied");
}

QString IoErrorText(int number)
{
    // The number replaces %1 after translation, so 5 gives "I/O error 5" and a translation must
    // keep %1.
    return QCoreApplication::translate("ResultsLog", "I/O error %1").arg(number);
}

// With NotOpenError 103, this reads "I/O error 103", worded like a system error.
QString NotOpenText() { return IoErrorText(NotOpenError); }

QString NotRegularText() { return QCoreApplication::translate("ResultsLog", "Not a regular file"); }

QString LinkText(const QString& name)
{
    // The name is put in after translation, so a translation may move %1 but must keep it.
    return QCoreApplication::translate("ResultsLog", "%1 is a link").arg(name);
}

QString HardLinkText(const QString& name)
{
    // The name goes in where %1 stands in the translated text.
    return QCoreApplication::translate("ResultsLog", "%1 has another name too (a hard link)")
        .arg(name);
}

} // namespace FileErrors
