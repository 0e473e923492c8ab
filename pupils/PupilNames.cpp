// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupils/PupilNames.h"

#include <algorithm>
#include <numeric>

// Offers the class list's pupils to one name box, sorted by that box's name and then by the other
// name, and narrowed to those whose other name starts as typed. setPupils must come first, because
// it fills the folded other names and the sorted order that keepMatching filters. data maps each
// shown row back to the pupil's place in the class list.
PupilNames::PupilNames(Box box, QObject* parent)
    : QAbstractListModel(parent)
    , box_(box)
{
}

void PupilNames::setPupils(const QList<ClassList::Entry>& pupils)
{
    beginResetModel();
    pupils_ = pupils;
    otherNames_.clear();
    for (const ClassList::Entry& pupil : pupils_)
        otherNames_ << folded(box_ == Box::Surname ? pupil.firstName : pupil.surname);
    QStringList sortKeys;
    for (int pupil = 0; pupil < pupils_.size(); ++pupil)
        sortKeys << folded(ownName(pupil)) + QLatin1Char('\n') + otherNames_[pupil];
    order_.resize(pupils_.size());
    std::iota(order_.begin(), order_.end(), 0);
    std::stable_sort(order_.begin(), order_.end(),
        [&sortKeys](int left, int right) { return sortKeys[left] < sortKeys[right]; });
    shown_ = order_;
    endResetModel();
}

void PupilNames::keepMatching(const QString& otherName)
{
    const QString start = folded(otherName);
    QList<int> shown;
    for (int pupil : order_)
        if (otherNames_[pupil].startsWith(start))
            shown << pupil;
    // An unchanged list skips the reset, so views keep their selection and scroll position when a
    // typed letter narrows nothing.
    if (shown == shown_)
        return;
    beginResetModel();
    shown_ = shown;
    endResetModel();
}

int PupilNames::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant PupilNames::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= shown_.size())
        return {};
    const int pupil = shown_[index.row()];
    const ClassList::Entry& entry = pupils_[pupil];
    switch (role) {
    case Qt::EditRole:
        return ownName(pupil);
    case Qt::DisplayRole: {
        QString shown = box_ == Box::Surname
            ? entry.surname + QStringLiteral(", ") + entry.firstName
            : entry.firstName + QLatin1Char(' ') + entry.surname;
        if (!entry.group.isEmpty())
            shown += QStringLiteral(" (") + entry.group + QLatin1Char(')');
        return shown;
    }
    case EntryRole:
        // The class list index rather than the row, since rows shift as the list narrows.
        return pupil;
    default:
        return {};
    }
}

QString PupilNames::folded(const QString& name) { return name.simplified().toCaseFolded(); }

const QString& PupilNames::ownName(int pupil) const
{
    return box_ == Box::Surname ? pupils_[pupil].surname : pupils_[pupil].firstName;
}
