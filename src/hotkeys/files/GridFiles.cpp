#include "GridFiles.h"

#include "CategoryLetters.h"
#include "CustomKeys.h"
#include "CustomKeysLocation.h"
#include "FileCommit.h"
#include "HotkeyCategory.h"
#include "OwnFiles.h"
#include "PlayerLayout.h"
#include "RegularFile.h"
#include "ReplaceFile.h"
#include "RunStart.h"
#include "TooltipLines.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

const QByteArray kUndoHeader("varnok-undo 2");
// Written before places and lines were kept, and before the learn boxes:
// letters alone.
const QByteArray kLettersOnlyHeader("varnok-undo 1");
const QByteArray kUndoEnd("end");
const QByteArray kLineEnd("\r\n");
// An emptied box's place on a category's line: the line keeps one
// character per box, so that every letter stays at its box.
constexpr char kEmptyBox = '-';

// A category's line: "id=" and a character per box; false for anything
// gridUndoText() does not write. A file of before the learn boxes has no
// character for them: each takes its cast box's letter.
bool parseLetters(const QByteArray &line, bool beforeLearnBoxes, ConfirmedLetters *c)
{
    const qsizetype equals = line.indexOf('=');
    const HotkeyCategory *category =
        equals > 0 ? Categories::byId(line.left(equals).constData()) : nullptr;
    const QByteArray letters = line.mid(equals + 1);
    if (!category ||
        letters.size() != (beforeLearnBoxes ? category->firstLearnBox() : category->boxCount))
        return false;
    *c = {category, {}};
    for (const char letter : letters) {
        if (letter == kEmptyBox)
            c->letters.append(QByteArray());
        else if (letter >= 'A' && letter <= 'Z')
            c->letters.append(QByteArray(1, letter));
        else
            return false;
    }
    for (int box = static_cast<int>(c->letters.size()); box < category->boxCount; ++box)
        c->letters.append(c->letters.value(category->entries[box].castBox));
    return true;
}

} // namespace

QByteArray gridUndoText(const GridUndoFile &undo)
{
    QByteArray text = kUndoHeader + kLineEnd;
    for (const ConfirmedLetters &c : undo.letters) {
        text += QByteArray(c.category->id) + '=';
        // The game reads a lower-case letter as its capital.
        for (const QByteArray &letter : c.letters)
            text += letter.isEmpty() ? kEmptyBox : letter.toUpper().at(0);
        text += kLineEnd;
    }
    for (const MovedPlace &moved : undo.places)
        text += "place\t" + movedPlaceFields(moved) + kLineEnd;
    QList<QByteArray> names = undo.lines.keys();
    std::sort(names.begin(), names.end());
    for (const QByteArray &name : std::as_const(names)) {
        const QList<QByteArray> parts = name.split('\n');
        text += "line\t" + parts.value(0) + '\t' + parts.value(1) + '\t' +
                encodedValue(undo.lines.value(name)) + kLineEnd;
    }
    text += namedItems("section", undo.addedSections);
    text += namedItems("new", undo.newCategories);
    return text + kUndoEnd + kLineEnd;
}

GridUndoRead readGridUndo()
{
    GridUndoRead read;
    const QString fileName = QString::fromLatin1(kGridUndoFile);
    const FileBytes file = readRegularFile(fileName, FileCommit::kLargestOwnFile);
    read.result = file.result;
    if (file.missing()) {
        read.result = FileResult::success(fileName);
        return read;
    }
    read.found = true;
    if (!file.result.ok())
        return read;
    const auto notOurs = [&read, &fileName]() {
        read.undo = GridUndoFile();
        read.result = FileResult::failure(FileResult::Problem::CannotRead, fileName,
                                          FileResult::Cause::NotProgramsFile);
        return read;
    };
    // Read as strictly as it is written: CR LF after every line, each
    // category, place and line once, one capital or the empty mark per box.
    if (!file.bytes.endsWith(kLineEnd))
        return notOurs();
    const QList<QByteArray> lines = file.bytes.chopped(kLineEnd.size()).split('\n');
    if (lines.size() < 2 || lines.last() != kUndoEnd)
        return notOurs();
    const bool lettersOnly = lines.first() == kLettersOnlyHeader + '\r';
    if (!lettersOnly && lines.first() != kUndoHeader + '\r')
        return notOurs();
    QSet<QByteArray> placed;
    for (qsizetype i = 1; i < lines.size() - 1; ++i) {
        if (!lines.at(i).endsWith('\r'))
            return notOurs();
        const QByteArray line = lines.at(i).chopped(1);
        const QList<QByteArray> fields = line.split('\t');
        if (!lettersOnly && fields.first() == "place") {
            MovedPlace moved;
            if (!parseMovedPlace(fields, 1, &moved) ||
                placed.contains(ProgramLines::placeLine(moved.place)))
                return notOurs();
            placed.insert(ProgramLines::placeLine(moved.place));
            read.undo.places.append(moved);
            continue;
        }
        if (!lettersOnly && fields.first() == "line") {
            QByteArray value;
            const QByteArray name = fields.value(1) + '\n' + fields.value(2);
            if (fields.size() != 4 || !isLowerName(fields.at(1)) || !isLowerName(fields.at(2)) ||
                read.undo.lines.contains(name) || !parseEncodedValue(fields.at(3), &value))
                return notOurs();
            read.undo.lines.insert(name, value);
            continue;
        }
        if (!lettersOnly && fields.first() == "section") {
            if (!parseNamedItem(fields, &read.undo.addedSections))
                return notOurs();
            continue;
        }
        if (!lettersOnly && fields.first() == "new") {
            if (!parseNamedItem(fields, &read.undo.newCategories))
                return notOurs();
            continue;
        }
        ConfirmedLetters c;
        if (fields.size() != 1 || !parseLetters(line, lettersOnly, &c))
            return notOurs();
        const bool listed = std::any_of(
            read.undo.letters.cbegin(), read.undo.letters.cend(),
            [&c](const ConfirmedLetters &other) { return other.category == c.category; });
        if (listed)
            return notOurs();
        read.undo.letters.append(c);
    }
    return read;
}

namespace {

// A file of the program's name that a step would replace: a regular file,
// or a link of any kind, which goes. A folder or pipe stops the step.
bool replaceable(const QString &fileName)
{
    QString target;
    return replacementTarget(fileName, Links::Replace, &target).ok();
}

using Letters = std::function<QList<QByteArray>(const HotkeyCategory &)>;

// The letters after a plan: its changed categories' new ones over `now`.
Letters lettersAfter(const GridPlan &plan, const Letters &now)
{
    return [&plan, now](const HotkeyCategory &category) {
        for (const ConfirmedLetters &c : plan.changed) {
            if (c.category == &category)
                return c.letters;
        }
        return now(category);
    };
}

QList<const HotkeyCategory *> changedCategories(const GridPlan &plan)
{
    QList<const HotkeyCategory *> changed;
    for (const ConfirmedLetters &c : plan.changed)
        changed.append(c.category);
    return changed;
}

// The places as the player's own file gives them: the file as the exit
// would leave it now, with each place the program set back to the line the
// player had there.
CustomKeysValues playersOwnValues(const CustomKeysValues &willBe, const ProgramLines &lines)
{
    CustomKeysValues values = willBe;
    for (const MovedPlace &moved : lines.places) {
        const QByteArray line = ProgramLines::placeLine(moved.place);
        if (moved.before.isNull())
            values.remove(line);
        else
            values.insert(line, moved.before);
    }
    return values;
}

// The program's places after a keyboard's grid or the game's letters: the
// places the plan sets, each keeping the line the player had there before
// the program first set it.
QList<MovedPlace> movedPlaces(const QList<SetPlace> &set, const ProgramLines &now,
                              const CustomKeysValues &players)
{
    QList<MovedPlace> moved;
    for (const SetPlace &place : set) {
        const QByteArray line = ProgramLines::placeLine(place);
        MovedPlace entry{place, players.value(line)};
        for (const MovedPlace &earlier : now.places) {
            if (ProgramLines::placeLine(earlier.place) == line)
                entry.before = earlier.before;
        }
        moved.append(entry);
    }
    return moved;
}

// How many buttons' places differ between the two.
int placesChanged(const QList<MovedPlace> &before, const QList<MovedPlace> &after)
{
    QHash<QByteArray, CardPlace> was;
    for (const MovedPlace &moved : before)
        was.insert(ProgramLines::placeLine(moved.place), moved.place.place);
    int changed = 0;
    for (const MovedPlace &moved : after) {
        const QByteArray line = ProgramLines::placeLine(moved.place);
        const auto found = was.constFind(line);
        if (found == was.cend() || *found != moved.place.place)
            ++changed;
        was.remove(line);
    }
    return changed + static_cast<int>(was.size());
}

// What puts each line of `wanted` back, over the restores still to be made
// of other lines (those `after` holds), where the exit of `after` would
// otherwise leave it otherwise. The exit puts key lines back before its
// tooltip step and tooltip lines after it (see exitText), so the tooltip
// lines' restores are planned on the text with the key lines put back; a
// tooltip line the player had is put back even where it holds its value
// already, so that the tooltip step keeps it. A line the player had that is
// not there (a tooltip the choice's exit took away) comes back at the end of
// its section.
LineRestores restoresFor(const QHash<QByteArray, QByteArray> &wanted, const QByteArray &oldText,
                         ExitState after)
{
    LineRestores restores = after.lines.restores;
    QHash<QByteArray, QByteArray> keyLines;
    QHash<QByteArray, QByteArray> tooltipLines;
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        restores.remove(it.key());
        const bool tooltip = isTooltipKey(it.key().mid(it.key().indexOf('\n') + 1));
        (tooltip ? tooltipLines : keyLines).insert(it.key(), it.value());
    }
    // Each line as the exit of `after` leaves it: one that is not there
    // comes back; one that is, is put back where it differs, or always.
    const auto putBack = [&](const QHash<QByteArray, QByteArray> &lines, bool always) {
        const CustomKeysValues leaves = customKeysValues(customKeysAfter(oldText, after));
        for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
            const auto now = leaves.constFind(it.key());
            if (now == leaves.cend()) {
                if (!it.value().isNull())
                    restores.insert(it.key(), {QByteArray(), it.value()});
            } else if (always || *now != it.value() || it.value().isNull()) {
                restores.insert(it.key(), {*now, it.value()});
            }
        }
    };
    after.lines.restores = restores;
    putBack(keyLines, false);
    // The tooltip lines kept, each as it stands.
    after.lines.restores = restores;
    for (auto it = tooltipLines.cbegin(); it != tooltipLines.cend(); ++it) {
        if (!it.value().isNull())
            after.lines.restores.insert(it.key(), {it.value(), it.value()});
    }
    putBack(tooltipLines, true);
    return restores;
}

// The lines the second text gives other values than the first, with the
// first's values (null: not there).
QHash<QByteArray, QByteArray> changedLines(const CustomKeysValues &before,
                                           const CustomKeysValues &after)
{
    QHash<QByteArray, QByteArray> changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.value(it.key(), QByteArray()) != it.value() || !after.contains(it.key()))
            changed.insert(it.key(), it.value());
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            changed.insert(it.key(), QByteArray());
    }
    return changed;
}

} // namespace

GridStep planGridStep(GridChoice choice)
{
    GridStep step{choice, {}, {}, {}, {}, {}, 0, false};
    const CustomKeysReading reading;
    const GridUndoRead undo = readGridUndo();
    if (choice == GridChoice::Undo) {
        step.undo = undo;
        if (!step.possible())
            return step;
    }
    // Each category as its own load reads it: a saved-choices file that is
    // not the program's gives none of its letters.
    QHash<const HotkeyCategory *, FileResult> unread;
    const Letters now = [&unread](const HotkeyCategory &category) {
        PlainLetters letters(category);
        const StoredLettersRead read = overlayStoredLetters(category, letters);
        if (!read.savedChoices.result.ok())
            unread.insert(&category, read.savedChoices.result);
        return letters.all();
    };
    // A file of the program's lines that is not its own sets nothing.
    const ProgramLinesRead linesNow = readProgramLines();

    // What the exit would write now, and the places the player's own lines give.
    const FileBytes old = readRegularFile(customKeysLocation().path, kLargestCustomKeys);
    const QByteArray oldText = old.result.ok() ? old.bytes : QByteArray();
    const ExitState before{assembledCategories(), now, RunStart::laidOut, linesNow.lines};
    const QByteArray willBeText = customKeysAfter(oldText, before);
    const CustomKeysValues willBe = customKeysValues(willBeText);
    const CustomKeysValues players = playersOwnValues(willBe, linesNow.lines);

    step.plan = planGrid(
        choice, ButtonPlaces(players), now,
        {step.undo.undo.letters, ProgramLines{step.undo.undo.places, {}, {}, {}}.setPlaces()});

    const QList<const HotkeyCategory *> saving = changedCategories(step.plan);
    // The program's lines after the choice: its places, and what the exit
    // puts back.
    // A keyboard's grid and the game's letters set every line of every race.
    const QList<const HotkeyCategory *> setAll(Categories::all().cbegin(),
                                               Categories::all().cend());
    ExitState after{assembledCategories(choice == GridChoice::Undo ? saving : setAll),
                    lettersAfter(step.plan, now),
                    [choice](const HotkeyCategory &) { return choice != GridChoice::Undo; },
                    linesNow.lines};
    // A category the step saves again keeps its saved-choices file.
    after.lines.unsaved.removeIf(
        [&saving](const HotkeyCategory *category) { return saving.contains(category); });
    if (choice == GridChoice::Undo) {
        after.lines.places = step.undo.undo.places;
        // The sections the choice added go again, with its lines; and so do
        // the saved-choices files it made, once the exit has written the
        // file as the player had it.
        after.lines.addedSections += step.undo.undo.addedSections;
        for (const HotkeyCategory *category : std::as_const(step.undo.undo.newCategories)) {
            if (!after.lines.unsaved.contains(category))
                after.lines.unsaved.append(category);
        }
    } else {
        after.lines.places = movedPlaces(step.plan.places, linesNow.lines, players);
    }
    QHash<QByteArray, QByteArray> wanted = step.undo.undo.lines;
    if (choice != GridChoice::Undo) {
        // A place taken back goes back to the line the player had there.
        QSet<QByteArray> stillSet;
        for (const MovedPlace &moved : std::as_const(after.lines.places))
            stillSet.insert(ProgramLines::placeLine(moved.place));
        for (const MovedPlace &moved : linesNow.lines.places) {
            const QByteArray line = ProgramLines::placeLine(moved.place);
            if (!stillSet.contains(line))
                wanted.insert(line, moved.before);
        }
    }
    after.lines.restores = restoresFor(wanted, oldText, after);
    step.lines = after.lines;
    step.moved = placesChanged(linesNow.lines.places, after.lines.places);

    // The undo file: what this choice changes, as it was; and every line
    // that kept a letter of the player's, which a later exit would
    // otherwise set to its box's letter, changed by the choice or not.
    const QByteArray writtenText = customKeysAfter(oldText, after);
    const CustomKeysValues written = customKeysValues(writtenText);
    const QHash<QByteArray, QByteArray> changed = changedLines(willBe, written);
    QHash<QByteArray, QByteArray> undoLines = changed;
    for (const QByteArray &place : PlayerLayout::followingPlaces(
             after.categories, customKeysValues(oldText), before.laidOut)) {
        const QByteArray line = place.left(place.lastIndexOf('\n'));
        undoLines.insert(line, willBe.value(line));
    }
    step.undoAfter = {step.plan.before,
                      linesNow.lines.places,
                      undoLines,
                      customKeysSections(writtenText) - customKeysSections(willBeText),
                      {}};
    // The saved-choices files this step makes: none there, or one the next
    // exit was to take away.
    for (const HotkeyCategory *category : std::as_const(saving)) {
        if (!namePresent(QString::fromLatin1(category->savedChoicesFile)) ||
            linesNow.lines.unsaved.contains(category))
            step.undoAfter.newCategories.append(category);
    }
    step.linesChange = !changed.isEmpty() || step.moved > 0;

    if (!step.changes())
        return step;
    for (const HotkeyCategory *category : saving) {
        const auto found = unread.constFind(category);
        if (found != unread.cend() && replaceable(found->fileName))
            step.notPrograms.append(*found);
    }
    // The undo file and the program's lines are replaced by every step that saves.
    for (const FileResult &own : {undo.result, linesNow.result}) {
        if (!own.ok() && replaceable(own.fileName))
            step.notPrograms.append(own);
    }
    return step;
}

GridResult applyGridStep(const GridStep &step)
{
    GridResult result{step.choice, {}, step.plan.letters, step.moved};
    if (!step.possible() || !step.changes())
        return result;
    RunStart::notePlacesBeforeSave([] { return readProgramLines().lines.placeLinesText(); });
    result.saved =
        saveCategories(step.plan.changed,
                       {{QString::fromLatin1(kGridUndoFile), gridUndoText(step.undoAfter)},
                        {QString::fromLatin1(kProgramLinesFile), programLinesText(step.lines)}});
    if (!result.saved.ok())
        return result;
    // A category whose file the exit takes away is no longer confirmed in
    // this run, unless the player confirms it again.
    for (const HotkeyCategory *category : step.lines.unsaved)
        RunStart::noteUnconfirmed(*category);
    // A keyboard's grid and the game's letters set every line of every
    // button; 撤销 brings back the lines as they were.
    if (step.choice == GridChoice::Undo) {
        RunStart::clearLaidOut();
    } else {
        for (const HotkeyCategory *category : Categories::all())
            RunStart::noteLaidOut(*category);
    }
    return result;
}
