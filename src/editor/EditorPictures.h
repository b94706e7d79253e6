#pragma once

#include "HoverPair.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <array>

struct HotkeyCategory;

// The parts of an editor screen: at these places on every race's screens,
// and on a larger screen centred (the title) or as far from the bottom and
// right edges (the bottom bar).
namespace EditorGeometry {

constexpr QSize kClientSize(797, 546);
constexpr QRect kTitle(344, 8, 102, 38);
constexpr QRect kRestore(40, 504, 97, 34);
constexpr QRect kOk(600, 504, 80, 34);
constexpr QRect kCancel(696, 504, 80, 34);
constexpr int kTitlePicture = 1;

QSize clientSize(const HotkeyCategory &category);
QRect title(const HotkeyCategory &category);
QRect restore(const HotkeyCategory &category);
QRect ok(const HotkeyCategory &category);
QRect cancel(const HotkeyCategory &category);

} // namespace EditorGeometry

// How one category's editor screen numbers its pictures, and the order in
// which its hover settings hide the three bright buttons and show the rest.
// The Orc's commands screen was drawn first and numbers its bottom bar
// differently from every other.
struct EditorPictures
{
    const char *categoryId; // HotkeyCategory::id
    int restore;
    int restoreBright;
    int ok;
    int okBright;
    int cancel;
    int cancelBright;
    std::array<HoverSetting, 7> hoverSettings;
};

// The row for the category.
const EditorPictures &editorPictures(const HotkeyCategory &category);

// Picture files, embedded under :/art/. The title plate names the screen
// ("兽族命令", "人族命令").
QString editorBackground(const HotkeyCategory &category);
QString editorTitleImage(const HotkeyCategory &category);
