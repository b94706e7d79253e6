#pragma once

class ScreenManager;

// Registers the program's screens with the manager: the main menu and help
// from the shell, and for every race its category menu and one category
// editor per category. This is the one place that knows both the shell and the
// editors; neither knows the other.
void registerScreens(ScreenManager &screens);

// The program's start: registers the screens and shows the main menu, whose
// load is the start-up.
void startScreens(ScreenManager &screens);
