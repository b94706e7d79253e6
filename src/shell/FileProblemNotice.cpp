#include "FileProblemNotice.h"

#include "FileErrorText.h"
#include "MessageBox.h"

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
    text += QStringLiteral("\n\n已保存的快捷键设置不会丢失。");
    MessageBox::show(parent, QMessageBox::Warning, QStringLiteral("Varnok"), text);
}
