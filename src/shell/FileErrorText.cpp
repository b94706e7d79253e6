/*
 * Puts FileResults into Chinese sentences for the user, in two separate passes over the same list.
 * The describing functions give each failure a sentence of its own: a few cases get special
 * wording, and the rest are put together from the failed operation, the name and the cause. The
 * advice pass looks at the causes of the whole list instead, so several files that failed for one
 * reason share one piece of advice. Nothing is stored between calls, and the platform is a
 * parameter of the advice.
 */
#include "FileErrorText.h"

#include "FileCommit.h"
#include "StepLock.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

namespace {

// Gives the opening words of a sentence, which the caller follows with the quoted name. None and
// Abandoned have no words here because describeFileError deals with both before it asks.
QString problemWords(FileResult::Problem problem)
{
    switch (problem) {
    case FileResult::Problem::CannotRead:
        return QStringLiteral("无法读取文件");
    case FileResult::Problem::CannotWrite:
        return QStringLiteral("无法写入文件");
    case FileResult::Problem::CannotDelete:
        return QStringLiteral("无法删除文件");
    case FileResult::Problem::CannotMakeFolder:
        return QStringLiteral("无法建立文件夹");
    case FileResult::Problem::Abandoned:
    case FileResult::Problem::None:
        break;
    }
    // Placed after the switch instead of under a default label, so that a compiler which checks
    // enum switches can point out a Problem added later.
    return {};
}

// A bare name as it is; a path in the system's own form (C:\Users\...).
QString shownName(const FileResult &result)
{
    return QDir::toNativeSeparators(result.fileName);
}

// Files of the program's folder are named bare; anything elsewhere (the
// documents folder of a game of patch 1.30 or later) by its path.
bool inWorkingFolder(const FileResult &result)
{
    // Tests the stored name, not the converted one, so both separators count on every system.
    // "ml.dat" is in the working folder; "C:/Users/x/CustomKeys.txt" is not, and neither is a
    // relative name such as "sub/a.txt".
    return !result.fileName.contains(QLatin1Char('/')) &&
           !result.fileName.contains(QLatin1Char('\\'));
}

// A name every save of the program needs for itself: whatever else holds it
// stops every save.
bool isStepFile(const QString &name)
{
    // Compares whole bare names: the same file given with a path in front does not match.
    return name == QLatin1String(FileCommit::kRecordFile) ||
           name == QLatin1String(FileCommit::kLockFile);
}

// A record of a save that a killed run left unfinished could not be
// followed: that save is lost, and the player should know.
QString abandonedText(const FileResult &result)
{
    // A damaged record could be read but not followed, so it has wording of its own. Other causes
    // go in brackets as the reason it was unreadable: PermissionDenied gives “无法读取（没有权限）”.
    const QString why =
        result.cause == FileResult::Cause::Damaged
            ? QStringLiteral("已损坏，或不是本程序写的")
            : QStringLiteral("无法读取（%1）").arg(describeCause(result.cause, result.systemCode));
    // Both values go into one arg() call, which fills the places in a single pass. With chained
    // calls, a file name containing "%2" would itself be filled in.
    return QStringLiteral("上次有一次保存没有完成，但记录它的文件“%1”%2，本程序没有照它改动"
                          "任何文件，已把它删掉。")
        .arg(shownName(result), why);
}

} // namespace

// Returns a clause without a full stop, since callers set it after a colon or inside brackets. An
// empty string for None tells describeFileError to leave the reason out. The system code matters
// only for Unknown.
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
    case Cause::AlreadyExists:
        return QStringLiteral("同名的文件已经存在");
    case Cause::ReadOnlyFile:
        return QStringLiteral("文件设成了只读");
    case Cause::DiskError:
        return QStringLiteral("读写磁盘时出错");
    case Cause::NotProgramsFile:
        return QStringLiteral("里面不是本程序保存的字母");
    case Cause::Damaged:
        return QStringLiteral("内容已损坏，或不是本程序写的");
    case Cause::OtherCopySaving:
        return QStringLiteral("另一个正在运行的本程序正在保存文件");
    case Cause::TemporaryFileGone:
        return QStringLiteral("本程序刚写好的临时文件被删掉了");
    case Cause::DanglingLink:
        return QStringLiteral("它是一个链接，指向的文件不存在");
    case Cause::Unknown:
        break;
    }
    // Zero means that no system number was recorded, as when openRegularFile has its descriptor
    // refused by QFile. Otherwise the number is shown so that the user can look it up: 75 gives
    // “未知错误（代码 75）”.
    if (systemCode == 0)
        return QStringLiteral("原因不明");
    return QStringLiteral("未知错误（代码 %1）").arg(systemCode);
}

QString describeFileError(const FileResult &result)
{
    // The special cases must come before the general sentence: problemWords has nothing for
    // Abandoned, and a lock or record file held by another copy is no failure of that file itself.
    if (result.ok())
        return {};
    if (result.problem == FileResult::Problem::Abandoned)
        return abandonedText(result);
    // A start (or exit) that found another copy's save under way wrote
    // nothing: it left that save to its owner.
    if (result.cause == FileResult::Cause::OtherCopySaving && isStepFile(result.fileName))
        return QStringLiteral("另一个正在运行的本程序正在保存文件（记录在“%1”里），"
                              "本程序没有改动它要保存的任何文件。")
            .arg(shownName(result));
    // Without a recorded target this falls through to the general sentence, where describeCause
    // still says that the link leads nowhere.
    if (result.cause == FileResult::Cause::DanglingLink && !result.linkTarget.isEmpty())
        return QStringLiteral("%1“%2”：它是一个链接，指向的“%3”不存在。")
            .arg(problemWords(result.problem), shownName(result),
                 QDir::toNativeSeparators(result.linkTarget));
    const QString cause = describeCause(result.cause, result.systemCode);
    // With no reason to give, the sentence ends after the name instead of leaving a colon with
    // nothing behind it.
    if (cause.isEmpty())
        return QStringLiteral("%1“%2”。").arg(problemWords(result.problem), shownName(result));
    return QStringLiteral("%1“%2”：%3。")
        .arg(problemWords(result.problem), shownName(result), cause);
}

QString describeFileErrors(const QList<FileResult> &results)
{
    QStringList lines;
    for (const FileResult &result : results) {
        // describeFileError returns an empty string for a success, which would show up as a blank
        // line in the joined text.
        if (!result.ok())
            lines.append(describeFileError(result));
    }
    return lines.join(QLatin1Char('\n'));
}

AdvicePlatform currentPlatform()
{
#ifdef Q_OS_WIN
    return AdvicePlatform::Windows;
#else
    return AdvicePlatform::Other;
#endif
}

// The order of the advice is fixed by the checks below, not by the order of the results. The
// checks are mostly independent, so one failure can bring several pieces; the result is empty when
// none applies.
QString adviceFor(const QList<FileResult> &results, AdvicePlatform platform)
{
    using Cause = FileResult::Cause;
    QList<FileResult> failures;
    for (const FileResult &result : results) {
        if (!result.ok())
            failures.append(result);
    }
    const auto any = [&failures](std::initializer_list<Cause> causes) {
        return std::any_of(failures.cbegin(), failures.cend(), [&causes](const FileResult &r) {
            return std::find(causes.begin(), causes.end(), r.cause) != causes.end();
        });
    };
    // Lists the quoted names of the files with this cause, each once: two failures of "ml.dat" and
    // one of "a.txt" give “ml.dat”、“a.txt”.
    const auto namesOf = [&failures](Cause cause) {
        QStringList names;
        for (const FileResult &result : failures) {
            const QString name = QStringLiteral("“%1”").arg(shownName(result));
            if (result.cause == cause && !names.contains(name))
                names.append(name);
        }
        return names.join(QStringLiteral("、"));
    };
    // Running the program from elsewhere, or as administrator, helps only
    // with the files of its own folder.
    const auto anyHere = [&failures](std::initializer_list<Cause> causes) {
        // Both conditions must hold for the same result. A denied file in the documents folder
        // together with an unrelated failure here does not count.
        return std::any_of(failures.cbegin(), failures.cend(), [&causes](const FileResult &r) {
            return inWorkingFolder(r) &&
                   std::find(causes.begin(), causes.end(), r.cause) != causes.end();
        });
    };

    // A path says where it is by itself.
    const auto where = [&anyHere](Cause cause) {
        return anyHere({cause}) ? QStringLiteral("当前文件夹里") : QString();
    };

    QStringList advice;
    if (any({Cause::IsDirectory}))
        advice.append(QStringLiteral("%1有名为%2的文件夹挡住了同名的文件，"
                                     "请把那个文件夹改名或移走。")
                          .arg(where(Cause::IsDirectory), namesOf(Cause::IsDirectory)));
    if (any({Cause::NotRegularFile}))
        advice.append(QStringLiteral("%1名为%2的不是普通文件，请把它改名或移走。")
                          .arg(where(Cause::NotRegularFile), namesOf(Cause::NotRegularFile)));
    // Adds to the general advice above: a folder or special file under the lock's or record's name
    // blocks every save, not just one file. StepLock reports exactly these two causes for its lock
    // name.
    const auto blocking = std::find_if(failures.cbegin(), failures.cend(), [](const FileResult &r) {
        return isStepFile(r.fileName) &&
               (r.cause == Cause::IsDirectory || r.cause == Cause::NotRegularFile);
    });
    if (blocking != failures.cend())
        advice.append(QStringLiteral("本程序每次按“确定”或选“网格”保存时都要用到“%1”这个名字："
                                     "在把它改名或移走之前，每次保存都会失败。")
                          .arg(shownName(*blocking)));
    if (any({Cause::OtherCopySaving}))
        advice.append(QStringLiteral("同一个文件夹里另一个正在运行的本程序正在保存：请等它保存完，"
                                     "或把它关掉，然后再试。"));
    if (any({Cause::TemporaryFileGone}))
        advice.append(QStringLiteral("本程序写好的临时文件（名字里有 .varnok-tmp-）在改名前被别的"
                                     "程序（例如杀毒软件）删掉了：请再试一次。"));
    // Abandoned is a problem, not a cause, and can come with different causes, so the cause lookup
    // above cannot find it.
    const bool abandoned = std::any_of(failures.cbegin(), failures.cend(), [](const FileResult &r) {
        return r.problem == FileResult::Problem::Abandoned;
    });
    if (abandoned)
        advice.append(QStringLiteral("上次按“确定”或选“网格”保存的字母可能没有保存下来：请打开"
                                     "那时保存的页面看一看，需要时重新填好再保存。"));
    if (any({Cause::DanglingLink}))
        advice.append(QStringLiteral("本程序不替换你的链接%1，也不在它指向的地方新建文件。"
                                     "请把它指向的文件放回原处，或让链接指向现有的文件，"
                                     "或删除这个链接，然后再试。")
                          .arg(namesOf(Cause::DanglingLink)));
    if (any({Cause::InUse}))
        advice.append(QStringLiteral("请关闭正在使用该文件的程序（例如游戏），然后再试。"));
    if (any({Cause::NoSpace, Cause::TooLarge}))
        advice.append(QStringLiteral("请腾出磁盘空间，然后再试。"));
    if (any({Cause::DiskError}))
        advice.append(QStringLiteral("磁盘可能出了故障：请检查这块磁盘（Windows 上在磁盘的"
                                     "“属性 → 工具 → 检查”里），或把游戏和本程序放到别的磁盘上，"
                                     "然后再试。"));
    if (any({Cause::ReadOnlyFileSystem}))
        advice.append(QStringLiteral("请把游戏和本程序放在可以写入的磁盘上。"));
    // Chosen by the parameter and not by the preprocessor, so both wordings are compiled on every
    // system and either can be asked for.
    if (any({Cause::ReadOnlyFile}) && platform == AdvicePlatform::Windows)
        advice.append(QStringLiteral("本程序不改设成只读的文件。要让它写入，请在资源管理器里"
                                     "右键点%1，选“属性”，去掉“只读”前面的勾，然后再试。")
                          .arg(namesOf(Cause::ReadOnlyFile)));
    else if (any({Cause::ReadOnlyFile}))
        advice.append(QStringLiteral("本程序不改设成只读的文件。要让它写入，请给%1加上"
                                     "写权限（例如在终端里运行 chmod u+w，或在文件管理器的"
                                     "“属性 → 权限”里允许写入），然后再试。")
                          .arg(namesOf(Cause::ReadOnlyFile)));
    // Where the folder may be the wrong one, or one the user may not write to.
    const bool permission = any({Cause::PermissionDenied, Cause::NotPermitted});
    const bool permissionHere = anyHere({Cause::PermissionDenied, Cause::NotPermitted});
    // NoSuchFile and Unknown bring only this piece, as a sign that the program may be running in
    // the wrong folder.
    if (permissionHere || anyHere({Cause::NoSuchFile, Cause::Unknown}))
        advice.append(QStringLiteral("本程序需要在当前文件夹里写文件。"
                                     "请把本程序拷贝到魔兽的目录下运行。"));
    // On Windows, a denied "ml.dat" brings the folder advice and this one; a denied
    // "C:/Users/x/CustomKeys.txt" skips both and gets only the general permission line, since
    // running as administrator is advised just for the program's own folder. Elsewhere, a denied
    // "ml.dat" brings the folder advice and the general line.
    if (permissionHere && platform == AdvicePlatform::Windows)
        advice.append(QStringLiteral("游戏文件夹在 Program Files 下时，Windows 不让普通程序在那里"
                                     "写文件：请右键点本程序，选“以管理员身份运行”，或把整个"
                                     "游戏文件夹移到别处（例如 D:\\Games）。"));
    else if (permission)
        advice.append(QStringLiteral("请确认你有权在这个文件夹里写文件。"));
    // Joined without a separator because each piece is a full sentence ending in its own “。”; a
    // new piece must end the same way.
    return advice.join(QString());
}
