#include "EditorPictures.h"

#include "HotkeyCategory.h"

#include <cstring>

namespace {

constexpr HoverSetting hidden(int picture)
{
    return {picture, false};
}

constexpr HoverSetting shown(int picture)
{
    return {picture, true};
}

// The Orc's screens, by category id.
// clang-format off
constexpr std::array<EditorPictures, 4> kEditorPictures{{
    //  id           restore  OK     Cancel   hover settings, in order
    {"commands",     2, 3,    8, 9,  10, 11,  {hidden(9), hidden(11), hidden(3), shown(2), shown(1), shown(8), shown(10)}},
    {"heroes",       6, 7,    2, 3,   4,  5,  {hidden(3), hidden(5), hidden(7), shown(1), shown(2), shown(4), shown(6)}},
    {"units",        6, 7,    2, 3,   4,  5,  {hidden(3), hidden(5), hidden(7), shown(1), shown(2), shown(4), shown(6)}},
    {"buildings",    6, 7,    2, 3,   4,  5,  {hidden(3), hidden(5), hidden(7), shown(6), shown(1), shown(2), shown(4)}},
}};
// clang-format on

} // namespace

// The other races' editors number their pictures as the Orc's heroes screen.
constexpr EditorPictures kOtherRaces{
    "", 6, 7, 2,
    3,  4, 5, {hidden(3), hidden(5), hidden(7), shown(1), shown(2), shown(4), shown(6)}};

const EditorPictures &editorPictures(const HotkeyCategory &category)
{
    for (const EditorPictures &pictures : kEditorPictures) {
        if (std::strcmp(pictures.categoryId, category.id) == 0)
            return pictures;
    }
    return kOtherRaces;
}

QString editorBackground(const HotkeyCategory &category)
{
    return QStringLiteral(":/art/%1_background.jpg").arg(QLatin1String(category.id));
}

QString editorTitleImage(const HotkeyCategory &category)
{
    return QStringLiteral(":/art/category_%1_bright.gif").arg(QLatin1String(category.kindId()));
}
