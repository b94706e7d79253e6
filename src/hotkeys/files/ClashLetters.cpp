/*
 * Supplies a category's stored letters and the keys of the player's file. The latter are cached
 * and worked out again only when the file's identity or the layout generation changes.
 */
#include "ClashLetters.h"

#include "CategoryFiles.h"
#include "CustomKeysLocation.h"
#include "PlayerLayout.h"
#include "RunStart.h"

#include <QDateTime>
#include <QFileInfo>

void setFromStoredLetters(LettersInEffect &letters, const HotkeyCategory &category)
{
    letters.set(category, storedLetters(category));
}

const PlayerFileKeys &playerFileKeys()
{
    static PlayerFileKeys keys;
    static QString identity;
    const QFileInfo file(customKeysLocation().path);
    // A missing file counts as size -1, which tells it from an empty one of size 0.
    const QString now = file.absoluteFilePath() + QLatin1Char('\n') +
                        QString::number(file.exists() ? file.size() : -1) + QLatin1Char('\n') +
                        QString::number(file.lastModified().toMSecsSinceEpoch()) +
                        QLatin1Char('\n') + QString::number(RunStart::layoutGeneration());
    if (now != identity) {
        identity = now;
        keys.values = playerCustomKeys();
        keys.kept = PlayerLayout::keptPlaces(keys.values);
    }
    return keys;
}
