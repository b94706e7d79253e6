#include "FileErrorText.h"

#include <QStringList>

namespace {

QString problemWords(FileResult::Problem problem)
{
    switch (problem) {
    case FileResult::Problem::CannotRead:
        return QStringLiteral("无法读取");
    case FileResult::Problem::CannotWrite:
        return QStringLiteral("无法写入");
    case FileResult::Problem::CannotDelete:
        return QStringLiteral("无法删除");
    case FileResult::Problem::None:
        break;
    }
    return {};
}

} // namespace

QString describeFileError(const FileResult &result)
{
    if (result.ok())
        return {};
    QString text =
        QStringLiteral("%1文件“%2”。").arg(problemWords(result.problem), result.fileName);
    if (!result.reason.isEmpty())
        text += QStringLiteral("（系统原因：%1）").arg(result.reason);
    return text;
}

QString describeFileErrors(const QList<FileResult> &results)
{
    QStringList lines;
    for (const FileResult &result : results) {
        if (!result.ok())
            lines.append(describeFileError(result));
    }
    return lines.join(QLatin1Char('\n'));
}
