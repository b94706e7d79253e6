#pragma once

struct HotkeyCategory;
class ScreenManager;
class SkinnedScreen;

// Creates the editor screen of one category, not yet loaded: the manager runs
// its onLoad() (which loads the category's letters and rewrites its fragment
// file) and returns its problems. The screen is named after category.screen.
// On OK it confirms the category, unloads itself and shows the category menu;
// on Cancel, and on a close request, it unloads itself and shows the category
// menu.
SkinnedScreen *createEditorScreen(const HotkeyCategory &category, ScreenManager &screens);
