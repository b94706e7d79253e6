#include "MessageBox.h"

#include "ProgramSetup.h"

namespace {

MessageBox::TestHook &testHook()
{
    static MessageBox::TestHook hook;
    return hook;
}

} // namespace

QMessageBox::StandardButton MessageBox::show(QWidget *parent, QMessageBox::Icon icon,
                                             const QString &title, const QString &text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    installQtTranslation();
    if (testHook())
        return testHook()(Shown{icon, title, text, buttons});
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MessageBox::information(QWidget *parent, const QString &title, const QString &text)
{
    show(parent, QMessageBox::Information, title, text);
}

void MessageBox::setTestHook(TestHook hook)
{
    testHook() = std::move(hook);
}
