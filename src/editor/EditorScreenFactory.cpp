/*
 * Builds a category's editor and returns it as its SkinnedScreen base.
 */
#include "EditorScreenFactory.h"

#include "CategoryEditor.h"

SkinnedScreen *createEditorScreen(const HotkeyCategory &category, ScreenManager &screens)
{
    return new CategoryEditor(category, screens);
}
