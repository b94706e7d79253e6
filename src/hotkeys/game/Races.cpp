/*
 * Builds the one list of editable races and answers lookups on it. The list is made on the first
 * call and kept for the rest of the run, so the pointers and references handed out stay valid.
 * Lookups walk it in order and compare ids as text; a category finds its race through its raceId.
 */
#include "Race.h"

#include "races/human/HumanTables.h"
#include "races/neutral/NeutralTables.h"
#include "races/nightelf/NightElfTables.h"
#include "races/orc/OrcTables.h"
#include "races/undead/UndeadTables.h"

#include <cstring>

// The four category pointers share one type and are filled by position, so a swapped pair still
// compiles.
const std::vector<Race> &Races::all()
{
    // clang-format off
    static const std::vector<Race> races{
        {"orc",      "兽族",     "兽族", "副菜单",
         &Categories::commands(),    &Categories::heroes(),
         &Categories::units(),       &Categories::buildings(),    OrcTables::cards()},
        {"human",    "人族",     "人族", "人族菜单",
         &HumanTables::commands(),   &HumanTables::heroes(),
         &HumanTables::units(),      &HumanTables::buildings(),   HumanTables::cards()},
        {"undead",   "不死族",   "不死", "不死族菜单",
         &UndeadTables::commands(),  &UndeadTables::heroes(),
         &UndeadTables::units(),     &UndeadTables::buildings(),  UndeadTables::cards()},
        {"nightelf", "暗夜精灵", "精灵", "暗夜精灵菜单",
         &NightElfTables::commands(), &NightElfTables::heroes(),
         &NightElfTables::units(),    &NightElfTables::buildings(), NightElfTables::cards()},
        {"neutral",  "中立",     "中立", "中立菜单",
         &NeutralTables::items(),     &NeutralTables::heroes(),
         &NeutralTables::units(),     &NeutralTables::buildings(),  NeutralTables::cards()},
    };
    // clang-format on
    return races;
}

const Race &Races::orc()
{
    return all().front();
}

const Race *Races::byId(const char *id)
{
    for (const Race &race : all()) {
        if (std::strcmp(race.id, id) == 0)
            return &race;
    }
    return nullptr;
}

const Race &Races::of(const HotkeyCategory &category)
{
    const Race *race = byId(category.raceId);
    // A raceId that matches no entry yields the Orc, so the two strings must agree exactly.
    return race ? *race : orc();
}
