#pragma once

class ScreenManager;

// Registers the seven screens of the program with the manager.
void registerScreens(ScreenManager &screens);
