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

QString describeCause(FileResult::Cause cause, int systemCode)
{
    using Cause = FileResult::Cause;
    switch (cause) {
    case Cause::None:
        return {};
    case Cause::PermissionDenied:
        return QStringLiteral("没有权限");
    case Cause::NoSpace:
        return QStringLiteral("磁盘空间不足");
    case Cause::ReadOnlyFileSystem:
        return QStringLiteral("磁盘是只读的");
    case Cause::IsDirectory:
        return QStringLiteral("同名的是一个文件夹");
    case Cause::NotRegularFile:
        return QStringLiteral("它不是普通文件");
    case Cause::NoSuchFile:
        return QStringLiteral("找不到该文件或所在的文件夹");
    case Cause::InUse:
        return QStringLiteral("文件正被别的程序使用");
    case Cause::NotPermitted:
        return QStringLiteral("系统不允许这个操作");
    case Cause::TooLarge:
        return QStringLiteral("文件太大");
    case Cause::Unknown:
        break;
    }
    if (systemCode == 0)
        return QStringLiteral("原因不明");
    return QStringLiteral("未知错误（代码 %1）").arg(systemCode);
}

QString describeFileError(const FileResult &result)
{
    if (result.ok())
        return {};
    const QString cause = describeCause(result.cause, result.systemCode);
    if (cause.isEmpty())
        return QStringLiteral("%1文件“%2”。").arg(problemWords(result.problem), result.fileName);
    return QStringLiteral("%1文件“%2”：%3。")
        .arg(problemWords(result.problem), result.fileName, cause);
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
