#include "FileProblemNotice.h"

#include "FileErrorText.h"
#include "MessageBox.h"

#include <algorithm>

void tellFileProblems(QWidget *parent, const QList<FileResult> &problems)
{
    const QString details = describeFileErrors(problems);
    if (details.isEmpty())
        return;
    QString text = details;
    const bool cannotWrite =
        std::any_of(problems.cbegin(), problems.cend(), [](const FileResult &result) {
            return result.problem == FileResult::Problem::CannotWrite;
        });
    if (cannotWrite)
        text += QStringLiteral("\n\n本程序需要在当前文件夹里写文件。"
                               "请把本程序拷贝到魔兽的目录下运行。");
    text += QStringLiteral("\n\n已保存的快捷键设置不会丢失。");
    MessageBox::show(parent, QMessageBox::Warning, QStringLiteral("Varnok"), text);
}
