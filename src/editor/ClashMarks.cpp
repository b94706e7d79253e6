#include "ClashMarks.h"

#include "CategoryEditor.h"
#include "CategoryFiles.h"
#include "ClashLetters.h"
#include "CommandCards.h"
#include "EntryBox.h"
#include "EntryBoxGroup.h"
#include "HotkeyCategory.h"
#include "ScreenManager.h"

#include <QStringList>

ClashMarks::ClashMarks(const HotkeyCategory &category, EntryBoxGroup &boxes,
                       std::shared_ptr<HeldLetters> held)
    : m_category(category), m_boxes(boxes), m_held(std::move(held))
{
}

void ClashMarks::takeOthers(const ScreenManager &screens)
{
    const CustomKeysReading reading;
    for (const HotkeyCategory *other : Categories::all()) {
        if (other == &m_category)
            continue;
        CategoryEditor *editor = CategoryEditor::loaded(screens, *other);
        if (editor) {
            m_letters.set(*other, editor->letters().all());
            continue;
        }
        auto noted = m_held->constFind(other);
        // Never loaded in this run: what its load would read.
        if (noted == m_held->cend())
            noted = m_held->insert(other, storedLetters(*other));
        m_letters.set(*other, *noted);
    }
    // Where the game reads the player's own letter rather than a box's.
    const PlayerFileKeys &player = playerFileKeys();
    m_letters.setPlayerFile(player.values, player.kept);
    m_tookOthers = true;
}

void ClashMarks::noteHeld(const QList<QByteArray> &letters)
{
    noteHeld(m_category, letters);
}

void ClashMarks::noteHeld(const HotkeyCategory &category, const QList<QByteArray> &letters)
{
    m_held->insert(&category, letters);
}

void ClashMarks::forgetOthers()
{
    m_tookOthers = false;
}

void ClashMarks::update()
{
    if (!m_tookOthers)
        return;
    m_letters.setEdited(m_category, m_boxes.all());
    // Showing an editor again, with no letter changed anywhere since its
    // marks were made (in idle time, or on its last show), finds the same
    // clashes: the show need not look at every card again.
    if (m_marked && *m_marked == m_letters)
        return;
    m_marked = m_letters;
    const QList<QList<BoxClash>> byBox = clashesByBox(m_category, m_letters);
    for (int box = 0; box < m_boxes.count() && box < byBox.size(); ++box)
        m_boxes.box(box)->setClashNotes(notes(byBox.at(box)));
}

QString ClashMarks::note(const ClashGroup &group)
{
    const QString other = QString::fromUtf8(group.other);
    const QString key(QLatin1Char(group.key));
    if (group.cards.size() == 1) {
        return QStringLiteral("与 %1 的 %2 (%3) 同键")
            .arg(QString::fromUtf8(group.cards.first()), other, key);
    }
    QString where;
    if (group.everywhere && group.wholeKind && group.cards.size() > kCardsNamed)
        where = group.buildings ? QStringLiteral("所有建筑") : QStringLiteral("所有单位");
    else {
        QStringList names;
        for (const QByteArray &card : group.cards.mid(0, kCardsNamed))
            names.append(QString::fromUtf8(card));
        where = names.join(QStringLiteral("、"));
        if (group.cards.size() > kCardsNamed)
            where += QStringLiteral(" 等 %1 处").arg(group.cards.size());
    }
    return QStringLiteral("与 %1 (%2) 同键 — %3").arg(other, key, where);
}

QStringList ClashMarks::notes(const QList<BoxClash> &clashes)
{
    const QList<ClashGroup> groups = groupClashes(clashes);
    QStringList lines;
    for (const ClashGroup &group : groups) {
        // A tooltip longer than a few lines is not read: the rest are counted.
        if (lines.size() == kMostLines - 1 && groups.size() > kMostLines) {
            lines.append(QStringLiteral("……另有 %1 处同键").arg(groups.size() - lines.size()));
            break;
        }
        lines.append(note(group));
    }
    return lines;
}
