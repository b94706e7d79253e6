// A stand-in for the category editor screen: it loads and confirms its
// category with plain letters and offers OK and Cancel, so that start-up and
// navigation work before the real editor is in place.

#include "EditorScreenFactory.h"

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "FileErrorText.h"
#include "HotkeyCategory.h"
#include "MessageBox.h"
#include "ScreenManager.h"
#include "ScreenNames.h"
#include "SkinnedScreen.h"

namespace {

class PlaceholderEditorScreen : public SkinnedScreen
{
public:
    PlaceholderEditorScreen(const HotkeyCategory &category, ScreenManager &screens)
        : SkinnedScreen(
              QString::fromUtf8(category.screen), QSize(797, 546),
              QStringLiteral(":/art/%1_background.jpg").arg(QString::fromLatin1(category.id))),
          m_category(category), m_screens(screens), m_letters(category)
    {
        // Each button is two pictures on one rectangle, the plain one and its bright twin: 1 and 2
        // for OK, 3 and 4 for Cancel.
        addPicture(1, QRect(600, 504, 80, 34), QStringLiteral(":/art/ok.jpg"));
        addPicture(2, QRect(600, 504, 80, 34), QStringLiteral(":/art/ok_bright.jpg"));
        addPicture(3, QRect(696, 504, 80, 34), QStringLiteral(":/art/cancel.jpg"));
        addPicture(4, QRect(696, 504, 80, 34), QStringLiteral(":/art/cancel_bright.jpg"));
        addHoverPair({1, 2, {}, [this] { confirm(); }});
        addHoverPair({3, 4, {}, [this] { leave(); }});
        setCloseAction([this] { leave(); });
    }

    QList<FileResult> onLoad() override
    {
        resetHover();
        // Both results are returned, the saved choices first and the fragment second, whether or
        // not either failed.
        const CategoryLoad load = loadCategory(m_category, m_letters);
        return {load.savedChoices.result, load.fragment};
    }

private:
    void confirm()
    {
        // A failure does not keep the player here: the first one is described in a modal box, and
        // once that closes the screen is left as after a success.
        const CategoryConfirm result = confirmCategory(m_category, m_letters);
        if (!result.ok())
            MessageBox::show(this, QMessageBox::Warning, QStringLiteral("Varnok"),
                             describeFileError(result.firstFailure()));
        leave();
    }

    // Cancel and the close request come straight here, so confirmCategory is not called for them.
    void leave()
    {
        m_screens.unload(name());
        m_screens.show(ScreenNames::categoryMenu());
    }

    // Held by reference, so the category and the manager must outlive this screen.
    const HotkeyCategory &m_category;
    ScreenManager &m_screens;
    // The same object goes to loadCategory and later to confirmCategory, which is what ties the
    // two steps together.
    PlainLetters m_letters;
};

} // namespace

// No owner is set here; the caller receives a plain pointer.
SkinnedScreen *createEditorScreen(const HotkeyCategory &category, ScreenManager &screens)
{
    return new PlaceholderEditorScreen(category, screens);
}
