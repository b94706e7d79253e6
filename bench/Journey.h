// The screens of the program and the journey through them that the screen
// change benchmarks take: which button of which screen leads where. The
// probe clicks its way along it; the floor program shows the same screens,
// one picture each, in the same order.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

struct Screen
{
    const char *name;
    int width;
    int height;
};

// Client areas as the program draws them.
// clang-format off
inline const Screen kScreens[] = {
    {"主菜单", 517, 383},       {"帮助", 399, 445},
    {"副菜单", 601, 402},       {"兽族命令", 797, 546},     {"兽族英雄", 797, 546},
    {"兽族单位", 797, 546},     {"兽族建筑", 797, 546},
    {"人族菜单", 601, 402},     {"人族命令", 797, 546},     {"人族英雄", 797, 546},
    {"人族单位", 797, 546},     {"人族建筑", 797, 546},
    {"不死族菜单", 601, 402},   {"不死族命令", 797, 546},   {"不死族英雄", 797, 546},
    {"不死族单位", 797, 546},   {"不死族建筑", 797, 546},
    {"暗夜精灵菜单", 601, 402}, {"暗夜精灵命令", 797, 546}, {"暗夜精灵英雄", 797, 546},
    {"暗夜精灵单位", 797, 546}, {"暗夜精灵建筑", 797, 546},
    {"中立菜单", 601, 402},     {"中立物品", 797, 546},     {"中立英雄", 1024, 700},
    {"中立单位", 1024, 700},    {"中立建筑", 1024, 700},
};
// clang-format on

inline const Screen &screenNamed(const std::string &name)
{
    for (const Screen &s : kScreens) {
        if (name == s.name)
            return s;
    }
    std::fprintf(stderr, "unknown screen %s\n", name.c_str());
    std::exit(2);
}

// One click: on a button of `from` (the centre of its normal picture), which
// leads to `to`.
struct Step
{
    const char *from;
    const char *button;
    int x;
    int y;
    const char *to;
};

// Every change between screens, each at least twice, so that first visits
// (screens loaded at start-up, or shown for the first time) and later ones
// (screens hidden and shown again, or unloaded and loaded afresh) are both
// measured; OK and Cancel alternate so each editor is left both ways. The
// Orc's screens first, four rounds of its editors; then every other race's
// menu and editors, two rounds each.
inline std::vector<Step> journey()
{
    struct Race
    {
        const char *button;
        int x;
        int y;
        const char *menu;
        const char *editors[4]; // commands (the neutral buildings' items), heroes, buildings, units
        int rounds;
    };
    // clang-format off
    const Race races[] = {
        {"兽族", 67,  331, "副菜单",       {"兽族命令", "兽族英雄", "兽族建筑", "兽族单位"}, 4},
        {"人族", 323, 331, "人族菜单",     {"人族命令", "人族英雄", "人族建筑", "人族单位"}, 2},
        {"不死", 195, 331, "不死族菜单",   {"不死族命令", "不死族英雄", "不死族建筑", "不死族单位"}, 2},
        {"精灵", 451, 331, "暗夜精灵菜单", {"暗夜精灵命令", "暗夜精灵英雄", "暗夜精灵建筑", "暗夜精灵单位"}, 2},
        {"中立", 323, 258, "中立菜单",     {"中立物品", "中立英雄", "中立建筑", "中立单位"}, 2},
    };
    // clang-format on
    const char *buttons[] = {"命令", "英雄", "建筑", "单位"};
    const int ys[] = {59, 139, 227, 307};
    const Step toHelp{"主菜单", "?", 471, 24, "帮助"};
    const Step helpClose{"帮助", "X", 383, 16, "主菜单"};
    // PROBE_ORC_ONLY=1: the Orc's journey alone, which a build from before
    // the other races could take, to compare the two.
    const bool orcOnly = std::getenv("PROBE_ORC_ONLY") != nullptr;
    std::vector<Step> steps;
    for (const Race &race : races) {
        if (orcOnly && &race != races)
            break;
        const Step toMenu{"主菜单", race.button, race.x, race.y, race.menu};
        const Step back{race.menu, "后退", 520, 353, "主菜单"};
        steps.push_back(toMenu);
        steps.push_back(back);
        if (&race == races) {
            for (const Step &step : {toHelp, helpClose, toHelp, helpClose})
                steps.push_back(step);
        }
        steps.push_back(toMenu);
        for (int round = 0; round < race.rounds; ++round) {
            for (int e = 0; e < 4; ++e) {
                const char *editor = race.editors[e];
                steps.push_back({race.menu, buttons[e], 139, ys[e], editor});
                const bool ok = (e + round) % 2 == 1;
                // OK and Cancel keep their distance from a larger editor's
                // bottom right corner.
                const Screen &shown = screenNamed(editor);
                steps.push_back({editor, ok ? "确定" : "取消", shown.width - (ok ? 157 : 61),
                                 shown.height - 25, race.menu});
            }
        }
        steps.push_back(back);
    }
    return steps;
}

} // namespace bench
