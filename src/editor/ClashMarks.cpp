#include "ClashMarks.h"

#include "CategoryEditor.h"
#include "CategoryFiles.h"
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
    for (const HotkeyCategory *other : Categories::startupOrder()) {
        if (other == &m_category)
            continue;
        auto *editor =
            qobject_cast<CategoryEditor *>(screens.screen(QString::fromUtf8(other->screen)));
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
    m_tookOthers = true;
}

void ClashMarks::noteHeld(const QList<QByteArray> &letters)
{
    m_held->insert(&m_category, letters);
}

void ClashMarks::reset()
{
    m_tookOthers = false;
    for (int box = 0; box < m_boxes.count(); ++box)
        m_boxes.box(box)->setClashNotes({});
}

void ClashMarks::update()
{
    if (!m_tookOthers)
        return;
    m_letters.set(m_category, m_boxes.all());
    const QList<QList<BoxClash>> byBox = clashesByBox(m_category, m_letters);
    for (int box = 0; box < m_boxes.count() && box < byBox.size(); ++box) {
        QStringList notes;
        for (const BoxClash &clash : byBox.at(box))
            notes.append(note(clash));
        // Cards that look alike (the Spirit Walker's two forms) say it once.
        notes.removeDuplicates();
        m_boxes.box(box)->setClashNotes(notes);
    }
}

QString ClashMarks::note(const BoxClash &clash)
{
    return QStringLiteral("与 %1 的 %2 (%3) 同键")
        .arg(QString::fromUtf8(clash.card->name), QString::fromUtf8(nameOnScreen(*clash.other)),
             QString(QLatin1Char(clash.key)));
}
