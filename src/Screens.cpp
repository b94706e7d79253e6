#include "Screens.h"

#include "GridScreen.h"
#include "HotkeyCategory.h"
#include "MainMenuScreen.h"
#include "MenuLayout.h"
#include "MenuScreen.h"
#include "ProgramSetup.h"
#include "Race.h"
#include "RaceMenuScreen.h"
#include "ScreenManager.h"
#include "ScreenNames.h"
#include "editor/CategoryEditor.h"

#include <QApplication>
#include <QEvent>
#include <QSize>
#include <QTimer>

#include <memory>

namespace {

// Once the main menu has drawn its first frame, the hidden screens are made
// ready to show, one per pass of the event loop: the category menu and help,
// which the main menu leads to, then the editors in the category menu's order,
// and last the main menu's own hidden pictures. First of all the window makes
// room for the largest screen.
// It begins a moment after that frame, which the display and the window
// manager still have to put on the screen; no player clicks that soon.
constexpr int kPrepareAfterMs = 50;

QSize largestScreen()
{
    QSize largest;
    for (const Race &race : Races::all()) {
        for (const HotkeyCategory *category : race.startupOrder())
            largest = largest.expandedTo(QSize(category->size.width, category->size.height));
    }
    return largest;
}

// It watches the whole application from before the main menu exists, since
// a message about the start-up's files may show it before show() returns.
class PrepareAfterFirstFrame : public QObject
{
public:
    explicit PrepareAfterFirstFrame(ScreenManager &screens) : QObject(qApp), m_screens(screens)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            watched->objectName() == ScreenNames::mainMenu()) {
            qApp->removeEventFilter(this);
            ScreenManager &screens = m_screens;
            // The main menu lives as long as the run; the manager outlives it.
            QTimer::singleShot(kPrepareAfterMs, watched, [&screens] {
                // The window appears no larger than the main menu, which is
                // all its first frame needs; it makes room for every screen
                // now, so that no later change of screens waits for it.
                screens.makeRoomFor(largestScreen());
                installQtTranslation();
                QStringList first{ScreenNames::categoryMenu(), ScreenNames::help()};
                for (const HotkeyCategory *category : Races::orc().menuOrder())
                    first.append(QString::fromUtf8(category->screen));
                screens.prepareLoaded(first);
                // The other races' menus and the grid's choices, which the
                // main menu leads to; the races' editors once their menu is
                // shown.
                QStringList menus;
                for (const Race &race : Races::all())
                    menus.append(QString::fromUtf8(race.menuScreen));
                menus.append(ScreenNames::grid());
                screens.prepare(menus);
            });
            deleteLater();
        }
        return false;
    }

private:
    ScreenManager &m_screens;
};

} // namespace

void registerScreens(ScreenManager &screens)
{
    screens.registerScreen(ScreenNames::mainMenu(),
                           [](ScreenManager &manager) { return new MainMenuScreen(manager); });
    screens.registerScreen(ScreenNames::help(), [](ScreenManager &manager) {
        return new MenuScreen(MenuLayouts::help(), manager);
    });
    // The letters each editor last loaded or saved, which the others' clash
    // marks count while it is not loaded.
    auto held = std::make_shared<HeldLetters>();
    screens.registerScreen(ScreenNames::grid(), [held](ScreenManager &manager) {
        return new GridScreen(manager, [&manager, held](const QList<ConfirmedLetters> &saved) {
            for (const ConfirmedLetters &c : saved)
                held->insert(c.category, c.letters);
            CategoryEditor::showSaved(manager, saved);
        });
    });
    for (const Race &race : Races::all()) {
        screens.registerScreen(QString::fromUtf8(race.menuScreen), [&race](ScreenManager &manager) {
            return new RaceMenuScreen(race, manager);
        });
        for (const HotkeyCategory *category : race.startupOrder()) {
            screens.registerScreen(QString::fromUtf8(category->screen),
                                   [category, held](ScreenManager &manager) {
                                       return new CategoryEditor(*category, manager, held);
                                   });
        }
    }
}

void startScreens(ScreenManager &screens)
{
    registerScreens(screens);
    new PrepareAfterFirstFrame(screens);
    screens.show(ScreenNames::mainMenu());
}
