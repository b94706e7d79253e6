#pragma once

#include <QMessageBox>

#include <functional>

class QWidget;

// Every message the program shows goes through here, so tests can observe and
// answer it without running a real modal loop.
namespace MessageBox {

struct Shown
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// Shows a modal box and returns the button that closed it.
QMessageBox::StandardButton show(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                 const QString &text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                 QMessageBox::StandardButton defaultButton = QMessageBox::Ok);

// A standard button's label as the box shows it (确定, 取消, 重试 ...), for
// a text that tells the player which to press.
QString buttonLabel(QMessageBox::StandardButton button);

// The modal notice with a single OK button.
void information(QWidget *parent, const QString &title, const QString &text);

// While a hook is set, no box is shown: the hook sees what would have been
// shown and answers for the user. Pass an empty function to remove it.
using TestHook = std::function<QMessageBox::StandardButton(const Shown &)>;
void setTestHook(TestHook hook);

} // namespace MessageBox
