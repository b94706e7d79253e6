#include "CategoryEditor.h"

#include "BoxTooltips.h"
#include "CategoryFiles.h"
#include "EditorPictures.h"
#include "EntryBox.h"
#include "EntryBoxGroup.h"
#include "FileErrorText.h"
#include "FileProblemNotice.h"
#include "GameTipText.h"
#include "HotkeyCategory.h"
#include "MessageBox.h"
#include "Race.h"
#include "SaveStepText.h"
#include "ScreenManager.h"
#include "SharedSections.h"

#include <algorithm>

CategoryEditor::CategoryEditor(const HotkeyCategory &category, ScreenManager &screens,
                               std::shared_ptr<HeldLetters> held)
    : SkinnedScreen(QString::fromUtf8(category.screen), EditorGeometry::clientSize(category),
                    editorBackground(category)),
      m_category(category), m_screens(screens), m_unbuilt(category),
      m_boxes(new EntryBoxGroup(this)), m_clashMarks(category, *m_boxes, std::move(held))
{
    addPicture(EditorGeometry::kTitlePicture, EditorGeometry::title(category),
               editorTitleImage(category));
    addBottomBar();
    setCloseAction([this] { cancel(); });
}

CategoryEditor::~CategoryEditor() = default;

CategoryEditor *CategoryEditor::loaded(const ScreenManager &screens, const HotkeyCategory &category)
{
    return qobject_cast<CategoryEditor *>(screens.screen(QString::fromUtf8(category.screen)));
}

int CategoryEditor::boxCount() const
{
    return m_category.boxCount;
}

EntryBox *CategoryEditor::box(int index)
{
    addBoxes();
    return m_boxes->box(index);
}

CategoryLetters &CategoryEditor::letters()
{
    if (m_boxes->count() == 0)
        return m_unbuilt;
    return *m_boxes;
}

void CategoryEditor::addBottomBar()
{
    const EditorPictures &pictures = editorPictures(m_category);
    addPicture(pictures.restore, EditorGeometry::restore(m_category),
               QStringLiteral(":/art/restore.jpg"));
    addPicture(pictures.restoreBright, EditorGeometry::restore(m_category),
               QStringLiteral(":/art/restore_bright.jpg"));
    addPicture(pictures.ok, EditorGeometry::ok(m_category), QStringLiteral(":/art/ok.jpg"));
    addPicture(pictures.okBright, EditorGeometry::ok(m_category),
               QStringLiteral(":/art/ok_bright.jpg"));
    addPicture(pictures.cancel, EditorGeometry::cancel(m_category),
               QStringLiteral(":/art/cancel.jpg"));
    addPicture(pictures.cancelBright, EditorGeometry::cancel(m_category),
               QStringLiteral(":/art/cancel_bright.jpg"));

    addHoverPair({pictures.restore, pictures.restoreBright, {}, [this] { restoreDefaults(); }});
    addHoverPair({pictures.ok, pictures.okBright, {}, [this] { confirm(); }});
    addHoverPair({pictures.cancel, pictures.cancelBright, {}, [this] { cancel(); }});
    setHoverSettings({pictures.hoverSettings.cbegin(), pictures.hoverSettings.cend()});
}

void CategoryEditor::addBoxes()
{
    if (m_boxes->count() > 0)
        return;
    QList<EntryBox *> tabOrder;
    for (const HotkeyEntry &entry : m_category.entries) {
        auto *box = new EntryBox(*m_boxes, entry.box, QString::fromUtf8(entry.label), this);
        box->setGeometry(entry.left(), entry.top(), kBoxWidth, kBoxHeight);
        // The letters held so far go into the boxes, which hold them from now on.
        const QByteArray letter = m_unbuilt.letter(entry.box);
        box->setText(letter.isEmpty() ? QString() : QString(QLatin1Char(letter.at(0))));
        absorbPointer(box);
        box->setGameTips([this, index = entry.box](char letter) {
            QStringList shown;
            for (const QByteArray &tip : boxTooltips(m_category, index, letter))
                shown.append(shownGameTip(tip));
            return shown;
        });
        // Typing, restore defaults and loads all change a box through its text.
        connect(box, &QLineEdit::textChanged, this, [this] { m_clashMarks.update(); });
        tabOrder.append(box);
    }
    // The Tab key follows the table's order, which on the buildings screen
    // walks the altar panel upwards; typing still walks by box number.
    std::stable_sort(tabOrder.begin(), tabOrder.end(), [this](EntryBox *a, EntryBox *b) {
        return m_category.entries[a->index()].tabOrder < m_category.entries[b->index()].tabOrder;
    });
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
}

void CategoryEditor::prepare()
{
    addBoxes();
    // The other categories' letters are read, and the cards indexed, in idle
    // time rather than on the first show; the show takes them up again.
    m_clashMarks.takeOthers(m_screens);
    m_clashMarks.update();
    SkinnedScreen::prepare();
}

void CategoryEditor::setVisible(bool visible)
{
    // Boxes made after the screen is shown would stay hidden.
    if (visible)
        addBoxes();
    SkinnedScreen::setVisible(visible);
}

void CategoryEditor::reset()
{
    SkinnedScreen::reset();
    // The letters below must not be marked against the others as this load's
    // screen has not taken them yet. The marks stay, hidden, until the show
    // takes the others: with the same letters everywhere, as when the screen
    // was prepared, they are already right.
    m_clashMarks.forgetOthers();
    letters().setAll(PlainLetters(m_category).all());
    m_defaults.clear();
}

QList<FileResult> CategoryEditor::onLoad()
{
    resetHover();
    const CategoryLoad load = readCategory(m_category, letters());
    m_defaults = load.defaultsSnapshot;
    m_clashMarks.noteHeld(letters().all());
    // The owners' files whose trouble this load tells need not be told
    // again by an OK that saves them.
    m_toldOwners.clear();
    for (const FileResult &owner : load.owners)
        m_toldOwners.append(owner.fileName);

    QList<FileResult> problems{load.savedChoices.result};
    return problems + load.owners;
}

QList<FileResult> CategoryEditor::onLoadWrites()
{
    // The fragment is rewritten from the letters the load read, unless a
    // step under way has it.
    return {rewriteFragment(m_category, letters())};
}

void CategoryEditor::onActivated()
{
    m_clashMarks.takeOthers(m_screens);
    m_clashMarks.update();
    m_boxes->focusAndSelect(0);
}

void CategoryEditor::restoreDefaults()
{
    letters().setAll(m_defaults);
}

void CategoryEditor::confirm()
{
    const ConfirmPlan plan = planConfirm(m_category, letters());
    // An owner of a shared letter is saved with this page: a file of it that
    // its own page could not read is replaced now, and the player hears of
    // it first, in the words its own page would use.
    QList<FileResult> untold;
    for (const FileResult &owner : plan.owners) {
        if (!m_toldOwners.contains(owner.fileName))
            untold.append(owner);
    }
    if (!untold.isEmpty()) {
        tellFileProblems(this, untold);
        for (const FileResult &owner : std::as_const(untold))
            m_toldOwners.append(owner.fileName);
    }

    // The category menu is on the display before the files are written, so
    // a disk that is slow to sync them never holds up the frame. Until they
    // are written this screen is only hidden, with the letters as typed.
    m_screens.leaveFor(name(), ScreenManager::Leaving::Hide, menu());
    const CategoryConfirm result = saveCategories(plan.categories);
    if (result.ok()) {
        takeConfirmed(result.confirmed);
        m_screens.unload(name());
        if (!result.waiting.isEmpty())
            MessageBox::show(m_screens.window(), QMessageBox::Warning, QStringLiteral("Varnok"),
                             saveStepText(result));
        return;
    }
    // Nothing was confirmed: the screen comes back with the letters as typed,
    // so the user can try OK again once the file is free, or drop the change
    // with Cancel.
    m_screens.leaveFor(menu(), ScreenManager::Leaving::Unload, name());
    MessageBox::show(this, QMessageBox::Warning, QStringLiteral("Varnok"), saveStepText(result));
}

void CategoryEditor::takeConfirmed(const QList<ConfirmedLetters> &confirmed)
{
    for (const ConfirmedLetters &c : confirmed)
        m_clashMarks.noteHeld(*c.category, c.letters);
    showSaved(m_screens, confirmed, &m_category);
}

void CategoryEditor::showSaved(const ScreenManager &screens, const QList<ConfirmedLetters> &saved,
                               const HotkeyCategory *except)
{
    // The loaded editors, hidden now, show the saved letters from here on,
    // and so do the mirrors of them on any other race's loaded editor.
    for (const HotkeyCategory *other : Categories::all()) {
        if (other == except)
            continue;
        CategoryEditor *editor = loaded(screens, *other);
        if (!editor)
            continue;
        for (const ConfirmedLetters &c : saved) {
            if (c.category == other)
                editor->letters().setAll(c.letters);
        }
        for (const int box : SharedSections::mirrors(*other)) {
            const BoxRef source = SharedSections::sourceOf(*other, box);
            for (const ConfirmedLetters &c : saved) {
                if (c.category == source.category)
                    editor->letters().setLetter(box, c.letters.value(source.box));
            }
        }
    }
}

void CategoryEditor::cancel()
{
    leave();
}

void CategoryEditor::leave()
{
    // Unloading never deletes the screen at once, so it is safe to go on.
    m_screens.leaveFor(name(), ScreenManager::Leaving::Unload, menu());
}

QString CategoryEditor::menu() const
{
    return QString::fromUtf8(Races::of(m_category).menuScreen);
}
