#pragma once

#include "TooltipLines.h"
#include "WorkingFolder.h"

#include <QStringList>

// The four fragment files in the order the exit joins them into CustomKeys.txt.
inline const QStringList kFragments{QStringLiteral("yx.dat"), QStringLiteral("dw.dat"),
                                    QStringLiteral("ml.dat"), QStringLiteral("jz.dat")};

// The fragments of the working folder, joined as CustomKeys.txt should be.
inline QByteArray joinedFragments()
{
    QByteArray joined;
    for (const QString &fragment : kFragments)
        joined += WorkingFolder::read(fragment);
    return joined;
}

// The file the exit writes from these fragments where there was none: the
// fragments, with the tooltip lines of the keys that are not the game's.
inline QByteArray writtenFrom(const QByteArray &fragments)
{
    return withTooltips({}, fragments, fragments).text;
}
