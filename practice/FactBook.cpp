// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/FactBook.h"

#include "pupils/PupilKey.h"

// A faulty line is dropped. Each of the three fields is followed by '^' to make the lookup bytes:
// surname Smith, first name Ann and group 4B give Smith^Ann^4B^.
void FactBook::add(const FactRecord::ReadLine& line)
{
    if (line.fault != FactRecord::LineFault::None)
        return;
    bytes_.clear();
    for (const QByteArrayView field : { line.surname, line.firstName, line.group }) {
        bytes_.append(field.data(), static_cast<std::size_t>(field.size()));
        // No field of a line that read holds the separator.
        bytes_.push_back('^');
    }
    auto found = byBytes_.find(bytes_);
    // On a miss the fields are decoded to a PupilKey, so different bytes that give one key, such
    // as smith and Smith , map to the same pupil number.
    if (found == byBytes_.end()) {
        const QString key = PupilKey::KeyOfFields(line.surname, line.firstName, line.group);
        pupilOf(key);
        found = byBytes_.emplace(bytes_, numbers_.value(key)).first;
    }
    pupils_[found->second].add(line);
}

Fluency::PupilFacts& FactBook::pupilOf(const QString& key)
{
    const auto found = numbers_.constFind(key);
    if (found != numbers_.cend())
        return pupils_[*found];
    // A new key gets the size of pupils_ before it grows as its number, so keys_[i] and pupils_[i]
    // always name the same pupil; a deque keeps earlier references valid.
    numbers_.insert(key, static_cast<std::uint32_t>(pupils_.size()));
    keys_.append(key);
    return pupils_.emplace_back();
}

void FactBook::merge(const FactBook& other)
{
    for (qsizetype i = 0; i < other.keys_.size(); ++i)
        pupilOf(other.keys_[i]).merge(other.pupils_[static_cast<std::size_t>(i)]);
}

const Fluency::PupilFacts* FactBook::pupil(const QString& key) const
{
    const auto found = numbers_.constFind(key);
    return found == numbers_.cend() ? nullptr : &pupils_[*found];
}

QStringList FactBook::keys() const { return keys_; }

// The count comes first, then each key and its facts in first-read order. byBytes_ is not written;
// add() fills it again.
QDataStream& operator<<(QDataStream& stream, const FactBook& book)
{
    stream << quint32(book.keys_.size());
    for (qsizetype i = 0; i < book.keys_.size(); ++i)
        stream << book.keys_[i] << book.pupils_[static_cast<std::size_t>(i)];
    return stream;
}

QDataStream& operator>>(QDataStream& stream, FactBook& book)
{
    // Reading stops at the first stream error, and a pair that failed is left out. A key that
    // comes twice merges into one pupil.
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
