// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Progress.h"

#include "records/PupilKey.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <tuple>

namespace Report {

QString OperationName(Operation operation)
{
    return operation == Addition ? QStringLiteral("addition") : QStringLiteral("multiplication");
}

QString OperationWord(Operation operation)
{
    return operation == Addition ? QCoreApplication::translate("Report", "addition")
                                 : QCoreApplication::translate("Report", "multiplication");
}

QString Text(QByteArrayView field) { return LogRecord::FromWindows1252(field); }

Figures FiguresOf(const std::vector<Batch>& batches)
{
    Figures figures;
    if (batches.empty())
        return figures;
    std::vector<int> seconds;
    seconds.reserve(batches.size());
    for (const Batch& batch : batches)
        seconds.push_back(batch.seconds);
    std::sort(seconds.begin(), seconds.end());
    const size_t middle = seconds.size() / 2;
    figures.batches = static_cast<int>(batches.size());
    figures.best = seconds.front();
    figures.median
        = seconds.size() % 2 ? seconds[middle] : (seconds[middle - 1] + seconds[middle]) / 2.0;
    figures.latest = batches.back().seconds;
    figures.lastDate = LogRecord::DateOfDayCount(batches.back().day);
    return figures;
}

namespace {

    void AppendKeyPart(std::string& key, QByteArrayView part)
    {
        key.append(part.data(), static_cast<size_t>(part.size()));
        // A field never holds the separator, so the key splits one way only.
        key.push_back(LogRecord::FieldSeparator);
    }

} // namespace

std::uint32_t Progress::detailsNumber(const LogRecord::ReadLine& line)
{
    using namespace LogRecord;
    m_key.clear();
    AppendKeyPart(m_key, line.fields[Age]);
    AppendKeyPart(m_key, line.fields[MonthsSinceBirthday]);
    const auto found = m_detailsNumbers.find(m_key);
    if (found != m_detailsNumbers.end())
        return found->second;
    const auto number = static_cast<std::uint32_t>(m_details.size());
    m_details.emplace_back(
        line.fields[Age].toByteArray(), line.fields[MonthsSinceBirthday].toByteArray());
    m_detailsNumbers.emplace(m_key, number);
    return number;
}

void Progress::add(const LogRecord::ReadLine& line)
{
    using namespace LogRecord;
    if (line.fault != LineFault::None || line.isQuit())
        return;
    const Batch batch { static_cast<std::int32_t>(line.day),
        static_cast<std::uint16_t>(line.thousandths), static_cast<std::uint16_t>(line.seconds),
        detailsNumber(line) };

    const std::uint32_t pupil
        = pupilNumber(line.fields[Surname], line.fields[FirstName], line.fields[Group]);
    ++m_batchLines;
    ++m_pupils[pupil].spellings[m_lastSpelling].batches;
    const Operation operation = line.operation == 'A' ? Addition : Multiplication;
    m_pupils[pupil].batches[operation].push_back(batch);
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

std::optional<std::uint32_t> Progress::find(
    QByteArrayView surname, QByteArrayView firstName, QByteArrayView group, bool add)
{
    // A facts file has twenty lines in a row for one pupil.
    if (m_lastPupil < m_pupils.size()) {
        const Spelling& last = m_pupils[m_lastPupil].spellings[m_lastSpelling];
        if (last.surname == surname && last.firstName == firstName && last.group == group)
            return m_lastPupil;
    }
    m_key.clear();
    AppendKeyPart(m_key, surname);
    AppendKeyPart(m_key, firstName);
    AppendKeyPart(m_key, group);
    if (const auto found = m_pupilNumbers.find(m_key); found != m_pupilNumbers.end()) {
        std::tie(m_lastPupil, m_lastSpelling) = found->second;
        return m_lastPupil;
    }
    // Bytes not read before: the same pupil typed otherwise, or a new one.
    const QString key = PupilKey::KeyOfFields(surname, firstName, group);
    const auto known = m_pupilKeys.find(key);
    if (known == m_pupilKeys.end() && !add)
        return {};
    std::uint32_t number;
    if (known != m_pupilKeys.end()) {
        number = known->second;
    } else {
        number = static_cast<std::uint32_t>(m_pupils.size());
        m_pupilKeys.emplace(key, number);
        m_pupils.push_back(
            Pupil { surname.toByteArray(), firstName.toByteArray(), group.toByteArray(), {}, {} });
        m_ended.push_back({});
    }
    std::vector<Spelling>& spellings = m_pupils[number].spellings;
    const auto spelling = static_cast<std::uint32_t>(spellings.size());
    spellings.push_back(
        Spelling { surname.toByteArray(), firstName.toByteArray(), group.toByteArray(), 0 });
    m_pupilNumbers.emplace(m_key, std::pair { number, spelling });
    m_lastPupil = number;
    m_lastSpelling = spelling;
    return number;
}

bool Progress::hasBatch(std::uint32_t pupil, Operation operation, qint64 day, int thousandths) const
{
    // The ended logs' batches are in order of time.
    const std::vector<Batch>& batches = m_pupils[pupil].batches[operation];
    const auto end
        = batches.begin() + (m_ended.empty() ? batches.size() : m_ended[pupil][operation]);
    const auto at = std::lower_bound(batches.begin(), end, std::pair { day, thousandths },
        [](const Batch& batch, const std::pair<qint64, int>& when) {
            return std::pair<qint64, int> { batch.day, batch.thousandths } < when;
        });
    return at != end && at->day == day && at->thousandths == thousandths;
}

void Progress::endOfLog()
{
    std::vector<Batch> merged;
    for (size_t number = 0; number < m_pupils.size(); ++number) {
        for (int operation = 0; operation < OperationCount; ++operation) {
            std::vector<Batch>& batches = m_pupils[number].batches[operation];
            std::uint32_t& ended = m_ended[number][operation];
            if (batches.size() == ended)
                continue;
            const auto current = batches.begin() + ended;
            std::sort(current, batches.end());
            if (ended > 0) {
                // Each line as many times as the log that holds it most often.
                merged.clear();
                std::set_union(
                    batches.begin(), current, current, batches.end(), std::back_inserter(merged));
                batches.assign(merged.begin(), merged.end());
            }
            ended = static_cast<std::uint32_t>(batches.size());
        }
    }
}

void Progress::finish()
{
    endOfLog();
    qint64 counted = 0;
    for (Pupil& pupil : m_pupils) {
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
    m_repeatedLines = m_batchLines - counted;
    m_ended.clear();
    m_ended.shrink_to_fit();
}

std::vector<const Pupil*> Progress::pupilsInOrder() const
{
    QCollator collator { QLocale(QLocale::English) };
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    struct Entry {
        QString group, surname, firstName;
        const Pupil* pupil;
    };
    std::vector<Entry> entries;
    entries.reserve(m_pupils.size());
    for (const Pupil& pupil : m_pupils)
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
    std::vector<const Pupil*> ordered;
    ordered.reserve(entries.size());
    for (const Entry& entry : entries)
        ordered.push_back(entry.pupil);
    return ordered;
}

QByteArrayView Progress::age(const Batch& batch) const { return m_details.at(batch.details).first; }

QByteArrayView Progress::monthsSinceBirthday(const Batch& batch) const
{
    return m_details.at(batch.details).second;
}

QString PupilAnchor(const Progress& progress, const Pupil& pupil)
{
    return QStringLiteral("pupil-%1").arg(progress.numberOf(pupil));
}

} // namespace Report
