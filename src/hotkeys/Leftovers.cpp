#include "Leftovers.h"

#include "CustomKeys.h"
#include "CustomKeysBackup.h"
#include "HotkeyCategory.h"
#include "SystemError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

bool isLeftoverName(const QString &fileName)
{
    static const QRegularExpression temporarySuffix(QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch suffix = temporarySuffix.match(fileName);
    if (!suffix.hasMatch())
        return false;
    const QString target = fileName.left(suffix.capturedStart());
    if (target == QLatin1String(kCustomKeysFile) || isBackupName(target))
        return true;
    for (const HotkeyCategory *category : Categories::startupOrder()) {
        if (target == QLatin1String(category->fragmentFile) ||
            target == QLatin1String(category->savedChoicesFile))
            return true;
    }
    return false;
}

QList<FileResult> removeLeftovers()
{
    QList<FileResult> failures;
    const QStringList names = QDir().entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!isLeftoverName(name))
            continue;
        clearSystemError();
        if (!QFile::remove(name))
            failures.append(systemFailure(FileResult::Problem::CannotDelete, name));
    }
    return failures;
}
