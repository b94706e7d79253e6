#include "FileProblemNotice.h"

#include "FileErrorText.h"
#include "MessageBox.h"

#include <QStringList>

#include <algorithm>

namespace {

// The files of the program's names that it could not read as its own (too
// large, not letters, unreadable): they gave no letters. A folder or pipe
// in their place is not among them.
QStringList unreadFiles(const QList<FileResult> &problems)
{
    QStringList files;
    for (const FileResult &result : problems) {
        using Cause = FileResult::Cause;
        if (result.problem == FileResult::Problem::CannotRead &&
            result.cause != Cause::IsDirectory && result.cause != Cause::NotRegularFile &&
            !files.contains(result.fileName))
            files.append(result.fileName);
    }
    return files;
}

} // namespace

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
    const QStringList replaced = unreadFiles(problems);
    // A save abandoned at start may have lost letters: nothing says otherwise.
    const bool abandoned = std::any_of(problems.cbegin(), problems.cend(), [](const FileResult &r) {
        return r.problem == FileResult::Problem::Abandoned;
    });
    if (replaced.isEmpty()) {
        if (!abandoned)
            text += QStringLiteral("\n\n已保存的快捷键设置不会丢失。");
    } else {
        text += QStringLiteral("\n\n") + unusedLettersText(replaced) +
                QStringLiteral("，页面上是游戏原来的字母。这个文件先保持原样；在用到它的页面上"
                               "按“确定”保存时，本程序会用页面上的字母替换它。");
    }
    MessageBox::show(parent, QMessageBox::Warning, QStringLiteral("Varnok"), text);
}

QString unusedLettersText(const QStringList &files)
{
    return QStringLiteral("%1 里的字母没有用上").arg(files.join(QStringLiteral("、")));
}
