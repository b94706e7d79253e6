/*
 * Gets the answer to each message from a modal QMessageBox or, when one is set, from the stored
 * hook. show and buttonLabel both call installQtTranslation first, so a label quoted in a text
 * agrees with the button drawn. The hook sits in one function-local static that setTestHook
 * replaces and show consults.
 */
#include "MessageBox.h"

#include "ProgramSetup.h"

#include <QCoreApplication>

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

QString MessageBox::buttonLabel(QMessageBox::StandardButton button)
{
    installQtTranslation();
    const char *text = "OK";
    switch (button) {
    case QMessageBox::Cancel:
        text = "Cancel";
        break;
    case QMessageBox::Retry:
        text = "Retry";
        break;
    case QMessageBox::Abort:
        text = "Abort";
        break;
    // Buttons not listed above, Yes for instance, get the label of OK.
    default:
        break;
    }
    // With no translation found, translate returns the English text.
    return QCoreApplication::translate("QPlatformTheme", text);
}

void MessageBox::information(QWidget *parent, const QString &title, const QString &text)
{
    show(parent, QMessageBox::Information, title, text);
}

void MessageBox::setTestHook(TestHook hook)
{
    testHook() = std::move(hook);
}
