/*
 * Lets the user pick a letter grid for the whole program and carries the pick out. The pointer and
 * the arrow keys both end in select(), which keeps one button lit, while clicks, Return and Escape
 * end in choose(). There the step is planned first, then the user is asked about files that are
 * not the program's, and only then is it applied. Saved letters go to the m_saved callback before
 * the summary is shown and the screen leaves. A refusal or a failed save keeps the screen open for
 * another try.
 */
#include "GridScreen.h"

#include "FileErrorText.h"
#include "FileProblemNotice.h"
#include "GridFiles.h"
#include "GridLayout.h"
#include "MenuLayout.h"
#include "MessageBox.h"
#include "SaveStepText.h"
#include "ScreenManager.h"
#include "ScreenNames.h"

#include <QKeyEvent>

namespace {

// The number of values in GridScreen::Choice and of buttons in the grid layout. select() wraps by
// it and then indexes hoverPairs(), so all of these must change together.
constexpr int kChoices = 6;

// Maps by name, so the two enums need not share an order. Cancel has no counterpart and would come
// out as Qwerty; choose() returns on Cancel before it gets here.
GridChoice gridChoiceOf(GridScreen::Choice choice)
{
    switch (choice) {
    case GridScreen::Choice::Azerty:
        return GridChoice::Azerty;
    case GridScreen::Choice::Qwertz:
        return GridChoice::Qwertz;
    case GridScreen::Choice::GameLetters:
        return GridChoice::GameLetters;
    case GridScreen::Choice::Undo:
        return GridChoice::Undo;
    case GridScreen::Choice::Qwerty:
    case GridScreen::Choice::Cancel:
        break;
    }
    return GridChoice::Qwerty;
}

// The keyboard's three rows, as the summary shows them.
QString rowsOf(GridChoice keyboard)
{
    QStringList rows;
    for (int row = 0; row < kCardRows; ++row) {
        QString keys;
        // gridKey() takes the column before the row.
        for (int column = 0; column < kCardColumns; ++column)
            keys += QLatin1Char(gridKey(keyboard, column, row));
        rows.append(keys);
    }
    return rows.join(QStringLiteral(" / "));
}

// Everything except Azerty and Qwertz reads as QWERTY, GameLetters and Undo included, so callers
// must sort those two out first.
QString keyboardName(GridChoice keyboard)
{
    switch (keyboard) {
    case GridChoice::Azerty:
        return QStringLiteral("AZERTY");
    case GridChoice::Qwertz:
        return QStringLiteral("QWERTZ");
    default:
        break;
    }
    return QStringLiteral("QWERTY");
}

const QString kHowToUndo = QStringLiteral("要改回原来的字母，在主菜单点“网格”，选“撤销”。");
const QString kWhenWritten = QStringLiteral("关闭主菜单时写进 CustomKeys.txt。");

// The choice as the screen names it.
QString choiceName(GridChoice choice)
{
    switch (choice) {
    case GridChoice::GameLetters:
        return QStringLiteral("游戏默认");
    case GridChoice::Undo:
        return QStringLiteral("撤销");
    default:
        break;
    }
    return QStringLiteral("网格 ") + keyboardName(choice);
}

// Asked before the choice replaces files that are not the program's: which
// and why, in the words an editor's page uses for them. True to go on.
bool replaceNotProgramsFiles(QWidget *parent, const GridStep &step)
{
    QStringList files;
    for (const FileResult &file : step.notPrograms)
        files.append(file.fileName);
    // The labels are asked of MessageBox, so that the text quotes the same words the buttons
    // carry.
    const QString ok = MessageBox::buttonLabel(QMessageBox::Ok);
    const QString cancel = MessageBox::buttonLabel(QMessageBox::Cancel);
    const QString text =
        describeFileErrors(step.notPrograms) + QStringLiteral("\n\n") + unusedLettersText(files) +
        QStringLiteral("。“%1”会用新的字母替换%2。要留下原来的文件，请按“%3”，把%4改名或"
                       "移走，然后再选。")
            .arg(choiceName(step.choice),
                 files.size() > 1 ? QStringLiteral("这些文件") : QStringLiteral("这个文件"), cancel,
                 files.size() > 1 ? QStringLiteral("它们") : QStringLiteral("它")) +
        QStringLiteral("\n\n按“%1”继续；按“%2”则不做这次选择，所有文件都保持原样。")
            .arg(ok, cancel);
    // Only an explicit Ok goes on; any other answer counts as a refusal.
    return MessageBox::show(parent, QMessageBox::Warning, QStringLiteral("Varnok"), text,
                            QMessageBox::Ok | QMessageBox::Cancel,
                            QMessageBox::Cancel) == QMessageBox::Ok;
}

// How many letters the choice changed, how many buttons it moved, and what
// it did.
QString summary(const GridResult &result)
{
    // Tested before the counts are used: with no file to save, the choice matched what was already
    // there, and choose() does not treat that as a failure.
    if (result.saved.files.isEmpty())
        return QStringLiteral("没有要改的：每个按钮已经是这样了。");
    const QString letters = QString::number(result.letters);
    const QString moved = QString::number(result.moved);
    // The two cases that are not keyboards return from here. What falls through is a grid, the
    // only kind for which keyboardName() and rowsOf() make sense.
    switch (result.choice) {
    case GridChoice::GameLetters:
        return QStringLiteral("已把 %1 个字母改回游戏原来的字母").arg(letters) +
               (result.moved > 0
                    ? QStringLiteral("，网格移开的 %1 个按钮也回到了原来的位置").arg(moved)
                    : QString()) +
               QStringLiteral("。") + kWhenWritten + QStringLiteral("\n\n") + kHowToUndo;
    case GridChoice::Undo:
        return QStringLiteral("已撤销上一次的选择，改回了 %1 个字母").arg(letters) +
               (result.moved > 0 ? QStringLiteral("和 %1 个按钮的位置").arg(moved) : QString()) +
               QStringLiteral("，CustomKeys.txt 里被改过的行也会照原样写回。") + kWhenWritten +
               QStringLiteral("\n\n再选一次“撤销”，又会改回来。");
    default:
        break;
    }
    QString text = QStringLiteral("已按网格 %1 改了 %2 个字母：每个按钮用它在命令卡上的位置对应的键"
                                  "（%3），学习技能用它在学习技能卡上的位置对应的键。")
                       .arg(keyboardName(result.choice), letters, rowsOf(result.choice));
    if (result.moved > 0)
        text += QStringLiteral("有 %1 个按钮和同一张命令卡上的别的按钮在同一个位置（游戏会把其中"
                               "一个挪到别处），已把它们移到空着的位置，用那里的键。")
                    .arg(moved);
    return text + kWhenWritten + QStringLiteral("\n\n") + kHowToUndo;
}

} // namespace

// The callback may be empty; choose() tests it before calling.
GridScreen::GridScreen(ScreenManager &screens, Saved saved)
    : MenuScreen(MenuLayouts::gridChoice(), screens), m_saved(std::move(saved))
{
}

// Opens on the first choice, QWERTY, whatever was lit before.
void GridScreen::onActivated()
{
    select(0);
}

// The number comes from the grid layout's own steps, 0 to 5, and is cast without a check, so the
// layout must number them in the order of Choice.
void GridScreen::ownStep(int number)
{
    choose(Choice(number));
}

// Accepts an index one step past either end. The remainder of a negative number is negative in
// C++, hence the added kChoices: -1 gives -1, then 5, so Up from the first choice lights the last;
// 6 gives 0.
void GridScreen::select(int index)
{
    m_selected = (index % kChoices + kChoices) % kChoices;
    resetHover();
    highlightPair(hoverPairs().at(m_selected));
}

// Brings m_selected in line with the pointer, so that the arrow keys go on from the button it lit.
// Pairs are matched by their normal picture's number, which is unique within the screen; the
// action they hold cannot be compared.
void GridScreen::onPairLit(const HoverPair &pair)
{
    for (int index = 0; index < hoverPairs().size(); ++index) {
        if (hoverPairs().at(index).normal == pair.normal)
            select(index);
    }
}

void GridScreen::mouseMoveEvent(QMouseEvent *event)
{
    // The bare surface puts the buttons out, but one choice stays lit.
    MenuScreen::mouseMoveEvent(event);
    select(m_selected);
}

// Backtab is what Qt reports for Shift+Tab, so it goes up like the Up key. Handled keys return
// here and do not reach MenuScreen.
void GridScreen::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Backtab:
        select(m_selected - 1);
        return;
    case Qt::Key_Down:
    case Qt::Key_Tab:
        select(m_selected + 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose(selected());
        return;
    case Qt::Key_Escape:
        choose(Choice::Cancel);
        return;
    default:
        break;
    }
    MenuScreen::keyPressEvent(event);
}

void GridScreen::leave()
{
    screens().leaveFor(name(), ScreenManager::Leaving::Unload, ScreenNames::mainMenu());
}

// The order matters: the plan must be known to be usable, and its foreign files agreed to, before
// applyGridStep() replaces anything. Each early return except Cancel's leaves the screen open.
void GridScreen::choose(Choice choice)
{
    if (choice == Choice::Cancel) {
        leave();
        return;
    }
    const GridStep step = planGridStep(gridChoiceOf(choice));
    // Having nothing to undo is ordinary, so it gets an information box, not a warning.
    if (step.choice == GridChoice::Undo && !step.undo.found) {
        MessageBox::show(this, QMessageBox::Information, QStringLiteral("Varnok"),
                         QStringLiteral("还没有可以撤销的选择。"));
        return;
    }
    if (!step.undo.result.ok()) {
        MessageBox::show(this, QMessageBox::Warning, QStringLiteral("Varnok"),
                         describeFileError(step.undo.result) +
                             QStringLiteral("\n\n没有撤销，所有字母都没有改动。"));
        return;
    }
    // 取消 there leaves the screen as it is, to choose again or leave.
    if (!step.notPrograms.isEmpty() && !replaceNotProgramsFiles(this, step))
        return;
    const GridResult result = applyGridStep(step);
    // An empty file list means nothing had to change, so it passes on to summary(), which has
    // words for it.
    if (!result.saved.files.isEmpty() && !result.saved.ok()) {
        // Nothing was saved: the choice can be tried again, or left.
        MessageBox::show(this, QMessageBox::Warning, QStringLiteral("Varnok"),
                         gridStepText(result.saved));
        return;
    }
    // Calling an empty std::function would throw, so it is tested first. The editors hear of the
    // letters before any box holds things up.
    if (m_saved && !result.saved.confirmed.isEmpty())
        m_saved(result.saved.confirmed);
    // Waiting files do not make the save a failure: the warning comes first, then the usual
    // summary.
    if (!result.saved.waiting.isEmpty())
        MessageBox::show(this, QMessageBox::Warning, QStringLiteral("Varnok"),
                         gridStepText(result.saved));
    MessageBox::show(this, QMessageBox::Information, QStringLiteral("Varnok"), summary(result));
    leave();
}
