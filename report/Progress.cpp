// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Progress.h"

#include "pupils/PupilKey.h"
#include "report/Median.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <tuple>

namespace Report {

// Any value other than Addition, OperationCount included, gives "multiplication"; these words stay
// untranslated so that CSV files read the same whatever the teacher's language.
QString OperationName(Operation operation)
{
    return operation == Addition ? QStringLiteral("addition") : QStringLiteral("multiplication");
}

QString OperationWord(Operation operation)
{
    return operation == Addition ? QCoreApplication::translate("Report", "addition")
                                 : QCoreApplication::translate("Report", "multiplication");
}

QString Text(QByteArrayView field)
{
    // The code page holds no direction control: only a reference brings one.
    if (!field.contains("&#"))
        return LogRecord::FromWindows1252(field);
    // Decodes the character references, then shows each character that
    // PupilKey::IsDirectionControl picks as its code point in brackets.
    return Marked(LogRecord::TextOfField(field), PupilKey::IsDirectionControl);
}

QString Marked(const QString& text, bool (*marked)(char32_t))
{
    QString shown;
    shown.reserve(text.size());
    // Works on code points, so a character outside the basic plane is tested and shown whole
    // rather than as two surrogates.
    for (const uint c : text.toUcs4()) {
        // For 0x202E, arg pads to at least four hex digits and gives "[U+202e]", which toUpper
        // turns into "[U+202E]"; a code point above 0xFFFF gets five or six digits.
        if (marked(c))
            shown += QStringLiteral("[U+%1]").arg(c, 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += QChar::fromUcs4(c);
    }
    return shown;
}

// An empty list gives the default figures: zero batches, zero seconds and an invalid lastDate.
Figures FiguresOf(const std::vector<Batch>& batches)
{
    Figures figures;
    if (batches.empty())
        return figures;
    std::vector<int> seconds;
    seconds.reserve(batches.size());
    for (const Batch& batch : batches)
        seconds.push_back(batch.seconds);
    figures.batches = static_cast<int>(batches.size());
    figures.median = Median(seconds);
    figures.best = seconds.front();
    // latest and lastDate come from the last batch, which is the latest in time once
    // Progress::finish() has sorted the batches.
    figures.latest = batches.back().seconds;
    figures.lastDate = LogRecord::DateOfDayCount(batches.back().day);
    return figures;
}

namespace {

    // Appends the part's bytes and then one separator, so "ab","c" and "a","bc" give different
    // keys.
    void AppendKeyPart(std::string& key, QByteArrayView part)
    {
        key.append(part.data(), static_cast<size_t>(part.size()));
        // A field never holds the separator, so the key splits one way only.
        key.push_back(LogRecord::FieldSeparator);
    }

} // namespace

// Numbers each distinct pair of age and months bytes in the order first met, so a batch keeps one
// four-byte number instead of two byte arrays; it clears and uses key_, so its lookup is finished
// before find reuses key_.
std::uint32_t Progress::detailsNumber(const LogRecord::ReadLine& line)
{
    using namespace LogRecord;
    key_.clear();
    AppendKeyPart(key_, line.fields[Age]);
    AppendKeyPart(key_, line.fields[MonthsSinceBirthday]);
    const auto found = detailsNumbers_.find(key_);
    if (found != detailsNumbers_.end())
        return found->second;
    // A new pair's number is its index in details_, which only ever grows.
    const auto number = static_cast<std::uint32_t>(details_.size());
    details_.emplace_back(
        line.fields[Age].toByteArray(), line.fields[MonthsSinceBirthday].toByteArray());
    detailsNumbers_.emplace(key_, number);
    return number;
}

void Progress::add(const LogRecord::ReadLine& line)
{
    using namespace LogRecord;
    // Faulty lines and quit lines add nothing, not even to batchLines_.
    if (line.fault != LineFault::None || line.isQuit())
        return;
    // detailsNumber runs here, before pupilNumber; each clears key_ before building its own key.
    const Batch batch { static_cast<std::int32_t>(line.day),
        static_cast<std::uint16_t>(line.thousandths), static_cast<std::uint16_t>(line.seconds),
        detailsNumber(line) };

    const std::uint32_t pupil
        = pupilNumber(line.fields[Surname], line.fields[FirstName], line.fields[Group]);
    // Every kept line counts here, repeats included; finish() later subtracts what endOfLog's
    // merges dropped.
    ++batchLines_;
    // lastSpelling_ was just set by pupilNumber, so this credits the spelling this very line used,
    // and finish() picks the shown name from these counts.
    ++pupils_[pupil].spellings[lastSpelling_].batches;
    // Any operation character other than 'A' counts as multiplication.
    const Operation operation = line.operation == 'A' ? Addition : Multiplication;
    // Appended unsorted; endOfLog sorts the current log's part when the log ends.
    pupils_[pupil].batches[operation].push_back(batch);
}

std::optional<std::uint32_t> Progress::findPupil(
    QByteArrayView surname, QByteArrayView firstName, QByteArrayView group)
{
    return find(surname, firstName, group, false);
}

std::uint32_t Progress::pupilNumber(
    QByteArrayView surname, QByteArrayView firstName, QByteArrayView group)
{
    return *find(surname, firstName, group, true);
}

// Tries three lookups, cheapest first: the spelling of the previous line, the exact bytes, then
// the PupilKey of the fields. With add false, only an unknown PupilKey returns nothing; a known
// pupil typed in new bytes still gets a new spelling with zero batches.
std::optional<std::uint32_t> Progress::find(
    QByteArrayView surname, QByteArrayView firstName, QByteArrayView group, bool add)
{
    // A facts file has twenty lines in a row for one pupil.
    if (lastPupil_ < pupils_.size()) {
        // lastPupil_ starts at UINT32_MAX, so the check above skips this on the first call.
        const Spelling& last = pupils_[lastPupil_].spellings[lastSpelling_];
        if (last.surname == surname && last.firstName == firstName && last.group == group)
            return lastPupil_;
    }
    key_.clear();
    AppendKeyPart(key_, surname);
    AppendKeyPart(key_, firstName);
    AppendKeyPart(key_, group);
    if (const auto found = pupilNumbers_.find(key_); found != pupilNumbers_.end()) {
        // These bytes were met before, maybe as another spelling of the pupil; remembering the
        // pair serves the next line's fast path and add's spelling count.
        std::tie(lastPupil_, lastSpelling_) = found->second;
        return lastPupil_;
    }
    // Bytes not read before: the same pupil typed otherwise, or a new one.
    const QString key = PupilKey::KeyOfFields(surname, firstName, group);
    const auto known = pupilKeys_.find(key);
    if (known == pupilKeys_.end() && !add)
        return {};
    std::uint32_t number;
    if (known != pupilKeys_.end()) {
        number = known->second;
    } else {
        // A new pupil's number is its index in pupils_, and its first spelling is its name until
        // finish().
        number = static_cast<std::uint32_t>(pupils_.size());
        pupilKeys_.emplace(key, number);
        pupils_.push_back(
            Pupil { surname.toByteArray(), firstName.toByteArray(), group.toByteArray(), {}, {} });
        // ended_ grows in step with pupils_, so endOfLog indexes both by the same number.
        ended_.push_back({});
    }
    std::vector<Spelling>& spellings = pupils_[number].spellings;
    const auto spelling = static_cast<std::uint32_t>(spellings.size());
    spellings.push_back(
        Spelling { surname.toByteArray(), firstName.toByteArray(), group.toByteArray(), 0 });
    // Maps these exact bytes to pupil and spelling, so a later line typed the same way skips
    // PupilKey.
    pupilNumbers_.emplace(key_, std::pair { number, spelling });
    lastPupil_ = number;
    lastSpelling_ = spelling;
    return number;
}

bool Progress::hasBatch(std::uint32_t pupil, Operation operation, qint64 day, int thousandths) const
{
    // The ended logs' batches are in order of time.
    const std::vector<Batch>& batches = pupils_[pupil].batches[operation];
    // Only the ended logs' part is searched, since endOfLog keeps it sorted while the current
    // log's batches are not; after finish() clears ended_, the whole vector is searched.
    const auto end = batches.begin() + (ended_.empty() ? batches.size() : ended_[pupil][operation]);
    const auto at = std::lower_bound(batches.begin(), end, std::pair { day, thousandths },
        [](const Batch& batch, const std::pair<qint64, int>& when) {
            // Compares by day, then thousandths, which is how the default Batch order sorts first,
            // so lower_bound finds the first candidate.
            return std::pair<qint64, int> { batch.day, batch.thousandths } < when;
        });
    return at != end && at->day == day && at->thousandths == thousandths;
}

void Progress::endOfLog()
{
    std::vector<Batch> merged;
    // For each pupil and operation, batches before ended come from earlier logs, already sorted
    // and merged; the rest came from the log just read.
    for (size_t number = 0; number < pupils_.size(); ++number) {
        for (int operation = 0; operation < OperationCount; ++operation) {
            std::vector<Batch>& batches = pupils_[number].batches[operation];
            std::uint32_t& ended = ended_[number][operation];
            // This log added nothing for this pupil and operation.
            if (batches.size() == ended)
                continue;
            const auto current = batches.begin() + ended;
            // Batch's default comparison orders by day, thousandths, seconds, then details.
            std::sort(current, batches.end());
            if (ended > 0) {
                // Each line as many times as the log that holds it most often.
                merged.clear();
                // A union of two sorted ranges keeps each equal batch as many times as the range
                // holding it more often: twice in earlier logs and once in this one stays twice,
                // so a copied log adds nothing.
                std::set_union(
                    batches.begin(), current, current, batches.end(), std::back_inserter(merged));
                batches.assign(merged.begin(), merged.end());
            }
            // Everything now sorted counts as ended, for the next log's merge and for hasBatch.
            ended = static_cast<std::uint32_t>(batches.size());
        }
    }
}

void Progress::finish()
{
    // The last log has no endOfLog call of its own, so it is ended here.
    endOfLog();
    qint64 counted = 0;
    for (Pupil& pupil : pupils_) {
        // Shown as typed most often; on a tie, as first read.
        const Spelling& most = *std::max_element(pupil.spellings.begin(), pupil.spellings.end(),
            [](const Spelling& a, const Spelling& b) { return a.batches < b.batches; });
        pupil.surname = most.surname;
        pupil.firstName = most.firstName;
        pupil.group = most.group;
        for (std::vector<Batch>& batches : pupil.batches) {
            batches.shrink_to_fit();
            counted += static_cast<qint64>(batches.size());
        }
    }
    // Example: 50 lines added and 42 batches kept after the unions give 8 repeated lines.
    repeatedLines_ = batchLines_ - counted;
    // With ended_ empty, hasBatch searches each full vector, which is now sorted throughout.
    ended_.clear();
    ended_.shrink_to_fit();
}

std::vector<const Pupil*> Progress::pupilsInOrder() const
{
    // Collates the decoded Text of each field, so a character reference compares as the character
    // it stands for; numeric mode puts group "6" before "10", and case is ignored.
    QCollator collator { QLocale(QLocale::English) };
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    struct Entry {
        QString group, surname, firstName;
        const Pupil* pupil;
    };
    std::vector<Entry> entries;
    entries.reserve(pupils_.size());
    for (const Pupil& pupil : pupils_)
        entries.push_back(
            Entry { Text(pupil.group), Text(pupil.surname), Text(pupil.firstName), &pupil });
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        for (auto field : { &Entry::group, &Entry::surname, &Entry::firstName }) {
            if (const int order = collator.compare(a.*field, b.*field))
                return order < 0;
        }
        // Names that differ only in case or blanks still come in one order.
        return std::tie(a.pupil->group, a.pupil->surname, a.pupil->firstName)
            < std::tie(b.pupil->group, b.pupil->surname, b.pupil->firstName);
    });
    // The pointers point into pupils_ and stay valid only while it is not changed.
    std::vector<const Pupil*> ordered;
    ordered.reserve(entries.size());
    for (const Entry& entry : entries)
        ordered.push_back(entry.pupil);
    return ordered;
}

// at() throws std::out_of_range for a details number this Progress did not give out.
QByteArrayView Progress::age(const Batch& batch) const { return details_.at(batch.details).first; }

QByteArrayView Progress::monthsSinceBirthday(const Batch& batch) const
{
    return details_.at(batch.details).second;
}

// Number 7 gives "pupil-7".
QString PupilAnchor(std::uint32_t number) { return QStringLiteral("pupil-%1").arg(number); }

} // namespace Report
