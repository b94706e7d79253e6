#include "CustomKeysBackup.h"

#include "CustomKeys.h"
#include "HotkeyCategory.h"
#include "RegularFile.h"
#include "ReplaceFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

// A player's CustomKeys.txt for every race is some tens of kilobytes; a file
// far beyond that is not read whole into memory.
constexpr qint64 kLargestCustomKeys = 16 * 1024 * 1024;

const QByteArray kLineEnd("\r\n");

// The key line is the key literal followed by `letters` letters joined by
// ",", each letter empty or any one byte.
bool isOwnKeyLine(const QByteArray &line, const RecipeLine &recipe)
{
    const QByteArray literal(recipe.literal);
    if (!line.startsWith(literal))
        return false;
    const QByteArray value = line.mid(literal.size());
    // Each letter is empty or one byte: try every choice (at most 2^3).
    const int letters = recipe.boxCount;
    for (int filled = 0; filled < (1 << letters); ++filled) {
        qsizetype at = 0;
        bool fits = true;
        for (int k = 0; k < letters && fits; ++k) {
            if (k > 0) {
                fits = at < value.size() && value.at(at) == ',';
                ++at;
            }
            if (filled & (1 << k))
                ++at;
        }
        if (fits && at == value.size())
            return true;
    }
    return false;
}

// Every section the four categories print, with the key lines that follow it.
QHash<QByteArray, QList<const RecipeLine *>> ownSections()
{
    QHash<QByteArray, QList<const RecipeLine *>> sections;
    for (const HotkeyCategory *category : Categories::assemblyOrder()) {
        QList<const RecipeLine *> *keys = nullptr;
        for (const RecipeLine &recipe : category->lineRecipe) {
            if (recipe.kind == RecipeLine::Kind::Section)
                keys = &sections[QByteArray(recipe.literal)];
            else if (keys)
                keys->append(&recipe);
        }
    }
    return sections;
}

QString backupName(const QDateTime &now, int number)
{
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (number < 2)
        return QStringLiteral("CustomKeys.backup-%1.txt").arg(stamp);
    return QStringLiteral("CustomKeys.backup-%1-%2.txt").arg(stamp).arg(number);
}

bool nameTaken(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.exists() || info.isSymLink();
}

// An earlier backup that holds exactly these bytes, as one made by a first
// try of an exit whose CustomKeys.txt could then not be written.
QString sameBackup(const QByteArray &bytes)
{
    const QStringList names = QDir().entryList({QStringLiteral("CustomKeys.backup-*.txt")},
                                               QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        if (!isBackupName(name) || QFileInfo(name).size() != bytes.size())
            continue;
        const FileBytes earlier = readRegularFile(name, bytes.size());
        if (earlier.result.ok() && earlier.bytes == bytes)
            return name;
    }
    return {};
}

} // namespace

bool isOwnCustomKeys(const QByteArray &text)
{
    if (!text.isEmpty() && !text.endsWith(kLineEnd))
        return false;
    const QHash<QByteArray, QList<const RecipeLine *>> sections = ownSections();
    const QList<const RecipeLine *> *keys = nullptr; // of the section above the line
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf(kLineEnd, start);
        const QByteArray line = text.mid(start, end - start);
        start = end + kLineEnd.size();
        if (line.contains('\r'))
            return false;
        if (line.startsWith('[')) {
            const auto section = sections.constFind(line);
            if (section == sections.constEnd())
                return false;
            keys = &section.value();
            continue;
        }
        if (!keys || std::none_of(keys->cbegin(), keys->cend(), [&](const RecipeLine *recipe) {
                return isOwnKeyLine(line, *recipe);
            }))
            return false;
    }
    return true;
}

bool isBackupName(const QString &fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^CustomKeys\\.backup-[0-9]{8}-[0-9]{6}(-[0-9]+)?\\.txt$"));
    return pattern.match(fileName).hasMatch();
}

CustomKeysBackup backUpCustomKeys(const QDateTime &now)
{
    CustomKeysBackup backup;
    const QString customKeys = QString::fromLatin1(kCustomKeysFile);
    const FileBytes current = readRegularFile(customKeys, kLargestCustomKeys);
    using Cause = FileResult::Cause;
    if (current.missing() || current.result.cause == Cause::IsDirectory ||
        current.result.cause == Cause::NotRegularFile) {
        // Nothing of the player's to keep; the replacement itself says
        // whether it can go where the folder or pipe is.
        backup.result = FileResult::success(customKeys);
        return backup;
    }
    if (!current.result.ok()) {
        backup.result = current.result;
        return backup;
    }
    if (isOwnCustomKeys(current.bytes)) {
        backup.result = FileResult::success(customKeys);
        return backup;
    }

    backup.backupFile = sameBackup(current.bytes);
    if (!backup.backupFile.isEmpty()) {
        backup.result = FileResult::success(backup.backupFile);
        return backup;
    }
    int number = 1;
    while (nameTaken(backupName(now, number)))
        ++number;
    backup.backupFile = backupName(now, number);
    backup.result = replaceFile(backup.backupFile, current.bytes);
    return backup;
}
