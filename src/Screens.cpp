#include "Screens.h"

#include "HotkeyCategory.h"
#include "MainMenuScreen.h"
#include "MenuLayout.h"
#include "MenuScreen.h"
#include "ScreenManager.h"
#include "ScreenNames.h"
#include "editor/CategoryEditor.h"

void registerScreens(ScreenManager &screens)
{
    screens.registerScreen(ScreenNames::mainMenu(),
                           [](ScreenManager &manager) { return new MainMenuScreen(manager); });
    screens.registerScreen(ScreenNames::categoryMenu(), [](ScreenManager &manager) {
        return new MenuScreen(MenuLayouts::categoryMenu(), manager);
    });
    screens.registerScreen(ScreenNames::help(), [](ScreenManager &manager) {
        return new MenuScreen(MenuLayouts::help(), manager);
    });
    for (const HotkeyCategory *category : Categories::startupOrder()) {
        screens.registerScreen(
            QString::fromUtf8(category->screen),
            [category](ScreenManager &manager) { return new CategoryEditor(*category, manager); });
    }
}
