#include "GridFiles.h"

#include "CategoryLetters.h"
#include "HotkeyCategory.h"
#include "RegularFile.h"
#include "RunStart.h"

namespace {

const QByteArray kUndoHeader("varnok-undo 1");
const QByteArray kUndoEnd("end");

} // namespace

QByteArray gridUndoText(const QList<ConfirmedLetters> &letters)
{
    QByteArray text = kUndoHeader + "\r\n";
    for (const ConfirmedLetters &c : letters)
        text += QByteArray(c.category->id) + '=' + c.letters.join() + "\r\n";
    return text + kUndoEnd + "\r\n";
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
    QList<QByteArray> lines = file.bytes.split('\n');
    for (QByteArray &line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    const auto notOurs = [&read, &fileName]() {
        read.letters.clear();
        read.result = FileResult::failure(FileResult::Problem::CannotRead, fileName,
                                          FileResult::Cause::NotProgramsFile);
        return read;
    };
    if (lines.size() < 3 || lines.first() != kUndoHeader || !lines.last().isEmpty() ||
        lines.at(lines.size() - 2) != kUndoEnd)
        return notOurs();
    for (qsizetype i = 1; i < lines.size() - 2; ++i) {
        const QByteArray &line = lines.at(i);
        const qsizetype equals = line.indexOf('=');
        const HotkeyCategory *category =
            equals > 0 ? Categories::byId(line.left(equals).constData()) : nullptr;
        const QByteArray letters = line.mid(equals + 1);
        if (!category || letters.size() != category->boxCount)
            return notOurs();
        ConfirmedLetters c{category, {}};
        for (const char letter : letters) {
            const QByteArray one(1, letter);
            if (!isEnglishLetter(one))
                return notOurs();
            c.letters.append(one);
        }
        read.letters.append(c);
    }
    return read;
}

GridResult applyGrid(GridChoice choice)
{
    GridResult result{choice, {}, 0, {}};
    const CustomKeysReading reading;
    if (choice == GridChoice::Undo) {
        result.undo = readGridUndo();
        if (!result.undo.found || !result.undo.result.ok())
            return result;
    }
    const GridPlan plan = planGrid(choice, playerCustomKeys(), storedLetters, result.undo.letters);
    result.letters = plan.letters;
    if (plan.changed.isEmpty())
        return result;
    result.saved = saveCategories(
        plan.changed, {{QString::fromLatin1(kGridUndoFile), gridUndoText(plan.before)}});
    if (result.saved.ok()) {
        for (const ConfirmedLetters &c : plan.changed)
            RunStart::noteLaidOut(*c.category);
    }
    return result;
}
