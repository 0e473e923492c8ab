// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/PageFigures.h"

#include "pupils/PupilKey.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace Report {

// Builds two lookups from the pupils who practised. The first holds each full key of surname,
// first name and group. The second maps each name without a group to the list of groups that name
// practised in, with a blank group shown as a dash.
ClassListMatch MatchClassList(const Progress& progress, const QList<ClassList::Entry>& classList)
{
    QSet<QString> practised;
    // By name alone (the key of an empty group), the groups practised in.
    QHash<QString, QStringList> groupsOfName;
    for (const Pupil* pupil : progress.pupilsInOrder()) {
        practised.insert(PupilKey::KeyOfFields(pupil->surname, pupil->firstName, pupil->group));
        const QString group = Text(pupil->group);
        groupsOfName[PupilKey::KeyOfFields(pupil->surname, pupil->firstName, {})]
            << (group.trimmed().isEmpty() ? QStringLiteral("\u2014") : group);
    }
    ClassListMatch match;
    // An entry with a group is never practised if its full key is missing. An entry without a
    // group is checked by name alone: no groups means never practised, and more than one group
    // means it is listed as several groups. Exactly one group counts as a match and records
    // nothing. For example, "Smith, Ann" with no group, while Smith Ann practised in 4A and 4B,
    // gives the groups ["4A", "4B"].
    for (const ClassList::Entry& entry : classList) {
        if (!entry.group.isEmpty()) {
            if (!practised.contains(PupilKey::Key(entry.surname, entry.firstName, entry.group)))
                match.neverPractised.push_back(entry);
            continue;
        }
        const QStringList groups
            = groupsOfName.value(PupilKey::Key(entry.surname, entry.firstName, {}));
        if (groups.isEmpty())
            match.neverPractised.push_back(entry);
        else if (groups.size() > 1)
            match.inSeveralGroups.push_back(InSeveralGroups { entry, groups });
    }
    return match;
}

// The name is split into fields as a class-list line is: field 0 is the surname, 1 the first name,
// 2 the group. Missing fields come out as empty strings.
std::vector<const Pupil*> PupilsNamed(const Progress& progress, const QString& name)
{
    const QStringList fields = ClassList::FieldsOfLine(name);
    const QString group = fields.value(2);
    const QString key = PupilKey::Key(fields.value(0), fields.value(1), group);
    std::vector<const Pupil*> named;
    // Without a group in the name, each pupil's group is left out of their key, so the name
    // matches in every group. With a group, the pupil's own group must match too.
    for (const Pupil* pupil : progress.pupilsInOrder()) {
        if (PupilKey::KeyOfFields(pupil->surname, pupil->firstName,
                group.isEmpty() ? QByteArrayView() : QByteArrayView(pupil->group))
            == key)
            named.push_back(pupil);
    }
    return named;
}

namespace {

    // Figures are worked out per pupil, in the order given. The output vector is reserved up
    // front.
    std::vector<PupilFigures> FiguresOfPupils(
        const std::vector<const Pupil*>& pupils, const PupilInput& input)
    {
        std::vector<PupilFigures> figures;
        figures.reserve(pupils.size());
        for (const Pupil* pupil : pupils)
            figures.push_back(PupilFiguresOf(*pupil, input));
        return figures;
    }

    // The pupils in the page's order, a group after another.
    std::vector<GroupFigures> FiguresOfGroups(const std::vector<PupilFigures>& pupils, bool focused)
    {
        // Each run of consecutive pupils with identical group bytes becomes one group. This relies
        // on the page's order keeping each group's pupils together. The groups hold pointers to
        // elements of pupils, so that vector must stay alive and must not be resized afterwards.
        std::vector<GroupFigures> groups;
        for (auto begin = pupils.begin(); begin != pupils.end();) {
            const auto end = std::find_if(begin, pupils.end(), [&](const PupilFigures& pupil) {
                return pupil.pupil->group != begin->pupil->group;
            });
            std::vector<const PupilFigures*> group;
            for (auto pupil = begin; pupil != end; ++pupil)
                group.push_back(&*pupil);
            groups.push_back(GroupFiguresOf(std::move(group), focused));
            begin = end;
        }
        return groups;
    }

} // namespace

// Adds up every batch of every operation. firstDay starts at -1, so the first non-empty list sets
// it. For each list, front() is taken as its earliest batch and back() as its latest.
PageFigures PageFiguresOf(const Progress& progress, const QStringList& logs,
    const std::vector<PassedOver>& passedOver, const FactsInput& facts, const ToCheck& check)
{
    PageFigures page;
    page.logs = logs;
    for (const Pupil& pupil : progress.pupils()) {
        for (const std::vector<Batch>& batches : pupil.batches) {
            page.batches += static_cast<qint64>(batches.size());
            if (batches.empty())
                continue;
            page.firstDay = page.firstDay < 0
                ? batches.front().day
                : std::min<qint64>(page.firstDay, batches.front().day);
            page.lastDay = std::max<qint64>(page.lastDay, batches.back().day);
        }
    }
    page.repeatedLines = progress.repeatedLines();
    // There are facts on the page only when there are both figures and at least one facts file.
    // The facts days are copied whenever figures exist.
    page.withFacts = facts.figures && !facts.files.isEmpty();
    page.factsFiles = facts.files;
    if (facts.figures) {
        page.factLines = facts.figures->lines();
        page.factsFirstDay = facts.figures->firstDay();
        page.factsLastDay = facts.figures->lastDay();
    }
    page.thresholdMilliseconds = facts.thresholdMilliseconds;
    page.focused = facts.focused;
    const PupilInput input = PupilInputOf(progress, facts);
    page.quiet = input.quiet;
    page.firstFactsWeek = input.firstFactsWeek;
    page.check = check;
    page.passedOver = passedOver;
    for (const PassedOver& entry : passedOver)
        page.passedOverLines
            += entry.unlisted > 0 ? entry.unlisted : entry.lastLine - entry.firstLine + 1;
    // The pupils must be filled in before the groups, because FiguresOfGroups keeps pointers into
    // page.pupils.
    page.pupils = FiguresOfPupils(progress.pupilsInOrder(), input);
    page.groups = FiguresOfGroups(page.pupils, facts.focused);
    return page;
}

// Each sheet's home list per operation asks FactsToTeachNext for at most FactsToPractise facts,
// drawn from this one pupil alone.
SheetsFigures SheetsFiguresOf(
    const Progress& progress, const std::vector<const Pupil*>& pupils, const FactsInput& facts)
{
    SheetsFigures sheets;
    sheets.focused = facts.focused;
    const PupilInput input = PupilInputOf(progress, facts);
    for (const Pupil* pupil : pupils) {
        SheetFigures sheet { PupilFiguresOf(*pupil, input), {} };
        for (int operation = 0; operation < OperationCount; ++operation)
            sheet.home[operation] = FactsToTeachNext(
                { &sheet.pupil }, static_cast<Operation>(operation), FactsToPractise);
        sheets.sheets.push_back(std::move(sheet));
    }
    return sheets;
}

// Uses the same per-pupil step as the page, over the pupils in the page's order, without any
// grouping.
std::vector<PupilFigures> GridsFiguresOf(const Progress& progress, const FactsInput& facts)
{
    return FiguresOfPupils(progress.pupilsInOrder(), PupilInputOf(progress, facts));
}

} // namespace Report
