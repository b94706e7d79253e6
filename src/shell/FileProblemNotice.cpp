#include "FileProblemNotice.h"

#include "FileErrorText.h"
#include "MessageBox.h"

#include <QStringList>

#include <algorithm>

void tellFileProblems(QWidget *parent, const QList<FileResult> &problems)
{
    const QString details = describeFileErrors(problems);
    if (details.isEmpty())
        return;
    QString text = details;
    // A file that could not be read is one of the program's own that is
    // damaged or in the way; the advice is about the ones it must write.
    QList<FileResult> notWritten;
    for (const FileResult &result : problems) {
        if (result.problem != FileResult::Problem::CannotRead)
            notWritten.append(result);
    }
    const QString advice = adviceFor(notWritten);
    if (!advice.isEmpty())
        text += QStringLiteral("\n\n") + advice;
    // A file of the program's name that it cannot read (too large, not
    // letters, unreadable) gave no letters, and the next OK of its page
    // replaces it; a folder or pipe in its place stays, and stops that OK.
    QStringList replaced;
    for (const FileResult &result : problems) {
        using Cause = FileResult::Cause;
        if (result.problem == FileResult::Problem::CannotRead &&
            result.cause != Cause::IsDirectory && result.cause != Cause::NotRegularFile &&
            !replaced.contains(result.fileName))
            replaced.append(result.fileName);
    }
    // A save abandoned at start may have lost letters: nothing says otherwise.
    const bool abandoned = std::any_of(problems.cbegin(), problems.cend(), [](const FileResult &r) {
        return r.problem == FileResult::Problem::Abandoned;
    });
    if (replaced.isEmpty()) {
        if (!abandoned)
            text += QStringLiteral("\n\n已保存的快捷键设置不会丢失。");
    } else {
        text +=
            QStringLiteral("\n\n%1 里的字母没有用上，页面上是游戏原来的字母。这个文件先保持"
                           "原样；在用到它的页面上按“确定”保存时，本程序会用页面上的字母替换它。")
                .arg(replaced.join(QStringLiteral("、")));
    }
    MessageBox::show(parent, QMessageBox::Warning, QStringLiteral("Varnok"), text);
}
