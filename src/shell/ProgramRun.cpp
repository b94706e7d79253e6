#include "ProgramRun.h"

#include "CategoryFiles.h"
#include "CustomKeys.h"
#include "CustomKeysLocation.h"
#include "FileCommit.h"
#include "FileErrorText.h"
#include "HotkeyCategory.h"
#include "Leftovers.h"
#include "MessageBox.h"
#include "Module1.h"
#include "OwnFiles.h"
#include "Race.h"
#include "RunStart.h"
#include "ScreenManager.h"
#include "ScreenNames.h"
#include "SkinnedScreen.h"
#include "Startup.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The files among `names` that are in the working folder now.
QStringList present(const QStringList &names)
{
    QStringList found;
    for (const QString &name : names) {
        if (QFileInfo(name).isFile())
            found.append(name);
    }
    return found;
}

QStringList categoryFiles(const char *HotkeyCategory::*file)
{
    QStringList names;
    for (const HotkeyCategory *category : Categories::all())
        names.append(QString::fromLatin1(category->*file));
    return names;
}

// CustomKeys.txt and its backups as the player finds them: bare names in the
// game's folder, full paths in the documents folder.
QString customKeysName()
{
    return customKeysLocation().shownName();
}

QString backupName(const AssemblyReport &backedUp)
{
    return QDir::toNativeSeparators(backedUp.backupFile);
}

// The backup's name alone, for a message that has just named its folder.
QString backupNameBeside(const AssemblyReport &backedUp)
{
    return QFileInfo(backedUp.backupFile).fileName();
}

// Says only what is so: a file that is not there is neither kept nor left.
QString assemblyFailureText(const FileResult &result, const AssemblyReport &backedUp)
{
    const QString customKeys = customKeysName();
    QString text = describeFileError(result);
    const QString advice = adviceFor({result});
    if (!advice.isEmpty())
        text += QStringLiteral("\n\n") + advice;
    text += QStringLiteral("\n\n按“%1”再试一次；按“%2”则不写 %3 直接退出")
                .arg(MessageBox::buttonLabel(QMessageBox::Retry),
                     MessageBox::buttonLabel(QMessageBox::Abort), customKeys);
    if (QFileInfo::exists(customKeysLocation().path))
        text += QStringLiteral("，原来的 %1 保持不变").arg(customKeys);
    text += QStringLiteral("。");
    if (backedUp.backup == AssemblyReport::Backup::MovedAside)
        text += QStringLiteral("原来的 %1 已改名为“%2”。").arg(customKeys, backupName(backedUp));
    else if (backedUp.backup != AssemblyReport::Backup::None)
        text += QStringLiteral("原来的 %1 已备份为“%2”。").arg(customKeys, backupName(backedUp));
    const QString separator = QStringLiteral("、");
    const QStringList fragments = present(categoryFiles(&HotkeyCategory::fragmentFile));
    if (!fragments.isEmpty())
        text += QStringLiteral("片段文件 %1 留在文件夹里。").arg(fragments.join(separator));
    const QStringList saved = present(categoryFiles(&HotkeyCategory::savedChoicesFile));
    if (!saved.isEmpty())
        text += QStringLiteral("已确认的快捷键保存在 %1 中。").arg(saved.join(separator));
    return text;
}

// A changed line as the player finds it in the file: "[AOwk] Hotkey: Q → W".
QString changeText(const KeyLineChange &change)
{
    const QString oldValue =
        change.oldValue.isEmpty() ? QStringLiteral("（空）") : QString::fromUtf8(change.oldValue);
    return QStringLiteral("[%1] %2: %3 → %4")
        .arg(QString::fromUtf8(change.section), QString::fromUtf8(change.key), oldValue,
             QString::fromUtf8(change.newValue));
}

// Up to three of the changed lines, and how many more there are.
QString changesText(const QList<KeyLineChange> &changes)
{
    constexpr qsizetype kNamed = 3;
    QStringList named;
    for (qsizetype i = 0; i < changes.size() && i < kNamed; ++i)
        named.append(changeText(changes.at(i)));
    QString text = named.join(QStringLiteral("；"));
    if (changes.size() > kNamed)
        text += QStringLiteral("；另有 %1 行").arg(changes.size() - kNamed);
    return text;
}

// The player's own tooltip lines, whose words stay and whose letters follow
// the keys.
QString tooltipChangesText(const QList<KeyLineChange> &changes)
{
    return QStringLiteral("有 %1 行你自己写的按钮提示（Tip= 等）里的字母已随快捷键改写，"
                          "文字不变：%2。")
        .arg(changes.size())
        .arg(changesText(changes));
}

// Where the old file went, and why.
QString backupText(const AssemblyReport &backedUp)
{
    switch (backedUp.backup) {
    case AssemblyReport::Backup::MovedAside:
        return QStringLiteral("原来的 %1 太大（超过 16 MB），本程序无法读取，"
                              "已把它原样改名为同一文件夹里的“%2”，新的 CustomKeys.txt "
                              "只有本程序写的快捷键。")
            .arg(customKeysName(), backupNameBeside(backedUp));
    case AssemblyReport::Backup::Converted: {
        QString text = QStringLiteral("%1 原来是 UTF-16 编码（记事本里的“Unicode”），"
                                      "已转换成游戏读取的 UTF-8 编码写出，每一行都保留，"
                                      "转换前已把原文件原样备份到同一文件夹里的“%2”。")
                           .arg(customKeysName(), backupNameBeside(backedUp));
        if (!backedUp.changes.isEmpty())
            text += QStringLiteral("另外有 %1 行快捷键与本程序这次启动时显示的字母不同，"
                                   "已按本程序的字母改写：%2。")
                        .arg(backedUp.changes.size())
                        .arg(changesText(backedUp.changes));
        if (!backedUp.tooltipChanges.isEmpty())
            text += QStringLiteral("另外") + tooltipChangesText(backedUp.tooltipChanges);
        return text;
    }
    case AssemblyReport::Backup::KeysChanged: {
        QStringList what;
        if (!backedUp.changes.isEmpty())
            what.append(QStringLiteral("有 %1 行快捷键与本程序这次启动时显示的字母不同，"
                                       "已按本程序的字母改写：%2。")
                            .arg(backedUp.changes.size())
                            .arg(changesText(backedUp.changes)));
        if (!backedUp.tooltipChanges.isEmpty())
            what.append(tooltipChangesText(backedUp.tooltipChanges));
        return QStringLiteral("%1 里%2改写前已把原文件原样备份到同一文件夹里的“%3”。")
            .arg(customKeysName(), what.join(QStringLiteral("另外")), backupNameBeside(backedUp));
    }
    case AssemblyReport::Backup::None:
        break;
    }
    return {};
}

// Said when it happens, not only when the next run finds the file too large.
QString sizeLimitText()
{
    return QStringLiteral("写出的 %1 超过了 16 MB：本程序下次运行时不再读取它，"
                          "下次写出时会把它原样改名为备份文件，另写一个只有本程序快捷键的 "
                          "CustomKeys.txt。")
        .arg(customKeysName());
}

// A game of patch 1.30 or later reads the file from the documents folder, not
// from its own: the player who looks for it in the game's folder, or has not
// set the game's hotkeys to custom, learns where it went and what to set.
QString documentsText()
{
    return QStringLiteral("这是 1.30 或更新版本的魔兽争霸，游戏从“文档”文件夹读取快捷键，"
                          "所以快捷键写进了 %1，请在游戏的选项里把快捷键设为“自定义”。")
        .arg(customKeysName());
}

// Such a game, where no documents folder was found: the file stays beside
// the program, and the player learns that the game will not read it there
// and where it has to go.
QString noDocumentsText()
{
    return QStringLiteral("这是 1.30 或更新版本的魔兽争霸，游戏从“文档”文件夹读取快捷键，"
                          "但本程序找不到你的“文档”文件夹，所以快捷键写进了当前文件夹里的 "
                          "%1，游戏不会从这里读取它。请把它拷贝到“文档”文件夹里的 %2 "
                          "文件夹中，并在游戏的选项里把快捷键设为“自定义”。")
        .arg(customKeysName(), QDir::toNativeSeparators(QLatin1String(kCustomKeysInDocuments)));
}

// Whether any category of any race had a saved-choices file when the run
// started: a folder without one is one the program has not written from yet.
bool g_savedChoicesAtStart = false;

bool anySavedChoices()
{
    const QStringList names = categoryFiles(&HotkeyCategory::savedChoicesFile);
    return std::any_of(names.cbegin(), names.cend(),
                       [](const QString &name) { return QFileInfo(name).isFile(); });
}

// True when the user chose to try again.
bool askRetry(QWidget *parent, const FileResult &result, const AssemblyReport &backedUp)
{
    const QMessageBox::StandardButton answer =
        MessageBox::show(parent, QMessageBox::Warning, QStringLiteral("Varnok"),
                         assemblyFailureText(result, backedUp),
                         QMessageBox::Retry | QMessageBox::Abort, QMessageBox::Retry);
    return answer == QMessageBox::Retry;
}

} // namespace

QList<FileResult> startProgram(ScreenManager &screens)
{
    // A step that a killed run left half-way is finished first, so that
    // every file is all old or all new; then the temporary files it left go,
    // then the editors load, each its category, then help and the menu.
    RunStart::begin();
    QList<FileResult> problems = FileCommit::finishInterrupted(OwnFiles::isCommittedFile);
    g_savedChoicesAtStart = anySavedChoices();
    // While another copy is saving, its temporary files are its own; that
    // is said once.
    const bool otherCopySaving =
        std::any_of(problems.cbegin(), problems.cend(), [](const FileResult &r) {
            return r.cause == FileResult::Cause::OtherCopySaving;
        });
    if (!otherCopySaving)
        problems += removeLeftovers();
    problems += removeStaleFragments();
    {
        const CustomKeysReading reading;
        for (const HotkeyCategory *category : Races::orc().startupOrder())
            screens.load(QString::fromUtf8(category->screen), &problems);
    }
    screens.load(ScreenNames::help(), &problems);
    screens.load(ScreenNames::categoryMenu(), &problems);
    RunStart::finish();
    return problems;
}

void exitProgram(ScreenManager &screens)
{
    QWidget *parent = screens.screen(ScreenNames::mainMenu());
    // A try that moved the old file aside or backed it up before failing
    // still did so: later tries and the messages say where it went.
    AssemblyReport backedUp;
    // The first exit that writes for a game that reads the documents
    // folder says where the file went: the first from a game folder the
    // program has not written from, or the one that makes the file.
    const CustomKeysLocation &location = customKeysLocation();
    const bool firstForNewerGame = (location.inDocuments || location.noDocumentsFolder) &&
                                   (!g_savedChoicesAtStart || !QFileInfo::exists(location.path));
    for (;;) {
        const bool wanted = Module1::keysChanged == Module1::True;
        const ExitReport report = finishRun();
        if (report.assembly.backup != AssemblyReport::Backup::None)
            backedUp = report.assembly;
        if (wanted && !report.assembled) {
            if (askRetry(parent, report.assembly.result, backedUp))
                continue;
            break;
        }
        QStringList notice;
        if (report.assembled && firstForNewerGame)
            notice.append(location.inDocuments ? documentsText() : noDocumentsText());
        if (backedUp.backup != AssemblyReport::Backup::None)
            notice.append(backupText(backedUp));
        if (report.assembled && report.assembly.pastSizeLimit)
            notice.append(sizeLimitText());
        if (!notice.isEmpty()) {
            MessageBox::show(parent, QMessageBox::Information, QStringLiteral("Varnok"),
                             notice.join(QStringLiteral("\n\n")));
        }
        // Only a step of this run is told of here: a folder or pipe of the
        // record's name the start has named, and another copy's step is
        // that copy's.
        if (report.ownStepWaits) {
            MessageBox::show(parent, QMessageBox::Warning, QStringLiteral("Varnok"),
                             describeFileErrors(report.unfinished) +
                                 QStringLiteral("\n\n这次确认的修改还有文件没能改写完，"
                                                "本程序下次启动时会再把它改写完。") +
                                 QStringLiteral("\n\n") + adviceFor(report.unfinished));
        }
        if (!report.deletions.isEmpty()) {
            MessageBox::show(parent, QMessageBox::Warning, QStringLiteral("Varnok"),
                             describeFileErrors(report.deletions) +
                                 QStringLiteral("\n\n这些临时文件可以手动删除。"));
        }
        break;
    }
    screens.unloadAll();
    screens.quit();
}
