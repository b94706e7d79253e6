/*
 * Tells an editor screen which picture numbers, image files and rectangles to use for its
 * category. Numbers come from a constant table searched by category id, with one shared row as the
 * fallback; file names are built from the same id. Rectangles are computed from the category's own
 * screen size, so a larger screen needs no table of its own.
 */
#include "EditorPictures.h"

#include "HotkeyCategory.h"

#include <cstring>

namespace {

// False hides the picture: the commands row starts with hidden(9), its bright OK.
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
        // The ids are compared as text, since equal C strings need not share an address.
        if (std::strcmp(pictures.categoryId, category.id) == 0)
            return pictures;
    }
    // Both this row and the table's are static, so callers may keep the reference.
    return kOtherRaces;
}

QString editorBackground(const HotkeyCategory &category)
{
    // The id "units" gives :/art/units_background.jpg.
    return QStringLiteral(":/art/%1_background.jpg").arg(QLatin1String(category.id));
}

QString editorTitleImage(const HotkeyCategory &category)
{
    return QStringLiteral(":/art/title_%1.gif").arg(QLatin1String(category.id));
}

namespace {

QRect rectOf(const ScreenRect &r)
{
    // QRect takes a width and height here, not a far corner: left 344 and width 102 give right()
    // 445.
    return QRect(r.left, r.top, r.width, r.height);
}

} // namespace

QSize EditorGeometry::clientSize(const HotkeyCategory &category)
{
    return QSize(category.size.width, category.size.height);
}

QRect EditorGeometry::title(const HotkeyCategory &category)
{
    return rectOf(editorTitle(category.size));
}

QRect EditorGeometry::restore(const HotkeyCategory &category)
{
    // The plain and bright pictures both take this rectangle, so hovering does not shift the
    // button.
    return rectOf(editorRestore(category.size));
}

QRect EditorGeometry::ok(const HotkeyCategory &category)
{
    return rectOf(editorOk(category.size));
}

QRect EditorGeometry::cancel(const HotkeyCategory &category)
{
    return rectOf(editorCancel(category.size));
}

// The races' screens stay where they always were.
static_assert(editorTitle(kEditorSize).left == EditorGeometry::kTitle.left() &&
              editorRestore(kEditorSize).top == EditorGeometry::kRestore.top() &&
              editorOk(kEditorSize).left == EditorGeometry::kOk.left() &&
              editorCancel(kEditorSize).left == EditorGeometry::kCancel.left());
