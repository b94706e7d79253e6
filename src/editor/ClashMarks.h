#pragma once

#include "Clashes.h"

#include <QString>

struct HotkeyCategory;
class EntryBoxGroup;
class ScreenManager;

// An editor's hint that two buttons of one command card share a key: each box
// whose letter clashes gets a red mark, and its tooltip names every clash. It
// never refuses a letter, shows a message or writes a file.
class ClashMarks
{
public:
    ClashMarks(const HotkeyCategory &category, EntryBoxGroup &boxes);

    // Takes the letters the other categories hold now: an editor still loaded
    // holds them in its boxes, an unloaded one in its saved-choices file (or
    // its design-time letters). Nothing is marked before the first call.
    void takeOthers(const ScreenManager &screens);
    // Marks the boxes from their letters as they stand.
    void update();

    // "与 苦工 的 采集 (G) 同键"
    static QString note(const BoxClash &clash);

private:
    const HotkeyCategory &m_category;
    EntryBoxGroup &m_boxes;
    LettersInEffect m_letters;
    bool m_tookOthers = false;
};
