// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer's entry: any bytes as a results log, read, reported as a page and
// as CSV rows. Built and run by fuzz.sh with clang's sanitizers.
#include "report/LogReader.h"
#include "report/Page.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray log(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer device(&log);
    device.open(QIODevice::ReadOnly);
    Report::Progress progress;
    Report::LogReader reader(progress);
    QString error;
    if (!reader.read(QStringLiteral("fuzz"), device, error))
        std::abort(); // a log in memory always reads
    progress.finish();

    QByteArray out;
    QBuffer page(&out);
    page.open(QIODevice::WriteOnly);
    Report::WriteHtml(page, progress, { QStringLiteral("fuzz") }, reader.passedOver());
    Report::WriteCsv(page, progress);
    return 0;
}
