// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pupils/ClassList.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

// The class list's pupils as one name box offers them: that box's name to
// match what is typed and to put in the box, the whole name and the group
// to read in the list, and only the pupils whose other name starts as the
// other box does, so that a first name typed narrows the surnames offered.
class PupilNames : public QAbstractListModel {
public:
    enum class Box { Surname, FirstName };
    // The pupil's place in the class list.
    static constexpr int EntryRole = Qt::UserRole;

    PupilNames(Box box, QObject* parent);

    void setPupils(const QList<ClassList::Entry>& pupils);
    // Keeps the pupils whose other name starts with otherName, in any case;
    // an empty one keeps them all.
    void keepMatching(const QString& otherName);

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    static QString folded(const QString& name);
    const QString& ownName(int pupil) const;

    Box box_;
    QList<ClassList::Entry> pupils_;
    QStringList otherNames_; // folded, by place in the class list
    QList<int> order_; // the pupils in the order of this box's name
    QList<int> shown_;
};
