// SPDX-License-Identifier: GPL-3.0-or-later
// Focused practice: the settings read at each Done, the pupil's facts read
// from the facts files, the choice of the next batch and the count of the
// facts the pupil knows.
#include "ui/MainWindow.h"

#include "lines/LogRecord.h"
#include "log/LogLocation.h"
#include "practice/NextBatch.h"
#include "practice/PracticeHistory.h"
#include "pupils/Pupil.h"
#include "pupils/PupilKey.h"

namespace {

// The key of the pupil as the log's fields will hold them, so that it
// matches the lines their batches leave in the facts files.
QString KeyAsLogged(const Pupil& pupil)
{
    const auto field
        = [](const QString& text) { return LogRecord::ToWindows1252(LogRecord::FieldText(text)); };
    return PupilKey::KeyOfFields(field(pupil.surname), field(pupil.firstName), field(pupil.group));
}

} // namespace

void MainWindow::choosePractice(const Pupil& pupil)
{
    // The computer's settings file read once for both.
    const SettingsFile computer(seams_.settingsFile);
    const QString sharedFolder = LogLocation::SharedFolder(computer);
    practice_ = PracticeSettings::read(computer, sharedFolder, seams_.practiceMode, pupil.group);
    pupilKey_ = KeyAsLogged(pupil);
    if (practice_.mode != PracticeSettings::Mode::Focused)
        return;
    if (!practiceHistory_) {
        practiceHistory_
            = std::make_unique<PracticeHistory>(seams_.logFolder, sharedFolder, seams_.cacheFolder);
        practiceEngine_.seed(seams_.randomSeed.value_or(
            static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch())));
    }
    // Off this thread: "Go!" is ready at once, and until the facts are read
    // the batches follow the random rules.
    practiceHistory_->refresh();
}

QList<Problem> MainWindow::focusedProblems()
{
    if (practice_.mode != PracticeSettings::Mode::Focused || !practiceHistory_)
        return {};
    const std::optional<Fluency::PupilFacts> facts = practiceHistory_->pupil(pupilKey_);
    return NextBatch::Choose(practice_, facts ? &*facts : nullptr, batch_.operation(),
        LogRecord::DayCount(seams_.now().date()), practiceEngine_);
}

QString MainWindow::practiceAfterBatch(const QByteArray& factsBlock)
{
    if (practice_.mode != PracticeSettings::Mode::Focused || !practiceHistory_
        || factsBlock.isEmpty())
        return {};
    practiceHistory_->addBlock(factsBlock);
    const std::optional<Fluency::PupilFacts> facts = practiceHistory_->pupil(pupilKey_);
    if (!facts)
        return {};
    const int known = facts->of(batch_.operation()).fluentCount(practice_.thresholdMilliseconds);
    return batch_.operation() == Operation::Multiplication
        ? tr("You now know %1 of the 100 multiplication facts by heart.").arg(known)
        : tr("You now know %1 of the 100 addition facts by heart.").arg(known);
}
