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

} // namespace

QString saveStepText(const CategoryConfirm &step)
{
    using Outcome = FileCommit::Outcome;
    const QString failure = describeFileError(step.failure);
    switch (step.outcome) {
    case Outcome::New:
        return {};
    case Outcome::NewAtNextStart:
        return withAdvice(failure + QStringLiteral("\n\n本页的字母已经确认，但 %1 暂时改写不了："
                                                   "本程序退出或下次启动时会把它补上。")
                                        .arg(listed(step.waiting)),
                          step.failure);
    case Outcome::Old:
    case Outcome::OldAtNextStart:
        break;
    }
    QString text = failure + QStringLiteral("\n\n这次的修改没有保存");
    if (step.outcome == Outcome::Old) {
        text += QStringLiteral("，%1 都没有改动").arg(listed(step.files));
    } else {
        QStringList untouched = step.files;
        for (const QString &waiting : step.waiting)
            untouched.removeAll(waiting);
        text += QStringLiteral("：%1 暂时还原不了，本程序退出或下次启动时会把它还原")
                    .arg(listed(step.waiting));
        if (!untouched.isEmpty())
            text += QStringLiteral("；%1 都没有改动").arg(listed(untouched));
    }
    text += QStringLiteral("。填好的字母仍留在本页上。");
    text = withAdvice(text, step.failure);
    return text + QStringLiteral("\n\n之后再按“确定”；按“取消”则放弃这次的修改。");
}
