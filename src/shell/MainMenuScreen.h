#pragma once

#include "MenuScreen.h"

// The screen the program starts with: its load is the program's start-up and
// its close button the program's exit.
class MainMenuScreen : public MenuScreen
{
    Q_OBJECT

public:
    explicit MainMenuScreen(ScreenManager &screens);

    QList<FileResult> onLoad() override;
    // The first show asks for the program icon, a moment later.
    void onActivated() override;

private:
    bool m_iconAsked = false;
};
