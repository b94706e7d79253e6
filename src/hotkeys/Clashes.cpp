/*
 * Works out which buttons of a command card end up on the same key for a given set of letters.
 * boxesOf ties a button to its edit boxes by matching its section and key against the recipe
 * lines, keysOf turns the letters in those boxes into keys, and findClashes compares the buttons
 * of each card in pairs, leaving out the pairs shownApart accepts. clashesByBox turns that result
 * around, from pairs of buttons to the boxes that feed them. The letters come from the
 * LettersInEffect the caller passes in, so it must be filled before the search; the tie between
 * buttons and boxes is worked out once and kept.
 */
#include "Clashes.h"

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "CommandCards.h"
#include "HotkeyCategory.h"

#include <cstring>
#include <utility>

namespace {

// Walks every recipe with the latest section line in mind. The boxes come out in startup order of
// the categories, then in recipe order; nameOnScreen takes the first one, so this order decides
// which label a button gets.
QList<BoxRef> findBoxes(const CardButton &button)
{
    QList<BoxRef> boxes;
    for (const HotkeyCategory *category : Categories::startupOrder()) {
        // Starts empty for each category, so a key line ahead of the first section line matches
        // nothing instead of falling under the previous category's last section.
        const char *section = nullptr;
        for (const RecipeLine &line : category->lineRecipe) {
            if (line.kind == RecipeLine::Kind::Section) {
                section = line.literal;
                continue;
            }
            // Both texts must match in full. Under "[Ahar]" the line "Unhotkey=" feeds only the
            // Return button, and "Hotkey=" only the Gather button.
            if (!section || std::strcmp(section, button.section) != 0 ||
                std::strcmp(line.literal, button.key) != 0)
                continue;
            for (int k = 0; k < line.boxCount; ++k) {
                const BoxRef ref{category, line.boxes[static_cast<std::size_t>(k)]};
                // Several lines or slots may name the same box. Listed twice, it would get the
                // same clash twice in clashesByBox.
                if (!boxes.contains(ref))
                    boxes.append(ref);
            }
        }
    }
    return boxes;
}

// The key a letter presses: letters in either case are one key.
char keyOf(const QByteArray &letter)
{
    // 0 stands for no key, and keysOf drops it.
    if (letter.isEmpty())
        return 0;
    const char c = letter.at(0);
    // Only a to z are shifted, whatever the locale: 'q' is 16 past 'a', which gives 'Q'. Digits
    // and other characters stay as they are.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The keys a button can show: one per box that feeds it (an upgrade's levels
// may differ), or the game's own letter when no box does.
QByteArray keysOf(const CardButton &button, const LettersInEffect &letters)
{
    const QList<BoxRef> boxes = boxesOf(button);
    // No box at all is not the same as empty boxes: here the game's letter still counts, while a
    // button whose boxes are all empty gets no key and cannot clash. The default skips keyOf
    // because the card tables already write it in upper case.
    if (boxes.isEmpty())
        return QByteArray(1, button.defaultLetter);
    QByteArray keys;
    for (const BoxRef &ref : boxes) {
        const char key = keyOf(letters.letter(*ref.category, ref.box));
        // Levels set to "Q", "q" and "W" give the keys "QW".
        if (key != 0 && !keys.contains(key))
            keys += key;
    }
    return keys;
}

// Whether `with` ("[otbk]" or "[Ahar] Unhotkey=") names the button: a bare
// section names every key of it.
bool names(const char *with, const CardButton &button)
{
    if (!with)
        return false;
    const std::size_t length = std::strlen(button.section);
    // The section includes its closing bracket, so a longer name that merely starts the same way
    // cannot match.
    if (std::strncmp(with, button.section, length) != 0)
        return false;
    const char *rest = with + length;
    // For the section "[Ahar]", "[Ahar] Unhotkey=" leaves " Unhotkey="; past the space it equals
    // the key of Return but not that of Gather.
    return *rest == '\0' || (*rest == ' ' && std::strcmp(rest + 1, button.key) == 0);
}

} // namespace

LettersInEffect::LettersInEffect()
{
    // Gives each category an entry up front, so a caller need only set those whose letters differ
    // from the design.
    for (const HotkeyCategory *category : Categories::startupOrder())
        m_letters.insert(category, PlainLetters(*category).all());
}

// Replaces the category's whole list. The entry is filed under the category's address, so it must
// be the same object the recipes' BoxRefs point to, not a copy.
void LettersInEffect::set(const HotkeyCategory &category, const QList<QByteArray> &letters)
{
    m_letters.insert(&category, letters);
}

void LettersInEffect::setFromStoredLetters(const HotkeyCategory &category)
{
    set(category, storedLetters(category));
}

QByteArray LettersInEffect::letter(const HotkeyCategory &category, int box) const
{
    // Both lookups fall back to an empty value, so an unknown category or a list shorter than the
    // box number gives an empty letter.
    return m_letters.value(&category).value(box);
}

QList<BoxRef> boxesOf(const CardButton &button)
{
    // The cards and recipes are fixed, so each button is looked up once.
    static const QHash<const CardButton *, QList<BoxRef>> boxes = [] {
        QHash<const CardButton *, QList<BoxRef>> found;
        for (const CommandCard &card : CommandCards::all()) {
            // Taken by reference because the address of the button in the table is the key; the
            // address of a loop copy would match no later lookup.
            for (const CardButton &b : card.buttons)
                found.insert(&b, findBoxes(b));
        }
        return found;
    }();
    const auto it = boxes.constFind(&button);
    // Buttons are found by address, not by content, so one that is not part of the card tables is
    // searched for afresh.
    return it != boxes.cend() ? *it : findBoxes(button);
}

const char *nameOnScreen(const CardButton &button)
{
    const QList<BoxRef> boxes = boxesOf(button);
    if (boxes.isEmpty())
        return button.name;
    const BoxRef &first = boxes.first();
    return first.category->entries[first.box].label;
}

bool shownApart(const CardButton &a, const CardButton &b)
{
    // Asked both ways, so it is enough for one of the two to name the other: "[Robk]" names
    // "[otbk]", while "[otbk]" names only "[ohun]".
    return names(a.neverWith, b) || names(b.neverWith, a);
}

QList<Clash> findClashes(const LettersInEffect &letters)
{
    QList<Clash> clashes;
    for (const CommandCard &card : CommandCards::all()) {
        QList<QByteArray> keys;
        // Worked out once per button before the pairs are compared; keys[i] belongs to
        // card.buttons[i].
        for (const CardButton &button : card.buttons)
            keys.append(keysOf(button, letters));
        for (int i = 0; i < card.buttons.size; ++i) {
            // Starting after i meets each pair once and keeps the earlier button as Clash::first.
            for (int j = i + 1; j < card.buttons.size; ++j) {
                if (shownApart(card.buttons[i], card.buttons[j]))
                    continue;
                for (const char key : std::as_const(keys[i])) {
                    if (keys[j].contains(key)) {
                        clashes.append({&card, &card.buttons[i], &card.buttons[j], key});
                        // One clash per pair is enough: buttons with "QW" and "WQ" are reported
                        // once, for Q, the first key of the earlier button that the other shares.
                        break;
                    }
                }
            }
        }
    }
    return clashes;
}

QList<QList<BoxClash>> clashesByBox(const HotkeyCategory &category, const LettersInEffect &letters)
{
    // Sized in advance so that ref.box can index it directly; a box without clashes keeps an empty
    // list.
    QList<QList<BoxClash>> byBox(category.boxCount);
    const auto note = [&](const CardButton &button, const BoxClash &clash) {
        for (const BoxRef &ref : boxesOf(button)) {
            // A box of another category has a number that means nothing in this list.
            if (ref.category == &category)
                byBox[ref.box].append(clash);
        }
    };
    for (const Clash &clash : findClashes(letters)) {
        // Each clash is noted from both sides, so the boxes of either button learn of it. A box
        // that feeds both buttons gets two entries, one naming each.
        note(*clash.first, {clash.card, clash.second, clash.key});
        note(*clash.second, {clash.card, clash.first, clash.key});
    }
    return byBox;
}
