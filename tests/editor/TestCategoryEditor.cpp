/*
 * Opens category editors in a real window, moves the pointer or presses keys, and compares the
 * pictures, boxes, focus and letters that result. Tables of rows from the _data slots feed the
 * tests of layout, hovering, typing, tabbing and leaving an editor; the others are single stories
 * about showing, loading and reusing one. Each run gets its own fixture, so nothing typed or saved
 * reaches the next one. Selection, and focus after a letter or a show, may settle only once queued
 * events have run, so those checks wait for the expected state.
 */
#include "EditorFixture.h"
#include "editor/EditorPictures.h"

#include "CategoryFiles.h"

#include <algorithm>
#include <memory>

// The editor screens as the user sees them: where every part stands, which
// buttons light up, and where the focus goes.
class TestCategoryEditor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row, not just around each test function.
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void hover_data();
    void hover();
    void typingWalksByBoxNumber_data();
    void typingWalksByBoxNumber();
    void tabKeyFollowsTabOrder_data();
    void tabKeyFollowsTabOrder();
    void everyShowFocusesFirstBox();
    void boxesTakeOverTheLettersHeldForThem();
    void reusedEditorLoadsAsNew();
    void menusTakeNoKeysAfterAnEditor_data();
    void menusTakeNoKeysAfterAnEditor();

private:
    // Holds a fixture only while a row runs; cleanup leaves it null.
    std::unique_ptr<EditorFixture> m_fixture;
};

namespace {

// Sorts because findChildren returns the pictures in child order, while the tests compare with
// ascending lists. With visibleOnly it asks isHidden, the picture's own flag, so the answer does
// not depend on whether the screen itself is shown.
QList<int> pictureNumbers(const SkinnedScreen *screen, bool visibleOnly)
{
    QList<int> numbers;
    for (const Picture *p : screen->findChildren<Picture *>()) {
        if (!visibleOnly || !p->isHidden())
            numbers.append(p->number());
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The bottom bar as pairs (normal, bright) in the order restore, OK, Cancel.
constexpr int kRestore = 0;
// These are indexes into a row's bar list, and the bright twin is one further on: for commands,
// bar.at(kOk) is 8 and bar.at(kOk + 1) is 9.
constexpr int kOk = 2;
constexpr int kCancel = 4;

// Shared by the layout and hover tables. Rows must stream their values in this order, and a table
// with columns of its own adds them afterwards.
void addPictureColumns()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QList<int>>("bar");
    // The pictures seen with the pointer on no button: title 1 and the three normal ones, in
    // ascending order because they are compared with a sorted list.
    QTest::addColumn<QList<int>>("atRest");
}

// clang-format off
void addPictureRow(const char *id)
{
    // The commands screen numbers its pictures differently: its restore pair is 2 and 3, where the
    // other screens use 6 and 7. Bar order is therefore not number order, and the resting list for
    // the others is 1, 2, 4, 6.
    const bool commands = qstrcmp(id, "commands") == 0;
    QTest::newRow(id) << id
        << (commands ? QList<int>{2, 3, 8, 9, 10, 11} : QList<int>{6, 7, 2, 3, 4, 5})
        << (commands ? QList<int>{1, 2, 8, 10} : QList<int>{1, 2, 4, 6});
}
// clang-format on

} // namespace

void TestCategoryEditor::init()
{
    // The fixture must exist before the test body runs, as it supplies the working folder, the
    // message box hook and the registered screens.
    m_fixture = std::make_unique<EditorFixture>();
}

void TestCategoryEditor::cleanup()
{
    // Destroys the fixture now rather than at the next init, so its screens are unloaded and their
    // deferred deletes delivered before another row starts.
    m_fixture.reset();
}

void TestCategoryEditor::layout_data()
{
    addPictureColumns();
    QTest::addColumn<int>("spotBox");
    QTest::addColumn<QPoint>("spotPosition");

    // One box per screen at its place in pixels, written out here rather
    // than taken from the category tables.
    QTest::addRow("commands box 9") << "commands" << QList<int>{2, 3, 8, 9, 10, 11}
                                    << QList<int>{1, 2, 8, 10} << 9 << QPoint(672, 264);
    QTest::addRow("heroes box 1") << "heroes" << QList<int>{6, 7, 2, 3, 4, 5}
                                  << QList<int>{1, 2, 4, 6} << 1 << QPoint(328, 144);
    QTest::addRow("units box 8") << "units" << QList<int>{6, 7, 2, 3, 4, 5}
                                 << QList<int>{1, 2, 4, 6} << 8 << QPoint(696, 256);
    QTest::addRow("buildings box 1") << "buildings" << QList<int>{6, 7, 2, 3, 4, 5}
                                     << QList<int>{1, 2, 4, 6} << 1 << QPoint(714, 124);
}

void TestCategoryEditor::layout()
{
    QFETCH(QString, id);
    QFETCH(QList<int>, bar);
    QFETCH(QList<int>, atRest);
    QFETCH(int, spotBox);
    QFETCH(QPoint, spotPosition);

    const HotkeyCategory &category = EditorFixture::category(id);
    CategoryEditor *editor = m_fixture->open(category);
    QVERIFY(editor);
    QCOMPARE(editor->objectName(), QString::fromUtf8(category.screen));
    QCOMPARE(editor->windowTitle(), QString::fromUtf8(category.screen));
    QCOMPARE(editor->size(), QSize(797, 546));

    // The title and the three buttons, each pair on one rectangle.
    QList<int> expectedPictures = bar;
    // Picture 1, the title, belongs to no button pair, so commands expects 1, 2, 3, 8, 9, 10, 11
    // in all.
    expectedPictures.append(1);
    std::sort(expectedPictures.begin(), expectedPictures.end());
    QCOMPARE(pictureNumbers(editor, false), expectedPictures);
    QCOMPARE(editor->picture(1)->geometry(), QRect(344, 8, 102, 38));
    // Same order as the bar list: restore, OK, Cancel.
    const QRect buttons[] = {{40, 504, 97, 34}, {600, 504, 80, 34}, {696, 504, 80, 34}};
    for (int b = 0; b < 3; ++b) {
        // Button b has its normal picture at 2 * b and its bright twin right after it. For heroes,
        // b = 1 gives pictures 2 and 3, both on the OK rectangle, so swapping them on hover moves
        // nothing.
        QCOMPARE(editor->picture(bar.at(2 * b))->geometry(), buttons[b]);
        QCOMPARE(editor->picture(bar.at(2 * b + 1))->geometry(), buttons[b]);
    }
    QCOMPARE(pictureNumbers(editor, true), atRest);

    // Every picture is drawn, at its rectangle's own size, on the category's
    // background.
    for (const Picture *p : editor->findChildren<Picture *>()) {
        QVERIFY2(!p->pixmap().isNull(), qPrintable(p->objectName()));
        QCOMPARE(p->pixmap().size(), p->size());
    }
    // The background image is 3 pixels wider and 5 taller than the 797 by 546 editor.
    QCOMPARE(QPixmap(editorBackground(category)).size(), QSize(800, 551));

    // Every box where its row is painted, labelled, inside the screen and
    // clear of every other box and of the pictures.
    QCOMPARE(editor->boxCount(), category.boxCount);
    // The loop below takes its positions from the category's own entries, so a wrong entry would
    // agree with itself there. This literal position is the independent check.
    QCOMPARE(editor->box(spotBox)->pos(), spotPosition);
    for (int i = 0; i < category.boxCount; ++i) {
        const EntryBox *box = editor->box(i);
        const HotkeyEntry &entry = category.entries[i];
        QCOMPARE(box->objectName(), QStringLiteral("Text%1").arg(i));
        QCOMPARE(box->geometry(), QRect(entry.left(), entry.top(), 25, 18));
        QCOMPARE(box->toolTip(), QString::fromUtf8(entry.label));
        QCOMPARE(box->text(), QString(QLatin1Char(entry.defaultLetter)));
        // True only when the editor around the box is shown too, unlike the isHidden test used for
        // pictures.
        QVERIFY(box->isVisible());
        QVERIFY(editor->rect().contains(box->geometry()));
        // Comparing with lower numbers only covers each pair once: box 2 is checked against 0 and
        // 1.
        for (int j = 0; j < i; ++j)
            QVERIFY2(!box->geometry().intersects(editor->box(j)->geometry()),
                     qPrintable(QStringLiteral("boxes %1 and %2").arg(i).arg(j)));
        for (const Picture *p : editor->findChildren<Picture *>())
            QVERIFY(!box->geometry().intersects(p->geometry()));
    }
}

void TestCategoryEditor::hover_data()
{
    addPictureColumns();
    addPictureRow("commands");
    addPictureRow("heroes");
    addPictureRow("units");
    addPictureRow("buildings");
}

// For each button, starts from the resting state, moves onto the normal picture and expects the
// twin in its place. The highlight must then outlast a move over a box and over the title, and end
// only on bare background.
void TestCategoryEditor::hover()
{
    QFETCH(QString, id);
    QFETCH(QList<int>, bar);
    QFETCH(QList<int>, atRest);

    CategoryEditor *editor = m_fixture->open(EditorFixture::category(id));
    QVERIFY(editor);
    const QPoint bare(5, 5);
    for (int b : {kRestore, kOk, kCancel}) {
        // Clears the highlight left by the previous button; the boxes and the title would not do
        // it.
        Pointer::moveTo(editor, bare);
        QCOMPARE(pictureNumbers(editor, true), atRest);

        Pointer::moveTo(editor, Pointer::centreOf(editor, bar.at(b)));
        QVERIFY(editor->picture(bar.at(b))->isHidden());
        QVERIFY(!editor->picture(bar.at(b + 1))->isHidden());

        // Boxes and the title neither highlight nor reset.
        Pointer::moveTo(editor, editor->box(0)->geometry().center());
        QVERIFY(!editor->picture(bar.at(b + 1))->isHidden());
        Pointer::moveTo(editor, Pointer::centreOf(editor, 1));
        QVERIFY(!editor->picture(bar.at(b + 1))->isHidden());
    }
    // The last button has no following pass to reset it, so its highlight is cleared and checked
    // here.
    Pointer::moveTo(editor, bare);
    QCOMPARE(pictureNumbers(editor, true), atRest);
    QCOMPARE(m_fixture->notices().count(), 0);
}

void TestCategoryEditor::typingWalksByBoxNumber_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    // clang-format off
    QTest::newRow("commands 4")   << "commands"  << 4  << 5;
    // Equal numbers mean the focus stays: box 9 is where the walk through commands ends.
    QTest::newRow("commands 9")   << "commands"  << 9  << 9;
    QTest::newRow("heroes 3")     << "heroes"    << 3  << 4;
    QTest::newRow("heroes 7")     << "heroes"    << 7  << 8;
    QTest::newRow("heroes 15")    << "heroes"    << 15 << 16;
    // Typing goes by box number even where Tab does not: from 16 it moves to 17, while Tab goes to
    // 0.
    QTest::newRow("heroes 16")    << "heroes"    << 16 << 17;
    QTest::newRow("heroes 28")    << "heroes"    << 28 << 28;
    QTest::newRow("units 7")      << "units"     << 7  << 8;
    QTest::newRow("units 8")      << "units"     << 8  << 9;
    QTest::newRow("units 13")     << "units"     << 13 << 14;
    QTest::newRow("units 22")     << "units"     << 22 << 23;
    QTest::newRow("units 23")     << "units"     << 23 << 23;
    QTest::newRow("buildings 0")  << "buildings" << 0  << 1;
    QTest::newRow("buildings 1")  << "buildings" << 1  << 2;
    QTest::newRow("buildings 36") << "buildings" << 36 << 37;
    QTest::newRow("buildings 37") << "buildings" << 37 << 37;
    // clang-format on
}

// Types one letter into the starting box and expects it to replace the old one, then the focus to
// land on the expected box with that box's letter selected, ready to be overtyped in turn.
void TestCategoryEditor::typingWalksByBoxNumber()
{
    QFETCH(QString, id);
    QFETCH(int, from);
    QFETCH(int, to);

    CategoryEditor *editor = m_fixture->open(EditorFixture::category(id));
    QVERIFY(editor);
    EntryBox *box = editor->box(from);
    box->setFocus();
    // With the old letter selected, the key replaces it instead of being added to a box that
    // already has one.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_X);

    QCOMPARE(box->text(), QStringLiteral("X"));
    QTRY_COMPARE(focusedBox(), editor->box(to));
    // On a last box the focus has nowhere to go, and the row makes no demand on the selection
    // there.
    if (to != from)
        QTRY_COMPARE(editor->box(to)->selectedText(), editor->box(to)->text());
    QCOMPARE(m_fixture->notices().count(), 0);
}

void TestCategoryEditor::tabKeyFollowsTabOrder_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    // clang-format off
    QTest::newRow("buildings 0")  << "buildings" << 0  << 4;
    // Together these rows pin the order 0, 4, 3, 2, 1, 5, 6, which differs from the box numbers.
    QTest::newRow("buildings 4")  << "buildings" << 4  << 3;
    QTest::newRow("buildings 3")  << "buildings" << 3  << 2;
    QTest::newRow("buildings 2")  << "buildings" << 2  << 1;
    QTest::newRow("buildings 1")  << "buildings" << 1  << 5;
    QTest::newRow("buildings 5")  << "buildings" << 5  << 6;
    QTest::newRow("units 7")      << "units"     << 7  << 8;
    QTest::newRow("commands 4")   << "commands"  << 4  << 5;
    // Row by row, each skill's learn box before its cast box.
    QTest::newRow("heroes learn to cast")      << "heroes" << 16 << 0;
    QTest::newRow("heroes cast to next learn") << "heroes" << 0  << 17;
    QTest::newRow("heroes cast to a passive")  << "heroes" << 1  << 2;
    QTest::newRow("heroes passive to learn")   << "heroes" << 2  << 18;
    QTest::newRow("heroes across panels")      << "heroes" << 3  << 19;
    QTest::newRow("the Tinker's way back")     << "neutral_heroes" << 7 << 8;
    QTest::newRow("the next Tavern hero")      << "neutral_heroes" << 8 << 41;
    // clang-format on
}

void TestCategoryEditor::tabKeyFollowsTabOrder()
{
    QFETCH(QString, id);
    QFETCH(int, from);
    QFETCH(int, to);

    CategoryEditor *editor = m_fixture->open(EditorFixture::category(id));
    QVERIFY(editor);
    editor->box(from)->setFocus();
    // The key is sent only once the box really has the focus, since Tab moves on from the focused
    // widget.
    QTRY_COMPARE(focusedBox(), editor->box(from));
    QTest::keyClick(editor->box(from), Qt::Key_Tab);
    // No waiting here, unlike after a typed letter: Tab must have moved the focus by the time the
    // key click returns.
    QCOMPARE(focusedBox(), editor->box(to));
    QCOMPARE(m_fixture->notices().count(), 0);
}

void TestCategoryEditor::everyShowFocusesFirstBox()
{
    const HotkeyCategory &units = Categories::units();
    ScreenManager &screens = m_fixture->screens();
    // Loaded hidden, as at start-up, then shown.
    screens.load(EditorFixture::screenName(units));
    CategoryEditor *editor = m_fixture->open(units);
    QVERIFY(editor);
    QTRY_COMPARE(focusedBox(), editor->box(0));
    // G is this box's design-time letter, as nothing has been saved in the fresh folder.
    QTRY_COMPARE(editor->box(0)->selectedText(), QStringLiteral("G"));

    // Changes the letter and moves the focus off box 0, so the second show has something to put
    // right and something to keep.
    QTest::keyClick(editor->box(0), Qt::Key_K);
    QTRY_COMPARE(focusedBox(), editor->box(1));

    // Hidden and shown again: box 0 again, its letter selected.
    screens.hide(EditorFixture::screenName(units));
    // Hiding must not unload: the same editor object has to come back.
    QCOMPARE(screens.show(EditorFixture::screenName(units)), editor);
    // Asks the editor for its own focus child, which does not depend on the window being active,
    // as focusedBox does.
    QTRY_COMPARE(editor->focusWidget(), editor->box(0));
    // K, not G: hiding and showing keeps the typed letter.
    QTRY_COMPARE(editor->box(0)->selectedText(), QStringLiteral("K"));
}

// A hidden editor loaded at start-up holds its letters without boxes; the
// boxes, built when the screen is prepared, hold exactly those letters.
void TestCategoryEditor::boxesTakeOverTheLettersHeldForThem()
{
    const HotkeyCategory &units = Categories::units();
    // Must be written before the load, which reads it. It has lines for boxes 0 and 1 only, so box
    // 2 keeps its design-time B.
    WorkingFolder::write(QString::fromLatin1(units.savedChoicesFile), "K\r\nL\r\n");
    ScreenManager &screens = m_fixture->screens();
    auto *editor = qobject_cast<CategoryEditor *>(screens.load(EditorFixture::screenName(units)));
    QVERIFY(editor);
    QVERIFY(editor->findChildren<EntryBox *>().isEmpty());
    QCOMPARE(editor->letters().all().mid(0, 3), (QList<QByteArray>{"K", "L", "B"}));
    // The fragment already carries the saved letters, though no box exists yet. Its bytes are kept
    // to compare after prepare.
    const QByteArray fragment = WorkingFolder::read(QString::fromLatin1(units.fragmentFile));
    QVERIFY(fragment.contains("Hotkey=K"));

    // Builds the boxes without showing the screen.
    editor->prepare();
    QCOMPARE(editor->findChildren<EntryBox *>().size(), units.boxCount);
    QCOMPARE(editor->box(0)->text(), QStringLiteral("K"));
    QCOMPARE(editor->box(1)->text(), QStringLiteral("L"));
    QCOMPARE(editor->box(2)->text(), QStringLiteral("B"));
    QCOMPARE(editor->letters().all().mid(0, 3), (QList<QByteArray>{"K", "L", "B"}));
    QVERIFY(!editor->isVisible());
    // Building the boxes must leave the fragment file as the load left it.
    QCOMPARE(WorkingFolder::read(QString::fromLatin1(units.fragmentFile)), fragment);

    // Restore defaults still knows the design-time letters.
    editor->restoreDefaults();
    // The design-time letter returns, not the K that came from the saved choices.
    QCOMPARE(editor->box(0)->text(), QStringLiteral("G"));
}

// An editor left with OK or Cancel may be kept for its next visit; that
// visit must still see a new screen: the design-time letters under the saved
// ones, no marks, every button normal.
void TestCategoryEditor::reusedEditorLoadsAsNew()
{
    const HotkeyCategory &commands = Categories::commands();
    const EditorPictures &bar = editorPictures(commands);
    CategoryEditor *editor = m_fixture->open(commands);
    QVERIFY(editor);
    // Waits for the selection, so that the first typed letter replaces the old one.
    QTRY_VERIFY(editor->box(0)->hasSelectedText());
    // Repair on G clashes with the Peon's gather; OK keeps it.
    typeLetters(QStringLiteral("MPSHAOYBG"));
    // The nine letters go into boxes 0 to 8 in turn, which puts G in box 8.
    QVERIFY(!editor->box(8)->clashNotes().isEmpty());
    EditorFixture::press(editor, bar.ok);
    // The manager no longer knows the screen, whether or not the object is kept, so the editor
    // must be fetched anew by the next open.
    QVERIFY(!m_fixture->editor(commands));

    editor = m_fixture->open(commands);
    QVERIFY(editor);
    QCOMPARE(editor->letters().letter(8), QByteArray("G"));
    QVERIFY(!editor->box(8)->clashNotes().isEmpty()); // G still clashes
    QCOMPARE(editor->box(0)->clashNotes(), QStringList{});
    // OK was lit when it was clicked; on the next visit the title and the normal pictures must
    // show again.
    QCOMPARE(pictureNumbers(editor, true), (QList<int>{1, 2, 8, 10}));
    QTRY_COMPARE(focusedBox(), editor->box(0));
    QTRY_COMPARE(editor->box(0)->selectedText(), QStringLiteral("M"));

    // Back to the design-time letters, not to those of the last visit.
    EditorFixture::press(editor, bar.restore);
    QCOMPARE(editor->letters().all(), PlainLetters(commands).all());
    QCOMPARE(editor->box(8)->clashNotes(), QStringList{});
    // The tooltip is the bare label again, with no clash lines under it.
    QCOMPARE(editor->box(8)->toolTip(), QString::fromUtf8(commands.entries[8].label));
    EditorFixture::press(editor, bar.cancel);
    QCOMPARE(m_fixture->notices().count(), 0);
}

void TestCategoryEditor::menusTakeNoKeysAfterAnEditor_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("menu");

    const QString menus[] = {ScreenNames::categoryMenu(), ScreenNames::mainMenu(),
                             ScreenNames::help()};
    // Two editors, two ways out and three menus make twelve rows.
    for (const char *id : {"commands", "buildings"}) {
        for (const bool ok : {true, false}) {
            for (const QString &menu : menus) {
                QTest::addRow("%s, %s, %s", id, ok ? "OK" : "Cancel", qPrintable(menu))
                    << id << ok << menu;
            }
        }
    }
}

// The one window shows every screen: after an editor is left, the keys the
// player presses on a menu must not reach the hidden editor's boxes.
void TestCategoryEditor::menusTakeNoKeysAfterAnEditor()
{
    QFETCH(QString, id);
    QFETCH(bool, ok);
    QFETCH(QString, menu);

    ScreenManager &screens = m_fixture->screens();
    SkinnedScreen *mainMenu = screens.show(ScreenNames::mainMenu());
    QVERIFY(mainMenu && QTest::qWaitForWindowActive(mainMenu));
    // Picture 1 on the main menu leads to the category menu.
    EditorFixture::press(mainMenu, 1);
    SkinnedScreen *categoryMenu = screens.screen(ScreenNames::categoryMenu());
    QVERIFY(categoryMenu && categoryMenu->isVisible());

    const HotkeyCategory &category = EditorFixture::category(id);
    // Picture of the category's button on the menu. Only the ids used in the rows are covered, so
    // a new id needs its own number here.
    const int button = id == QLatin1String("commands") ? 1 : 5;
    EditorFixture::press(categoryMenu, button);
    CategoryEditor *editor = m_fixture->editor(category);
    QVERIFY(editor && editor->isVisible());
    QTRY_COMPARE(focusedBox(), editor->box(0));
    // Nothing is typed in the editor, so these letters must still hold at the end, whether it is
    // left with OK or Cancel.
    const QList<QByteArray> letters = editor->letters().all();
    const EditorPictures &bar = editorPictures(category);
    EditorFixture::press(editor, ok ? bar.ok : bar.cancel);

    // Looked up again after the editor is left, rather than relying on the earlier pointer.
    categoryMenu = screens.screen(ScreenNames::categoryMenu());
    QVERIFY(categoryMenu && categoryMenu->isVisible());
    // The category menu is already on screen. The main menu is one step back from it, and help is
    // one more press from there.
    if (menu != ScreenNames::categoryMenu()) {
        EditorFixture::press(categoryMenu, 9); // back
        if (menu == ScreenNames::help())
            EditorFixture::press(mainMenu, 11);
    }
    SkinnedScreen *shown = screens.screen(menu);
    QVERIFY(shown && shown->isVisible());

    // Keys go to the window, not to a chosen widget, so Qt delivers them to whatever holds the
    // focus. That routing is what is being tested.
    QWindow *window = windowOf(shown);
    // Each key would leave a trace in a box: 7 is no English letter and would raise a notice,
    // while Q could replace a letter.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_7, Qt::Key_Q, Qt::Key_Backspace}) {
        QTest::keyClick(window, key);
        QCoreApplication::processEvents();
    }
    QCOMPARE(m_fixture->notices().count(), 0);
    // The shown screen holds the keyboard focus, no hidden one.
    const QWidget *focused = QApplication::focusWidget();
    // No focus at all is fine too; what must not happen is a focused widget outside the shown
    // screen.
    QVERIFY(!focused || focused == shown || shown->isAncestorOf(focused));
    QVERIFY(shown->isVisible());
    // No letter changed: every loaded editor, and what the next visit shows.
    for (const HotkeyCategory *other : Categories::all()) {
        // Categories whose editor is not loaded have no letters in memory to compare, so they are
        // passed over.
        if (CategoryEditor *loaded = m_fixture->editor(*other))
            QCOMPARE(loaded->letters().all(), storedLetters(*other));
    }
    // Covers the category just left even when its editor is unloaded: its stored letters must
    // equal those seen before leaving.
    QCOMPARE(storedLetters(category), letters);
}

QTEST_MAIN(TestCategoryEditor)
#include "TestCategoryEditor.moc"
