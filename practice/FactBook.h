// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every pupil's facts, as read from facts files: what focused practice looks
// up for the pupil at the computer, and the report for each of its pupils.
// Pupils are told apart by PupilKey, so "smith" typed one day and "Smith "
// the next are one pupil.

#include "lines/FactRecord.h"
#include "practice/FactHistory.h"

#include <QDataStream>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

class FactBook {
public:
    // A line of a facts file, in any order and from any file; a line that did
    // not read is left out.
    void add(const FactRecord::ReadLine& line);
    // The state of both books: the same as if this one had read the other's
    // lines too.
    void merge(const FactBook& other);

    // The pupil's facts, by PupilKey::Key; null when no line of theirs was read.
    const Fluency::PupilFacts* pupil(const QString& key) const;
    // The keys of the pupils read, in the order first read.
    QStringList keys() const;

    friend QDataStream& operator<<(QDataStream& stream, const FactBook& book);
    friend QDataStream& operator>>(QDataStream& stream, FactBook& book);

private:
    Fluency::PupilFacts& pupilOf(const QString& key);

    // Pupils in the order first read; a deque, since a pupil's facts are not
    // small and never move once made.
    std::deque<Fluency::PupilFacts> pupils_;
    QStringList keys_;
    QHash<QString, std::uint32_t> numbers_;
    // The fields as the file's bytes, to the pupil's number: the same bytes
    // come back on thousands of lines, and are decoded once.
    std::unordered_map<std::string, std::uint32_t> byBytes_;
    std::string bytes_; // reused, so that a known pupil's line allocates nothing
};
