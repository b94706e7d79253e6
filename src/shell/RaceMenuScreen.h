#pragma once

#include "MenuScreen.h"

struct Race;

// A race's category menu. Once it is shown, the race's four editors are made
// ready in idle time, so that the player's first visit of each is as quick
// as a later one.
class RaceMenuScreen : public MenuScreen
{
    Q_OBJECT

public:
    RaceMenuScreen(const Race &race, ScreenManager &screens);

    void onActivated() override;

private:
    const Race &m_race;
};
