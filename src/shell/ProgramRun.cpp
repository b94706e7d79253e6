#include "ProgramRun.h"

#include "CustomKeys.h"
#include "FileErrorText.h"
#include "HotkeyCategory.h"
#include "MessageBox.h"
#include "Module1.h"
#include "ScreenManager.h"
#include "ScreenNames.h"
#include "SkinnedScreen.h"

#include <QCoreApplication>

namespace {

// The buttons' own labels, in whatever language Qt shows them.
QString buttonLabel(const char *text)
{
    return QCoreApplication::translate("QPlatformTheme", text);
}

QString assemblyFailureText(const FileResult &result)
{
    return describeFileError(result) +
           QStringLiteral("\n\n按“%1”再写一次；按“%2”则不写 CustomKeys.txt 直接退出，"
                          "原来的 CustomKeys.txt 保持不变，片段文件 yx.dat、dw.dat、ml.dat、jz.dat "
                          "留在文件夹里。已确认的快捷键仍保存在 yxchange.dat、dwchange.dat、"
                          "mlchange.dat、jzchange.dat 中。")
               .arg(buttonLabel("Retry"), buttonLabel("Abort"));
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
    // The editors first, each loading its category, then help and the menu.
    QList<FileResult> problems;
    for (const HotkeyCategory *category : Categories::startupOrder())
        screens.load(QString::fromUtf8(category->screen), &problems);
    screens.load(ScreenNames::help(), &problems);
    screens.load(ScreenNames::categoryMenu(), &problems);
    Module1::keysChanged = Module1::False;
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
