// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer's entry: any bytes as a results log and as a facts file, read,
// reported as a page and as CSV rows. Built and run by fuzz.sh with clang's
// sanitizers.
#include "report/Csv.h"
#include "report/FactRows.h"
#include "report/LogReader.h"
#include "report/Page.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Report::Progress progress;
    Report::FactFigures figures;
    Report::LogReader reader(progress, &figures);
    Report::Progress rowsProgress;
    Report::FactRows rows;
    Report::LogReader rowsReader(rowsProgress, &rows);
    // Once with the kind found from the bytes, once by the facts file's name.
    for (const QString& name : { QStringLiteral("fuzz"), QStringLiteral("KXB36Facts.txt") }) {
        QBuffer device(&bytes);
        device.open(QIODevice::ReadOnly);
        if (!reader.read(name, device).ok())
            std::abort(); // a file in memory always reads
        device.seek(0);
        if (!rowsReader.read(name, device).ok())
            std::abort();
    }
    progress.finish();
    rows.finish();

    QByteArray out;
    QBuffer page(&out);
    page.open(QIODevice::WriteOnly);
    Report::WriteHtml(page, progress, { QStringLiteral("fuzz") }, reader.passedOver(),
        Report::FactsInput { &figures, reader.factsFiles(), QDate() });
    Report::WriteCsv(page, progress);
    rows.writeCsv(page, rowsProgress);
    return 0;
}
