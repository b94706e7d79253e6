#pragma once

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "ClashMarks.h"
#include "SkinnedScreen.h"

#include <QByteArray>
#include <QList>

struct HotkeyCategory;
class EntryBox;
class EntryBoxGroup;
class ScreenManager;

// The editor screen of one category: its painted background, title image,
// one entry box per hotkey and the bottom bar of restore defaults, OK and
// Cancel. The boxes hold the category's current letters themselves once they
// are built; until then (a hidden editor loaded at start-up) the letters are
// held plainly, and the boxes take them over when the screen is prepared,
// first shown or asked for a box. Building 88 boxes at start-up would load
// the font database before the main menu could be drawn.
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
    // `held` is shared by the four editors (see ClashMarks).
    CategoryEditor(const HotkeyCategory &category, ScreenManager &screens,
                   std::shared_ptr<HeldLetters> held);
    ~CategoryEditor() override;

    // The category's editor when it is loaded, or nullptr.
    static CategoryEditor *loaded(const ScreenManager &screens, const HotkeyCategory &category);
    // Letters saved elsewhere (another race's OK, a grid choice): the loaded
    // editors of those categories, and their mirrors on the others, show
    // them. `except` is the editor that saved them, which shows them itself.
    static void showSaved(const ScreenManager &screens, const QList<ConfirmedLetters> &saved,
                          const HotkeyCategory *except = nullptr);

    const HotkeyCategory &category() const { return m_category; }
    int boxCount() const;
    // Builds the boxes when they are not built yet.
    EntryBox *box(int index);
    // The boxes, or the letters held for them until they are built.
    CategoryLetters &letters();
    // The design-time letters, as taken by the last load.
    const QList<QByteArray> &defaultsSnapshot() const { return m_defaults; }

    QList<FileResult> onLoad() override;
    QList<FileResult> onLoadWrites() override;
    void onActivated() override;
    void prepare() override;
    bool canReset() const override { return true; }
    void reset() override;
    void setVisible(bool visible) override;

    void restoreDefaults();
    void confirm();
    void cancel();

private:
    void addBoxes();
    void addBottomBar();
    void leave();
    void takeConfirmed(const QList<ConfirmedLetters> &confirmed);
    // The race's category menu, which the editor returns to.
    QString menu() const;

    const HotkeyCategory &m_category;
    ScreenManager &m_screens;
    PlainLetters m_unbuilt; // the letters while there are no boxes
    EntryBoxGroup *m_boxes;
    QList<QByteArray> m_defaults;
    // Owners' saved-choices files whose trouble this page has told since
    // its load (see confirm()).
    QStringList m_toldOwners;
    ClashMarks m_clashMarks;
};
