#include "SaveStepText.h"

#include "FileErrorText.h"

#include <QStringList>

namespace {

QString listed(const QStringList &files)
{
    if (files.size() < 2)
        return files.join(QString());
    return QStringLiteral("%1 和 %2")
        .arg(files.mid(0, files.size() - 1).join(QStringLiteral("、")), files.last());
}

QString withAdvice(QString text, const FileResult &failure)
{
    const QString advice = adviceFor({failure});
    if (!advice.isEmpty())
        text += QStringLiteral("\n\n") + advice;
    return text;
}

// How a screen speaks of its step: an OK of a page, or a 网格 choice.
struct StepWords
{
    QString taken;   // what is saved, when the step was taken
    QString dropped; // what is not saved, when it was not
    // When nothing changed: every file at once, or empty to name them.
    QString allUntouched;
    QString keptHere; // what the screen still holds
    QString next;     // what the player can do now
};

QString stepText(const CategoryConfirm &step, const StepWords &words)
{
    using Outcome = FileCommit::Outcome;
    const QString failure = describeFileError(step.failure);
    switch (step.outcome) {
    case Outcome::New:
        return {};
    case Outcome::NewAtNextStart:
        return withAdvice(failure + QStringLiteral("\n\n%1已经确认，但 %2 暂时改写不了："
                                                   "本程序退出或下次启动时会把它补上。")
                                        .arg(words.taken, listed(step.waiting)),
                          step.failure);
    case Outcome::Old:
    case Outcome::OldAtNextStart:
        break;
    }
    QString text = failure + QStringLiteral("\n\n%1没有保存").arg(words.dropped);
    if (step.outcome == Outcome::Old) {
        text += words.allUntouched.isEmpty()
                    ? QStringLiteral("，%1 都没有改动").arg(listed(step.files))
                    : QStringLiteral("，") + words.allUntouched;
    } else {
        QStringList untouched = step.files;
        for (const QString &waiting : step.waiting)
            untouched.removeAll(waiting);
        text += QStringLiteral("：%1 暂时还原不了，本程序退出或下次启动时会把它还原")
                    .arg(listed(step.waiting));
        if (!untouched.isEmpty())
            text += words.allUntouched.isEmpty()
                        ? QStringLiteral("；%1 都没有改动").arg(listed(untouched))
                        : QStringLiteral("；其余的文件都没有改动");
    }
    text += QStringLiteral("。") + words.keptHere;
    text = withAdvice(text, step.failure);
    return text + QStringLiteral("\n\n") + words.next;
}

} // namespace

QString saveStepText(const CategoryConfirm &step)
{
    return stepText(step, {QStringLiteral("本页的字母"), QStringLiteral("这次的修改"), QString(),
                           QStringLiteral("填好的字母仍留在本页上。"),
                           QStringLiteral("之后再按“确定”；按“取消”则放弃这次的修改。")});
}

QString gridStepText(const CategoryConfirm &step)
{
    // A choice touches every race's files: they are not named one by one.
    return stepText(step, {QStringLiteral("这次网格的选择"), QStringLiteral("这次网格的选择"),
                           QStringLiteral("所有文件都没有改动，每个按钮仍是原来的字母"), QString(),
                           QStringLiteral("之后可以再选一次；选“取消”则什么都不改。")});
}
