#pragma once

#include <array>
#include <cstddef>
#include <vector>

// Every race has four hotkey categories (commands, heroes, units, buildings),
// each fixed data: every box, its label, its design-time letter, where it
// stands on the editor screen and which lines of the game's CustomKeys.txt it
// feeds. The screens, the art tool and the file operations all read these
// tables, so a label can never drift from its box.

// A read-only view of a constexpr table (C++17 has no std::span).
template <typename T> struct Table
{
    const T *rows = nullptr;
    int size = 0;

    constexpr const T &operator[](int i) const { return rows[i]; }
    constexpr const T *begin() const { return rows; }
    constexpr const T *end() const { return rows + size; }

    template <std::size_t N> static constexpr Table of(const std::array<T, N> &a)
    {
        return Table{a.data(), static_cast<int>(N)};
    }
};

// Screen geometry is kept in twips, 15 to the pixel, as the layouts give it.
constexpr int kTwipsPerPixel = 15;
constexpr int pixelsFromTwips(int twips)
{
    return twips / kTwipsPerPixel;
}

// One entry box of an editor screen and the row painted beside it.
struct HotkeyEntry
{
    int box;            // index in the screen's group of boxes, 0 first
    const char *label;  // painted left of the box (UTF-8)
    const char *panel;  // heading of the painted panel that holds the row
    const char *owner;  // hero or unit the row belongs to; "" where the panel says it
    char defaultLetter; // design-time letter
    int leftTwips;      // box position, 15 twips per pixel
    int topTwips;
    int tabOrder; // place in the Tab key's order, 0 first
    // A hero skill's learn box (the learn card's Researchhotkey=) names the
    // box of the same skill's cast button here; -1 on every other box.
    int castBox = -1;

    constexpr bool learnBox() const { return castBox >= 0; }

    constexpr int left() const { return pixelsFromTwips(leftTwips); }
    constexpr int top() const { return pixelsFromTwips(topTwips); }
};

// Every entry box has the same size.
constexpr int kBoxWidth = 25;
constexpr int kBoxHeight = 18;

// One line of a fragment file: a section literal such as "[CmdMove]", or a key
// literal such as "Hotkey=" followed by the letters of one to three boxes
// joined by ",".
struct RecipeLine
{
    enum class Kind
    {
        Section,
        Key
    };

    Kind kind;
    const char *literal;
    std::array<int, 3> boxes;
    int boxCount;
};

constexpr RecipeLine section(const char *literal)
{
    return {RecipeLine::Kind::Section, literal, {-1, -1, -1}, 0};
}

constexpr RecipeLine key(const char *literal, int box)
{
    return {RecipeLine::Kind::Key, literal, {box, -1, -1}, 1};
}

constexpr RecipeLine key(const char *literal, int box, int times)
{
    return {
        RecipeLine::Kind::Key, literal, {box, times > 1 ? box : -1, times > 2 ? box : -1}, times};
}

enum class CategoryKind
{
    Commands,
    Items, // the neutral buildings' first category, where the races have their commands
    Heroes,
    Units,
    Buildings,
};

// A painted panel of an editor screen, which holds some of its rows: a
// hero's, a unit's or a building's buttons, or a group of commands. The art
// tool paints it around the rows whose boxes lie in it.
struct EditorPanel
{
    const char *heading; // UTF-8, painted at its top
    int leftTwips;
    int topTwips;
    int widthTwips;
    int heightTwips;

    constexpr int left() const { return pixelsFromTwips(leftTwips); }
    constexpr int top() const { return pixelsFromTwips(topTwips); }
    constexpr int width() const { return pixelsFromTwips(widthTwips); }
    constexpr int height() const { return pixelsFromTwips(heightTwips); }
};

// An editor screen's client area, in pixels: every race's screens are this
// size; a category whose boxes need more room may be larger, up to the
// largest size a screen of 1024 x 768 shows whole.
struct EditorSize
{
    int width;
    int height;
};
constexpr EditorSize kEditorSize{797, 546};
constexpr EditorSize kLargestEditorSize{1024, 700};

// A picture's place on an editor screen, in pixels.
struct ScreenRect
{
    int left;
    int top;
    int width;
    int height;
};

// The title plate at the top, centred as on the races' screens; the bottom
// bar keeps its distance from the bottom, and OK and Cancel theirs from the
// right edge, so that the races' screens are as they always were.
constexpr ScreenRect editorTitle(EditorSize size)
{
    return {344 + (size.width - kEditorSize.width) / 2, 8, 102, 38};
}
constexpr ScreenRect editorRestore(EditorSize size)
{
    return {40, size.height - 42, 97, 34};
}
constexpr ScreenRect editorOk(EditorSize size)
{
    return {size.width - 197, size.height - 42, 80, 34};
}
constexpr ScreenRect editorCancel(EditorSize size)
{
    return {size.width - 101, size.height - 42, 80, 34};
}

struct HotkeyCategory
{
    const char *id;     // short English name: "commands" (the Orc's), "human_heroes", ...
    const char *title;  // Chinese title painted on its title image
    const char *screen; // Chinese name of its editor screen
    int boxCount;
    const char *fragmentFile;     // its share of CustomKeys.txt, rebuilt at every load
    const char *savedChoicesFile; // the user's letters, kept between runs
    Table<HotkeyEntry> entries;   // indexed by box number
    Table<RecipeLine> lineRecipe;
    CategoryKind kind;
    const char *raceId; // Race::id
    // The panels the art tool paints from this table; empty where it paints
    // the screen by hand (the Orc's).
    Table<EditorPanel> panels = {};
    EditorSize size = kEditorSize;

    constexpr char defaultLetter(int box) const { return entries[box].defaultLetter; }
    // The learn boxes come after every other box: the first of them, or
    // boxCount where there is none.
    constexpr int firstLearnBox() const
    {
        for (int box = 0; box < entries.size; ++box) {
            if (entries[box].learnBox())
                return box;
        }
        return boxCount;
    }
    // "commands", "items", "heroes", "units" or "buildings", whatever the race.
    const char *kindId() const;
};

// One box of one category.
struct BoxRef
{
    const HotkeyCategory *category;
    int box;

    friend bool operator==(const BoxRef &a, const BoxRef &b)
    {
        return a.category == b.category && a.box == b.box;
    }
    friend bool operator!=(const BoxRef &a, const BoxRef &b) { return !(a == b); }
};

// Compile-time checks each table runs on itself: boxes numbered in order,
// every recipe line naming boxes that exist, every box feeding some line.
template <std::size_t N> constexpr bool numberedInOrder(const std::array<HotkeyEntry, N> &entries)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (entries[i].box != static_cast<int>(i))
            return false;
    }
    return true;
}

// Every learn box comes after every box that is none, so that the boxes an
// earlier version saved keep their numbers; each names a cast box of its own.
template <std::size_t N> constexpr bool learnBoxesLast(const std::array<HotkeyEntry, N> &entries)
{
    bool learning = false;
    bool named[N] = {};
    for (const HotkeyEntry &entry : entries) {
        if (!entry.learnBox()) {
            if (learning)
                return false;
            continue;
        }
        learning = true;
        const int cast = entry.castBox;
        if (cast >= static_cast<int>(N) || entries[static_cast<std::size_t>(cast)].learnBox() ||
            named[cast])
            return false;
        named[cast] = true;
    }
    return true;
}

template <std::size_t N, std::size_t M>
constexpr bool recipeCoversBoxes(const std::array<RecipeLine, M> &recipe)
{
    bool fed[N] = {};
    for (const RecipeLine &line : recipe) {
        for (int k = 0; k < line.boxCount; ++k) {
            const int box = line.boxes[static_cast<std::size_t>(k)];
            if (box < 0 || box >= static_cast<int>(N))
                return false;
            fed[box] = true;
        }
    }
    for (bool f : fed) {
        if (!f)
            return false;
    }
    return true;
}

namespace Categories {

// The Orc's four, the race the program began with.
const HotkeyCategory &commands();
const HotkeyCategory &heroes();
const HotkeyCategory &units();
const HotkeyCategory &buildings();

// Every category of every race, race by race, each race's in start-up order
// (heroes, commands, buildings, units).
const std::vector<const HotkeyCategory *> &all();

// Looks a category up by its short id ("commands", "human_units", ...);
// nullptr when there is none.
const HotkeyCategory *byId(const char *id);

} // namespace Categories
