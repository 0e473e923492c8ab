// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FactBook.h"

#include "records/PupilKey.h"

// Lines with any fault are skipped. The three name fields joined as raw bytes look up the pupil's
// number, so PupilKey::KeyOfFields runs only the first time a spelling is met.
void FactBook::add(const FactRecord::ReadLine& line)
{
    if (line.fault != FactRecord::LineFault::None)
        return;
    // m_bytes is a member that each call reuses, so it is cleared to hold only this line's fields.
    m_bytes.clear();
    for (const QByteArrayView field : { line.surname, line.firstName, line.group }) {
        m_bytes.append(field.data(), static_cast<std::size_t>(field.size()));
        // No field of a line that read holds the separator.
        m_bytes.push_back('^');
    }
    auto found = m_byBytes.find(m_bytes);
    if (found == m_byBytes.end()) {
        const QString key = PupilKey::KeyOfFields(line.surname, line.firstName, line.group);
        // pupilOf registers the key when it is new, so m_numbers.value(key) finds its number. Two
        // byte spellings that give one key share one pupil.
        pupilOf(key);
        found = m_byBytes.emplace(m_bytes, m_numbers.value(key)).first;
    }
    m_pupils[found->second].add(line);
}

// A pupil's number is its index in m_pupils. m_keys grows alongside, so m_keys[i] always names
// m_pupils[i].
Fluency::PupilFacts& FactBook::pupilOf(const QString& key)
{
    const auto found = m_numbers.constFind(key);
    if (found != m_numbers.cend())
        return m_pupils[*found];
    m_numbers.insert(key, static_cast<std::uint32_t>(m_pupils.size()));
    m_keys.append(key);
    return m_pupils.emplace_back();
}

// Keys this book lacks are appended in the other book's order. Known keys merge into the pupil
// already held.
void FactBook::merge(const FactBook& other)
{
    for (qsizetype i = 0; i < other.m_keys.size(); ++i)
        pupilOf(other.m_keys[i]).merge(other.m_pupils[static_cast<std::size_t>(i)]);
}

const Fluency::PupilFacts* FactBook::pupil(const QString& key) const
{
    const auto found = m_numbers.constFind(key);
    return found == m_numbers.cend() ? nullptr : &m_pupils[*found];
}

QStringList FactBook::keys() const { return m_keys; }

// The format is a count, then key and facts pairs in index order.
QDataStream& operator<<(QDataStream& stream, const FactBook& book)
{
    stream << quint32(book.m_keys.size());
    for (qsizetype i = 0; i < book.m_keys.size(); ++i)
        stream << book.m_keys[i] << book.m_pupils[static_cast<std::size_t>(i)];
    return stream;
}

// Reading starts from an empty book and stops at the first stream error. A key repeated in the
// stream merges into one pupil.
QDataStream& operator>>(QDataStream& stream, FactBook& book)
{
    book = FactBook();
    quint32 count = 0;
    stream >> count;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString key;
        Fluency::PupilFacts facts;
        stream >> key >> facts;
        if (stream.status() == QDataStream::Ok)
            book.pupilOf(key).merge(facts);
    }
    return stream;
}
