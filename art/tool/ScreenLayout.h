#pragma once

#include "HotkeyCategory.h"

#include <QRect>
#include <QRectF>

// Where the screens put their pictures, in pixels of the client area. The
// backgrounds keep these places clear of painted text, and the previews
// compose the pictures here.
namespace ScreenLayout {

// Main menu: four race plates along the bottom, the neutral buildings' in
// the title's band above them, help and close top right.
constexpr QRect kRaceButtons[4] = {
    {16, 312, 102, 38}, {144, 312, 102, 38}, {272, 312, 102, 38}, {400, 312, 102, 38}};
constexpr QRect kNeutralButton{272, 239, 102, 38};
constexpr QRect kGridButton{400, 239, 102, 38};
constexpr QRect kMainHelp{464, 16, 15, 17};
constexpr QRect kMainClose{488, 16, 15, 17};

// Category menu: commands, heroes, buildings, units from the top, and back.
constexpr QRect kCategoryButtons[4] = {
    {88, 40, 102, 38}, {88, 120, 102, 38}, {88, 208, 102, 38}, {88, 288, 102, 38}};
constexpr QRect kBack{480, 336, 80, 34};

// Help page.
constexpr QRect kHelpClose{376, 8, 15, 17};

// 网格: five choices and 取消, one under the other.
constexpr QRect kGridChoices[6] = {{24, 84, 200, 32},  {24, 120, 200, 32}, {24, 156, 200, 32},
                                   {24, 192, 200, 32}, {24, 228, 200, 32}, {24, 270, 200, 32}};

// Every race's editor screen; a larger one puts them as editorTitle() and
// the others say.
constexpr QRect kTitle{344, 8, 102, 38};
constexpr QRect kRestore{40, 504, 97, 34};
constexpr QRect kOk{600, 504, 80, 34};
constexpr QRect kCancel{696, 504, 80, 34};

// The part of each background the window shows.
constexpr QRect kMainVisible{0, 0, 517, 383};
constexpr QRect kCategoryVisible{0, 0, 601, 402};
constexpr QRect kHelpVisible{0, 0, 399, 444};
constexpr QRect kGridVisible{0, 0, 360, 316};
constexpr QRect kEditorVisible{0, 0, 797, 546};

inline QRectF rectOf(const ScreenRect &r)
{
    return QRectF(r.left, r.top, r.width, r.height);
}

} // namespace ScreenLayout
