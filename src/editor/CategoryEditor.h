#pragma once

#include "ClashMarks.h"
#include "SkinnedScreen.h"

#include <QByteArray>
#include <QList>

struct HotkeyCategory;
class CategoryLetters;
class EntryBox;
class EntryBoxGroup;
class ScreenManager;

// The editor screen of one category: its painted background, title image,
// one entry box per hotkey and the bottom bar of restore defaults, OK and
// Cancel. The boxes hold the category's current letters themselves.
//
// Its load reads the category (design-time letters overlaid by the
// saved-choices file, fragment rewritten) and keeps the design-time letters
// for restore defaults. Every time it is shown, box 0 gets the focus with its
// letter selected. OK confirms the category and returns to the category menu;
// Cancel, and a close request from the window system, return without writing.
// From its first show on, a box whose letter shares a key with another button
// of a command card is marked as the user types (see ClashMarks).
class CategoryEditor : public SkinnedScreen
{
    Q_OBJECT

public:
    CategoryEditor(const HotkeyCategory &category, ScreenManager &screens);
    ~CategoryEditor() override;

    const HotkeyCategory &category() const { return m_category; }
    int boxCount() const;
    EntryBox *box(int index) const;
    CategoryLetters &letters();
    // The design-time letters, as taken by the last load.
    const QList<QByteArray> &defaultsSnapshot() const { return m_defaults; }

    QList<FileResult> onLoad() override;
    void onActivated() override;

    void restoreDefaults();
    void confirm();
    void cancel();

private:
    void addBoxes();
    void addBottomBar();
    void leave();

    const HotkeyCategory &m_category;
    ScreenManager &m_screens;
    EntryBoxGroup *m_boxes;
    QList<QByteArray> m_defaults;
    ClashMarks m_clashMarks;
};
