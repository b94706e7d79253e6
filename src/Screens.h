#pragma once

class ScreenManager;

// Registers the seven screens of the program with the manager: the main
// menu, the category menu and help from the shell, and one category editor
// per category. This is the one place that knows both the shell and the
// editors; neither knows the other.
void registerScreens(ScreenManager &screens);

// The program's start: registers the screens and shows the main menu, whose
// load is the start-up.
void startScreens(ScreenManager &screens);
