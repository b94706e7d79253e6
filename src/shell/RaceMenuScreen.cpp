/*
 * Lays out one race's menu and queues its editors on each activation.
 */
#include "RaceMenuScreen.h"

#include "MenuLayout.h"
#include "Race.h"
#include "ScreenManager.h"

RaceMenuScreen::RaceMenuScreen(const Race &race, ScreenManager &screens)
    : MenuScreen(MenuLayouts::raceMenu(race), screens), m_race(race)
{
}

void RaceMenuScreen::onActivated()
{
    QStringList editors;
    for (const HotkeyCategory *category : m_race.menuOrder())
        editors.append(QString::fromUtf8(category->screen));
    // These go ahead of names still queued; prepared screens are skipped.
    screens().prepare(editors);
}
