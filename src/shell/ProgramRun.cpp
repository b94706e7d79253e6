#include "ProgramRun.h"

#include "CustomKeys.h"
#include "FileErrorText.h"
#include "HotkeyCategory.h"
#include "Leftovers.h"
#include "MessageBox.h"
#include "Module1.h"
#include "RunStart.h"
#include "ScreenManager.h"
#include "ScreenNames.h"
#include "SkinnedScreen.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The buttons' own labels, in whatever language Qt shows them.
QString buttonLabel(const char *text)
{
    return QCoreApplication::translate("QPlatformTheme", text);
}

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
    for (const HotkeyCategory *category : Categories::assemblyOrder())
        names.append(QString::fromLatin1(category->*file));
    return names;
}

// Says only what is so: a file that is not there is neither kept nor left.
QString assemblyFailureText(const FileResult &result)
{
    const QString customKeys = QString::fromLatin1(kCustomKeysFile);
    QString text = describeFileError(result) +
                   QStringLiteral("\n\n按“%1”再试一次；按“%2”则不写 %3 直接退出")
                       .arg(buttonLabel("Retry"), buttonLabel("Abort"), customKeys);
    if (QFileInfo::exists(customKeys))
        text += QStringLiteral("，原来的 %1 保持不变").arg(customKeys);
    text += QStringLiteral("。");
    const QString separator = QStringLiteral("、");
    const QStringList fragments = present(categoryFiles(&HotkeyCategory::fragmentFile));
    if (!fragments.isEmpty())
        text += QStringLiteral("片段文件 %1 留在文件夹里。").arg(fragments.join(separator));
    const QStringList saved = present(categoryFiles(&HotkeyCategory::savedChoicesFile));
    if (!saved.isEmpty())
        text += QStringLiteral("已确认的快捷键保存在 %1 中。").arg(saved.join(separator));
    return text;
}

QString backupText(const QString &backupFile)
{
    return QStringLiteral(
               "原来的 CustomKeys.txt 里有本程序不写的内容（别的种族、别的快捷键或注释），"
               "已原样备份到同一文件夹里的“%1”。\n\n"
               "新的 CustomKeys.txt 只有兽族的快捷键。要找回别的内容，"
               "请用记事本打开备份文件，把需要的行复制到新的 CustomKeys.txt 中。")
        .arg(backupFile);
}

// True when the user chose to try again.
bool askRetry(QWidget *parent, const FileResult &result)
{
    const QMessageBox::StandardButton answer = MessageBox::show(
        parent, QMessageBox::Warning, QStringLiteral("Varnok"), assemblyFailureText(result),
        QMessageBox::Retry | QMessageBox::Abort, QMessageBox::Retry);
    return answer == QMessageBox::Retry;
}

} // namespace

QList<FileResult> startProgram(ScreenManager &screens)
{
    // Temporary files left by a run that was killed while writing go first;
    // then the editors, each loading its category, then help and the menu.
    QList<FileResult> problems = removeLeftovers();
    for (const HotkeyCategory *category : Categories::startupOrder())
        screens.load(QString::fromUtf8(category->screen), &problems);
    screens.load(ScreenNames::help(), &problems);
    screens.load(ScreenNames::categoryMenu(), &problems);
    RunStart::finish();
    return problems;
}

void exitProgram(ScreenManager &screens)
{
    QWidget *parent = screens.screen(ScreenNames::mainMenu());
    for (;;) {
        const bool wanted = Module1::keysChanged == Module1::True;
        const ExitReport report = finishRun();
        if (wanted && !report.assembled) {
            if (askRetry(parent, report.assembly.result))
                continue;
            break;
        }
        if (!report.assembly.backupFile.isEmpty()) {
            MessageBox::show(parent, QMessageBox::Information, QStringLiteral("Varnok"),
                             backupText(report.assembly.backupFile));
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
