#pragma once

#include "Clashes.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct HotkeyCategory;
class EntryBoxGroup;
class ScreenManager;

// The letters of each category as its editor last loaded or saved them.
using HeldLetters = QHash<const HotkeyCategory *, QList<QByteArray>>;

// An editor's hint that two buttons of one command card share a key: each box
// whose letter clashes gets a red mark, and its tooltip names every clash. It
// never refuses a letter, shows a message or writes a file.
//
// The letters of an unloaded editor are those its next load would show: the
// ones its last load read or its last OK saved. The editors note them in one
// store they share (`held`), so that showing an editor reads no file.
class ClashMarks
{
public:
    ClashMarks(const HotkeyCategory &category, EntryBoxGroup &boxes,
               std::shared_ptr<HeldLetters> held);

    // Takes the letters the other categories hold now: an editor still loaded
    // holds them itself, an unloaded one as noted by its last load or OK
    // (when it was never loaded, what its load would read, read once).
    // Nothing is marked before the first call.
    void takeOthers(const ScreenManager &screens);
    // Marks the boxes from their letters as they stand.
    void update();
    // Notes the category's letters as loaded or saved.
    void noteHeld(const QList<QByteArray> &letters);
    // Notes another category's letters as a confirmation here saved them.
    void noteHeld(const HotkeyCategory &category, const QList<QByteArray> &letters);
    // Forgets the others, as before the first takeOthers(): the boxes keep
    // their marks, unchanged until the next takeOthers() and update(), which
    // make them again only if a letter differs from the one they were made
    // from.
    void forgetOthers();

    // One line per other button and key: "与 苦工 的 采集 (G) 同键" on one
    // card, "与 移动 (M) 同键 — 所有单位" when every unit shows both, the
    // cards named up to three otherwise. At most five lines; past that, a
    // count.
    static QString note(const ClashGroup &group);
    static QStringList notes(const QList<BoxClash> &clashes);
    static constexpr int kMostLines = 5;
    static constexpr int kCardsNamed = 3;

private:
    const HotkeyCategory &m_category;
    EntryBoxGroup &m_boxes;
    std::shared_ptr<HeldLetters> m_held;
    LettersInEffect m_letters;
    // The letters the boxes' marks were made from.
    std::optional<LettersInEffect> m_marked;
    bool m_tookOthers = false;
};
