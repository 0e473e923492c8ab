// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Destination.h"

#include "files/NativeFile.h"
#include "report/OutputLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace Report {

namespace {

    // Carries on a write that the system took only part of, as at a file-size
    // limit or on a full disk, until it is whole or fails with the system's
    // reason; the report's file then knows of the failure, and a page cut short
    // is never taken as written.
    class WholeWrites : public QIODevice {
    public:
        explicit WholeWrites(QIODevice& target)
            : target_(target)
        {
            open(QIODevice::WriteOnly);
        }

    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char* data, qint64 length) override
        {
            for (qint64 written = 0; written < length;) {
                const qint64 n = target_.write(data + written, length - written);
                if (n <= 0)
                    return -1;
                written += n;
            }
            return length;
        }

    private:
        QIODevice& target_;
    };

    // Empties Qt's buffer of the file into it, carrying on after a part taken as
    // WholeWrites does, so that a failure comes with the system's reason.
    bool FlushWhole(QFileDevice& file)
    {
        for (qint64 left = file.bytesToWrite(); !file.flush();) {
            if (file.bytesToWrite() >= left)
                return false;
            left = file.bytesToWrite();
        }
        return true;
    }

    QString CannotWriteText(const QString& path, const QString& why)
    {
        return QCoreApplication::translate("Report", "cannot write %1: %2").arg(path, why);
    }

} // namespace

Output OutputOf(const QString& path)
{
    Output output;
    output.path = path;
    output.name = output.path.isEmpty() ? QCoreApplication::translate("Report", "standard output")
                                        : QDir::toNativeSeparators(output.path);
    const QFileInfo target(output.path);
    output.intoDevice
        = !output.path.isEmpty() && target.exists() && !target.isFile() && !target.isDir();
    return output;
}

QString LogAt(const Output& output, const QStringList& logs)
{
    // Where the system names standard output; Windows has no such name.
    const FilePlace place { {}, {},
        output.path.isEmpty() ? QStringLiteral("/dev/stdout") : output.name };
    for (const QString& log : logs) {
        NativeFile file;
        NativeFile::AtPlace at = NativeFile::AtPlace::Other;
        if (file.openToRead({ {}, {}, log }).ok() && file.comparedWith(place, at).ok()
            && at == NativeFile::AtPlace::Same)
            return log;
    }
    return QString();
}

Destination::Destination(const Output& output)
    : output_(output)
    , ontoLink_(output.toSavedFile() && QFileInfo(output.path).isSymbolicLink()
          && !QFileInfo(output.path).isDir())
    , file_(ontoLink_ ? FreshNameBeside(output.path) : output.path)
    , wholeWrites_(std::make_unique<WholeWrites>(target()))
{
}

Destination::~Destination() = default;

QIODevice& Destination::target()
{
    return output_.toSavedFile() ? static_cast<QIODevice&>(file_) : standardOutput_;
}

Result Destination::open()
{
    if (output_.toSavedFile()) {
        if (!file_.open(QIODevice::WriteOnly))
            return Result::failure(CannotWriteText(output_.name, file_.errorString()));
    } else if (output_.intoDevice) {
        standardOutput_.setFileName(output_.name);
        if (!standardOutput_.open(QIODevice::WriteOnly))
            return Result::failure(CannotWriteText(output_.name, standardOutput_.errorString()));
    } else {
#ifdef Q_OS_WIN
        // The page's and the rows' bytes go out as they are, each LF not made
        // CR LF.
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        standardOutput_.open(stdout, QIODevice::WriteOnly);
    }
    return {};
}

QIODevice& Destination::device() { return *wholeWrites_; }

Result Destination::commit()
{
    if (output_.toSavedFile() && (!FlushWhole(file_) || !file_.commit())) {
        const QString why = file_.errorString();
        file_.cancelWriting();
        return Result::failure(CannotWriteText(output_.name, why));
    }
    if (ontoLink_) {
        if (const Result replaced = RenameOverLink(file_.fileName(), output_.path);
            !replaced.ok()) {
            QFile::remove(file_.fileName());
            return Result::failure(CannotWriteText(output_.name, replaced.error()));
        }
    }
    if (!output_.toSavedFile()
        && (!FlushWhole(standardOutput_) || standardOutput_.error() != QFileDevice::NoError))
        return Result::failure(output_.intoDevice
                ? CannotWriteText(output_.name, standardOutput_.errorString())
                : QCoreApplication::translate("Report", "cannot write the report: %1")
                      .arg(standardOutput_.errorString()));
    return {};
}

} // namespace Report
