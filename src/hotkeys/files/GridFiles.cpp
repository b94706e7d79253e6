#include "GridFiles.h"

#include "CategoryLetters.h"
#include "HotkeyCategory.h"
#include "RegularFile.h"
#include "ReplaceFile.h"
#include "RunStart.h"

#include <QHash>

#include <algorithm>

namespace {

const QByteArray kUndoHeader("varnok-undo 1");
const QByteArray kUndoEnd("end");
const QByteArray kLineEnd("\r\n");
// An emptied box's place on a category's line: the line keeps one
// character per box, so that every letter stays at its box.
constexpr char kEmptyBox = '-';

} // namespace

QByteArray gridUndoText(const QList<ConfirmedLetters> &letters)
{
    QByteArray text = kUndoHeader + kLineEnd;
    for (const ConfirmedLetters &c : letters) {
        text += QByteArray(c.category->id) + '=';
        // The game reads a lower-case letter as its capital.
        for (const QByteArray &letter : c.letters)
            text += letter.isEmpty() ? kEmptyBox : letter.toUpper().at(0);
        text += kLineEnd;
    }
    return text + kUndoEnd + kLineEnd;
}

GridUndoRead readGridUndo()
{
    GridUndoRead read;
    const QString fileName = QString::fromLatin1(kGridUndoFile);
    const FileBytes file = readRegularFile(fileName, kLargestSavedChoices);
    read.result = file.result;
    if (file.missing()) {
        read.result = FileResult::success(fileName);
        return read;
    }
    read.found = true;
    if (!file.result.ok())
        return read;
    const auto notOurs = [&read, &fileName]() {
        read.letters.clear();
        read.result = FileResult::failure(FileResult::Problem::CannotRead, fileName,
                                          FileResult::Cause::NotProgramsFile);
        return read;
    };
    // Read as strictly as it is written: CR LF after every line, each
    // category once, one capital or the empty mark per box.
    if (!file.bytes.endsWith(kLineEnd))
        return notOurs();
    const QList<QByteArray> lines = file.bytes.chopped(kLineEnd.size()).split('\n');
    if (lines.size() < 2 || lines.first() != kUndoHeader + '\r' || lines.last() != kUndoEnd)
        return notOurs();
    for (qsizetype i = 1; i < lines.size() - 1; ++i) {
        if (!lines.at(i).endsWith('\r'))
            return notOurs();
        const QByteArray line = lines.at(i).chopped(1);
        const qsizetype equals = line.indexOf('=');
        const HotkeyCategory *category =
            equals > 0 ? Categories::byId(line.left(equals).constData()) : nullptr;
        const QByteArray letters = line.mid(equals + 1);
        if (!category || letters.size() != category->boxCount)
            return notOurs();
        const bool listed =
            std::any_of(read.letters.cbegin(), read.letters.cend(),
                        [category](const ConfirmedLetters &c) { return c.category == category; });
        if (listed)
            return notOurs();
        ConfirmedLetters c{category, {}};
        for (const char letter : letters) {
            if (letter == kEmptyBox)
                c.letters.append(QByteArray());
            else if (letter >= 'A' && letter <= 'Z')
                c.letters.append(QByteArray(1, letter));
            else
                return notOurs();
        }
        read.letters.append(c);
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

} // namespace

GridStep planGridStep(GridChoice choice)
{
    GridStep step{choice, {}, {}, {}};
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
    const auto now = [&unread](const HotkeyCategory &category) {
        PlainLetters letters(category);
        const StoredLettersRead read = overlayStoredLetters(category, letters);
        if (!read.savedChoices.result.ok())
            unread.insert(&category, read.savedChoices.result);
        return letters.all();
    };
    step.plan = planGrid(choice, playerCustomKeys(), now, step.undo.letters);
    if (step.plan.changed.isEmpty())
        return step;
    for (const ConfirmedLetters &c : std::as_const(step.plan.changed)) {
        const auto found = unread.constFind(c.category);
        if (found != unread.cend() && replaceable(found->fileName))
            step.notPrograms.append(*found);
    }
    // The undo file is replaced by every step that saves.
    if (!undo.result.ok() && replaceable(undo.result.fileName))
        step.notPrograms.append(undo.result);
    return step;
}

GridResult applyGridStep(const GridStep &step)
{
    GridResult result{step.choice, {}, step.plan.letters};
    if (!step.possible() || step.plan.changed.isEmpty())
        return result;
    result.saved = saveCategories(
        step.plan.changed, {{QString::fromLatin1(kGridUndoFile), gridUndoText(step.plan.before)}});
    if (result.saved.ok()) {
        for (const ConfirmedLetters &c : step.plan.changed)
            RunStart::noteLaidOut(*c.category);
    }
    return result;
}
