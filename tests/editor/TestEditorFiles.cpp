#include "EditorFixture.h"

#include "Race.h"

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "CustomKeys.h"
#include "Module1.h"

#include <QDir>
#include <QRandomGenerator>

#include <memory>

// Restore defaults, OK and Cancel on the editor screens, seen through the
// files they leave in the working folder and the keysChanged flag.
class TestEditorFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void restoreThenCancel_data();
    void restoreThenCancel();
    void restoreThenOk_data();
    void restoreThenOk();
    void okWithoutChangeStillConfirms();
    void okDrawsTheMenuBeforeWriting();
    void openingDrawsTheEditorBeforeWriting();
    void nextVisitReloads();
    void closeRequestCancels();
    void okThatCannotWriteKeepsTheScreen();
    void failedOkThenCancelDropsTheChange();
    void restoreKeepsTheSelection();
    void sharedLetterShowsOnEveryRace();
    void sharedLetterThatCannotBeSavedKeepsTheScreen();
    void ownerNotTheProgramsIsToldBeforeItIsReplaced_data();
    void ownerNotTheProgramsIsToldBeforeItIsReplaced();

private:
    // Presses a bottom-bar button the way the user does.

    std::unique_ptr<EditorFixture> m_fixture;
};

namespace {

// The saved-choices file of those letters, as the core writes it.
QByteArray savedChoices(const HotkeyCategory &category, const QList<QByteArray> &letters)
{
    PlainLetters plain(category);
    plain.setAll(letters);
    return savedChoicesText(category, plain);
}

// Every box holding the same letter.
QList<QByteArray> allLetters(const HotkeyCategory &category, char letter)
{
    return QList<QByteArray>(category.boxCount, QByteArray(1, letter));
}

QList<QByteArray> designLetters(const HotkeyCategory &category)
{
    return PlainLetters(category).all();
}

QByteArray fragmentOf(const HotkeyCategory &category, const QList<QByteArray> &letters)
{
    PlainLetters plain(category);
    plain.setAll(letters);
    return fragmentText(category, plain);
}

// Picture numbers of the bottom bar's normal pictures: restore, OK, Cancel.
struct Bar
{
    int restore;
    int ok;
    int cancel;
};

Bar barOf(const HotkeyCategory &category)
{
    if (qstrcmp(category.id, "commands") == 0)
        return {2, 8, 10};
    return {6, 2, 4};
}

// Watches the one window draw: whether a file was there when the window
// first drew with a given screen shown.
class DrawWatcher : public QObject
{
public:
    DrawWatcher(ScreenManager &screens, const QString &screenName, const QString &fileName)
        : m_screens(screens), m_screenName(screenName), m_fileName(fileName)
    {
        m_screens.window()->installEventFilter(this);
    }

    bool drewScreen() const { return m_drewScreen; }
    bool fileWasThere() const { return m_fileWasThere; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest && !m_drewScreen &&
            m_screens.state(m_screenName) == ScreenState::Shown) {
            m_drewScreen = true;
            m_fileWasThere = WorkingFolder::exists(m_fileName);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ScreenManager &m_screens;
    QString m_screenName;
    QString m_fileName;
    bool m_drewScreen = false;
    bool m_fileWasThere = false;
};

void addCategoryRows()
{
    QTest::addColumn<QString>("id");
    for (const char *id : {"commands", "heroes", "units", "buildings"})
        QTest::newRow(id) << QString::fromLatin1(id);
}

} // namespace

void TestEditorFiles::init()
{
    m_fixture = std::make_unique<EditorFixture>();
    Module1::keysChanged = Module1::False;
}

void TestEditorFiles::cleanup()
{
    m_fixture.reset();
}

void TestEditorFiles::restoreThenCancel_data()
{
    addCategoryRows();
}

void TestEditorFiles::restoreThenCancel()
{
    QFETCH(QString, id);
    const HotkeyCategory &category = EditorFixture::category(id);
    const QString saved = QString::fromLatin1(category.savedChoicesFile);
    const QString fragment = QString::fromLatin1(category.fragmentFile);
    WorkingFolder::write(saved, savedChoices(category, allLetters(category, 'Z')));

    CategoryEditor *editor = m_fixture->open(category);
    QVERIFY(editor);
    QCOMPARE(editor->letters().all(), allLetters(category, 'Z'));
    const QByteArray savedBefore = WorkingFolder::read(saved);
    const QByteArray fragmentBefore = WorkingFolder::read(fragment);
    QCOMPARE(fragmentBefore, fragmentOf(category, allLetters(category, 'Z')));
    QTRY_COMPARE(focusedBox(), editor->box(0));

    EditorFixture::press(editor, barOf(category).restore);
    QCOMPARE(editor->letters().all(), designLetters(category));
    QCOMPARE(focusedBox(), editor->box(0));
    QCOMPARE(WorkingFolder::read(saved), savedBefore);
    QCOMPARE(WorkingFolder::read(fragment), fragmentBefore);
    QCOMPARE(Module1::keysChanged, Module1::False);

    EditorFixture::press(editor, barOf(category).cancel);
    ScreenManager &screens = m_fixture->screens();
    QCOMPARE(screens.state(EditorFixture::screenName(category)), ScreenState::Unloaded);
    QCOMPARE(screens.state(ScreenNames::categoryMenu()), ScreenState::Shown);
    QCOMPARE(WorkingFolder::read(saved), savedBefore);
    QCOMPARE(WorkingFolder::read(fragment), fragmentBefore);
    QCOMPARE(Module1::keysChanged, Module1::False);

    // The next visit shows the saved letters again.
    editor = m_fixture->open(category);
    QVERIFY(editor);
    QCOMPARE(editor->letters().all(), allLetters(category, 'Z'));
    QCOMPARE(m_fixture->notices().count(), 0);
}

void TestEditorFiles::restoreThenOk_data()
{
    addCategoryRows();
}

void TestEditorFiles::restoreThenOk()
{
    QFETCH(QString, id);
    const HotkeyCategory &category = EditorFixture::category(id);
    const QString saved = QString::fromLatin1(category.savedChoicesFile);
    WorkingFolder::write(saved, savedChoices(category, allLetters(category, 'Z')));

    CategoryEditor *editor = m_fixture->open(category);
    QVERIFY(editor);
    EditorFixture::press(editor, barOf(category).restore);
    EditorFixture::press(editor, barOf(category).ok);

    QCOMPARE(Module1::keysChanged, Module1::True);
    QCOMPARE(WorkingFolder::read(saved), savedChoices(category, designLetters(category)));
    QCOMPARE(WorkingFolder::read(QString::fromLatin1(category.fragmentFile)),
             fragmentOf(category, designLetters(category)));
    ScreenManager &screens = m_fixture->screens();
    QCOMPARE(screens.state(EditorFixture::screenName(category)), ScreenState::Unloaded);
    QCOMPARE(screens.state(ScreenNames::categoryMenu()), ScreenState::Shown);
    QCOMPARE(m_fixture->notices().count(), 0);
}

void TestEditorFiles::okWithoutChangeStillConfirms()
{
    const HotkeyCategory &heroes = Categories::heroes();
    CategoryEditor *editor = m_fixture->open(heroes);
    QVERIFY(editor);
    // Loading wrote the fragment but no saved-choices file.
    QVERIFY(WorkingFolder::exists(QStringLiteral("yx.dat")));
    QVERIFY(!WorkingFolder::exists(QStringLiteral("yxchange.dat")));
    QVERIFY(QFile::remove(QStringLiteral("yx.dat")));

    EditorFixture::press(editor, barOf(heroes).ok);
    QCOMPARE(Module1::keysChanged, Module1::True);
    QCOMPARE(WorkingFolder::read(QStringLiteral("yx.dat")),
             fragmentOf(heroes, designLetters(heroes)));
    QCOMPARE(WorkingFolder::read(QStringLiteral("yxchange.dat")),
             savedChoices(heroes, designLetters(heroes)));
}

void TestEditorFiles::okDrawsTheMenuBeforeWriting()
{
    // Syncing the saved-choices file can take the disk a while; the player
    // sees the category menu before it is written, not after.
    const HotkeyCategory &units = Categories::units();
    const QString saved = QString::fromLatin1(units.savedChoicesFile);
    CategoryEditor *editor = m_fixture->open(units);
    QVERIFY(editor);
    QVERIFY(!WorkingFolder::exists(saved));
    const DrawWatcher watcher(m_fixture->screens(), ScreenNames::categoryMenu(), saved);

    EditorFixture::press(editor, barOf(units).ok);
    QVERIFY(watcher.drewScreen());
    QVERIFY(!watcher.fileWasThere());
    QVERIFY(WorkingFolder::exists(saved));
    QCOMPARE(Module1::keysChanged, Module1::True);
    QCOMPARE(m_fixture->screens().state(EditorFixture::screenName(units)), ScreenState::Unloaded);
}

void TestEditorFiles::openingDrawsTheEditorBeforeWriting()
{
    // Opening an editor rewrites its fragment, after its first frame.
    const HotkeyCategory &heroes = Categories::heroes();
    const QString fragment = QString::fromLatin1(heroes.fragmentFile);
    QVERIFY(!WorkingFolder::exists(fragment));
    const DrawWatcher watcher(m_fixture->screens(), EditorFixture::screenName(heroes), fragment);

    QVERIFY(m_fixture->open(heroes));
    QVERIFY(watcher.drewScreen());
    QVERIFY(!watcher.fileWasThere());
    QCOMPARE(WorkingFolder::read(fragment), fragmentOf(heroes, designLetters(heroes)));
}

void TestEditorFiles::nextVisitReloads()
{
    const HotkeyCategory &units = Categories::units();
    CategoryEditor *editor = m_fixture->open(units);
    QVERIFY(editor);
    QTRY_COMPARE(focusedBox(), editor->box(0));
    QTRY_VERIFY(editor->box(0)->hasSelectedText());
    typeLetters(QStringLiteral("qwe"));
    QCOMPARE(editor->letters().all().mid(0, 4), (QList<QByteArray>{"Q", "W", "E", "W"}));
    EditorFixture::press(editor, barOf(units).ok);
    const QByteArray confirmed = WorkingFolder::read(QStringLiteral("dw.dat"));

    // Back again: a fresh screen with the confirmed letters, fragment rewritten.
    QVERIFY(QFile::remove(QStringLiteral("dw.dat")));
    editor = m_fixture->open(units);
    QVERIFY(editor);
    QCOMPARE(editor->letters().all().mid(0, 4), (QList<QByteArray>{"Q", "W", "E", "W"}));
    QCOMPARE(WorkingFolder::read(QStringLiteral("dw.dat")), confirmed);
    QTRY_COMPARE(focusedBox(), editor->box(0));
    QTRY_COMPARE(editor->box(0)->selectedText(), QStringLiteral("Q"));

    // Letters typed and then cancelled are gone next time; the load again
    // rewrites the fragment from the saved-choices file.
    typeLetters(QStringLiteral("xyz"));
    EditorFixture::press(editor, barOf(units).cancel);
    QVERIFY(QFile::remove(QStringLiteral("dw.dat")));
    editor = m_fixture->open(units);
    QVERIFY(editor);
    QCOMPARE(editor->letters().all().mid(0, 3), (QList<QByteArray>{"Q", "W", "E"}));
    QCOMPARE(WorkingFolder::read(QStringLiteral("dw.dat")), confirmed);
}

void TestEditorFiles::closeRequestCancels()
{
    const HotkeyCategory &buildings = Categories::buildings();
    CategoryEditor *editor = m_fixture->open(buildings);
    QVERIFY(editor);
    typeLetters(QStringLiteral("abc"));

    editor->close();
    EditorFixture::settle();
    ScreenManager &screens = m_fixture->screens();
    QCOMPARE(screens.state(EditorFixture::screenName(buildings)), ScreenState::Unloaded);
    QCOMPARE(screens.state(ScreenNames::categoryMenu()), ScreenState::Shown);
    QVERIFY(!WorkingFolder::exists(QStringLiteral("jzchange.dat")));
    QCOMPARE(Module1::keysChanged, Module1::False);
}

void TestEditorFiles::okThatCannotWriteKeepsTheScreen()
{
    const HotkeyCategory &commands = Categories::commands();
    // A folder where the saved-choices file should go cannot be replaced.
    QVERIFY(QDir().mkdir(QStringLiteral("mlchange.dat")));
    CategoryEditor *editor = m_fixture->open(commands);
    QVERIFY(editor);
    QCOMPARE(editor->letters().all(), designLetters(commands));
    const QByteArray loadedFragment = WorkingFolder::read(QStringLiteral("ml.dat"));
    // The load already told the user it could not read that "file".
    m_fixture->notices().clear();
    QTRY_COMPARE(focusedBox(), editor->box(0));
    QTRY_VERIFY(editor->box(0)->hasSelectedText());
    typeLetters(QStringLiteral("kl"));

    EditorFixture::press(editor, barOf(commands).ok);
    QCOMPARE(m_fixture->notices().count(), 1);
    const MessageBox::Shown &shown = m_fixture->notices().shown().first();
    QCOMPARE(shown.icon, QMessageBox::Warning);
    QVERIFY2(
        shown.text.contains(QStringLiteral("无法写入文件“mlchange.dat”：同名的是一个文件夹。")),
        qPrintable(shown.text));
    QVERIFY2(shown.text.contains(QStringLiteral("ml.dat 和 mlchange.dat 都没有改动")),
             qPrintable(shown.text));
    // What helps is moving the folder, not running the program elsewhere.
    QVERIFY2(shown.text.contains(QStringLiteral("名为“mlchange.dat”的文件夹挡住了同名的文件")),
             qPrintable(shown.text));
    QVERIFY2(!shown.text.contains(QStringLiteral("拷贝到魔兽的目录")), qPrintable(shown.text));

    // Still open, with the letters as typed; nothing was confirmed: the
    // fragment is as the load wrote it and keysChanged is still clear.
    ScreenManager &screens = m_fixture->screens();
    QCOMPARE(screens.state(EditorFixture::screenName(commands)), ScreenState::Shown);
    QVERIFY(screens.state(ScreenNames::categoryMenu()) != ScreenState::Shown);
    QCOMPARE(m_fixture->editor(commands), editor);
    QCOMPARE(editor->letters().letter(0), QByteArray("K"));
    QCOMPARE(editor->letters().letter(1), QByteArray("L"));
    QCOMPARE(Module1::keysChanged, Module1::False);
    QCOMPARE(WorkingFolder::read(QStringLiteral("ml.dat")), loadedFragment);

    // Once the way is clear, OK goes through.
    QVERIFY(QDir().rmdir(QStringLiteral("mlchange.dat")));
    EditorFixture::press(editor, barOf(commands).ok);
    QCOMPARE(m_fixture->notices().count(), 1);
    QCOMPARE(screens.state(EditorFixture::screenName(commands)), ScreenState::Unloaded);
    QCOMPARE(Module1::keysChanged, Module1::True);
    QCOMPARE(WorkingFolder::lines(WorkingFolder::read(QStringLiteral("mlchange.dat"))).mid(0, 3),
             (QList<QByteArray>{"K", "L", "S"}));
}

void TestEditorFiles::failedOkThenCancelDropsTheChange()
{
    const HotkeyCategory &heroes = Categories::heroes();
    const QByteArray saved = savedChoices(heroes, allLetters(heroes, 'Z'));
    WorkingFolder::write(QStringLiteral("yxchange.dat"), saved);
    Module1::keysChanged = Module1::True; // another category was confirmed before
    CategoryEditor *editor = m_fixture->open(heroes);
    QVERIFY(editor);
    const QByteArray loadedFragment = WorkingFolder::read(QStringLiteral("yx.dat"));
    QTRY_VERIFY(editor->box(0)->hasSelectedText());
    typeLetters(QStringLiteral("q"));

    // Since the load, a folder has taken the saved-choices file's place:
    // the fragment can be written, the saved-choices file cannot.
    QVERIFY(QFile::remove(QStringLiteral("yxchange.dat")));
    QVERIFY(QDir().mkdir(QStringLiteral("yxchange.dat")));
    EditorFixture::press(editor, barOf(heroes).ok);
    QCOMPARE(m_fixture->notices().count(), 1);
    QVERIFY(m_fixture->notices().shown().first().text.contains(QStringLiteral("yxchange.dat")));
    QCOMPARE(WorkingFolder::read(QStringLiteral("yx.dat")), loadedFragment);

    // Cancel drops the change for good: the exit joins the fragment as the
    // load wrote it, and the next visit shows the saved letters.
    QVERIFY(QDir().rmdir(QStringLiteral("yxchange.dat")));
    WorkingFolder::write(QStringLiteral("yxchange.dat"), saved);
    EditorFixture::press(editor, barOf(heroes).cancel);
    QCOMPARE(WorkingFolder::read(QStringLiteral("yxchange.dat")), saved);
    editor = m_fixture->open(heroes);
    QVERIFY(editor);
    QCOMPARE(editor->letters().all(), allLetters(heroes, 'Z'));

    QVERIFY(finishRun().assembled);
    const QByteArray customKeys = WorkingFolder::read(QStringLiteral("CustomKeys.txt"));
    QVERIFY2(customKeys.startsWith("[AOwk]\r\nHotkey=Z\r\n"), customKeys.left(40).constData());
}

void TestEditorFiles::restoreKeepsTheSelection()
{
    const HotkeyCategory &commands = Categories::commands();
    WorkingFolder::write(QStringLiteral("mlchange.dat"),
                         savedChoices(commands, allLetters(commands, 'Z')));
    CategoryEditor *editor = m_fixture->open(commands);
    QVERIFY(editor);
    QTRY_COMPARE(focusedBox(), editor->box(0));
    QTRY_COMPARE(editor->box(0)->selectedText(), QStringLiteral("Z"));

    EditorFixture::press(editor, barOf(commands).restore);
    QCOMPARE(focusedBox(), editor->box(0));
    QCOMPARE(editor->box(0)->selectedText(), QStringLiteral("M"));

    // The first letter typed after restoring replaces the restored one.
    typeLetters(QStringLiteral("q"));
    QCOMPARE(editor->letters().letter(0), QByteArray("Q"));
    QTRY_COMPARE(focusedBox(), editor->box(1));
    QTRY_COMPARE(editor->box(1)->selectedText(), QStringLiteral("P"));
    QCOMPARE(m_fixture->notices().count(), 0);
}

// 移动 is one letter for every race: typed on the Human's commands, it is
// saved with the Orc's too, and shows on the Orc's screen, loaded or not;
// typed on the Orc's, it shows on the Human's.
void TestEditorFiles::sharedLetterShowsOnEveryRace()
{
    const HotkeyCategory &orc = Categories::commands();
    const HotkeyCategory &human = EditorFixture::category(QStringLiteral("human_commands"));
    ScreenManager &screens = m_fixture->screens();
    screens.load(EditorFixture::screenName(orc)); // as start-up loads it

    CategoryEditor *editor = m_fixture->open(human);
    QVERIFY(editor);
    QTRY_COMPARE(focusedBox(), editor->box(0));
    QTRY_VERIFY(editor->box(0)->hasSelectedText());
    typeLetters(QStringLiteral("q"));
    // Marked against the buttons of every race that are on Q.
    QCOMPARE(editor->letters().letter(0), QByteArray("Q"));
    EditorFixture::press(editor, barOf(human).ok);
    QCOMPARE(screens.state(QString::fromUtf8(Races::of(human).menuScreen)), ScreenState::Shown);
    QCOMPARE(WorkingFolder::lines(WorkingFolder::read(QStringLiteral("mlchange.dat"))).first(),
             QByteArray("Q"));
    QVERIFY(WorkingFolder::exists(QStringLiteral("rzmlchange.dat")));

    // The Orc's editor, loaded and hidden all along, shows it.
    CategoryEditor *orcEditor = m_fixture->editor(orc);
    QVERIFY(orcEditor);
    QCOMPARE(orcEditor->letters().letter(0), QByteArray("Q"));
    orcEditor = m_fixture->open(orc);
    QVERIFY(orcEditor);
    QCOMPARE(orcEditor->box(0)->text(), QStringLiteral("Q"));

    // And the other way: 移动 on E on the Orc's meets the Human's return,
    // which the Human's box shows marked on its next visit.
    QTRY_VERIFY(orcEditor->box(0)->hasSelectedText());
    typeLetters(QStringLiteral("e"));
    EditorFixture::press(orcEditor, barOf(orc).ok);
    editor = m_fixture->open(human);
    QVERIFY(editor);
    QCOMPARE(editor->box(0)->text(), QStringLiteral("E"));
    QVERIFY(editor->box(0)->clashNotes().contains(
        QStringLiteral("与 返送资源 (E) 同键 — 苦工、农民、民兵")));
    EditorFixture::press(editor, barOf(human).cancel);
    QCOMPARE(m_fixture->notices().count(), 0);
}

// When the Orc's file of a letter changed on the Human's screen cannot be
// written, nothing is saved, in either race, and the screen stays.
void TestEditorFiles::sharedLetterThatCannotBeSavedKeepsTheScreen()
{
    const HotkeyCategory &human = EditorFixture::category(QStringLiteral("human_commands"));
    QVERIFY(QDir().mkdir(QStringLiteral("mlchange.dat")));
    CategoryEditor *editor = m_fixture->open(human);
    QVERIFY(editor);
    m_fixture->notices().clear();
    QTRY_VERIFY(editor->box(0)->hasSelectedText());
    typeLetters(QStringLiteral("q"));
    EditorFixture::press(editor, barOf(human).ok);

    QCOMPARE(m_fixture->notices().count(), 1);
    const QString text = m_fixture->notices().shown().first().text;
    QVERIFY2(text.contains(QStringLiteral("无法写入文件“mlchange.dat”")), qPrintable(text));
    QVERIFY2(text.contains(
                 QStringLiteral("rzml.dat、ml.dat、mlchange.dat 和 rzmlchange.dat 都没有改动")),
             qPrintable(text));
    QCOMPARE(m_fixture->screens().state(EditorFixture::screenName(human)), ScreenState::Shown);
    QCOMPARE(editor->letters().letter(0), QByteArray("Q"));
    QVERIFY(!WorkingFolder::exists(QStringLiteral("rzmlchange.dat")));
    QVERIFY(!WorkingFolder::exists(QStringLiteral("ml.dat")));
    QCOMPARE(Module1::keysChanged, Module1::False);
}

void TestEditorFiles::ownerNotTheProgramsIsToldBeforeItIsReplaced_data()
{
    QTest::addColumn<QString>("content"); // of the Human's commands file
    QTest::addColumn<bool>("whenOpened"); // there when the page opens, or only at its OK
    for (const bool whenOpened : {true, false}) {
        const char *when = whenOpened ? "there when the page opens" : "damaged while it is open";
        QTest::addRow("too large, %s", when) << "too large" << whenOpened;
        QTest::addRow("random bytes, %s", when) << "random bytes" << whenOpened;
    }
}

// 攻击地面 on the Undead's commands is the Human's letter: an OK saves the
// Human's file too. A file there that the program does not call its own is
// read as the Human's page would read it, and the player hears of it, in
// that page's words, before it is replaced. No byte of it reaches a box or
// the game's file.
void TestEditorFiles::ownerNotTheProgramsIsToldBeforeItIsReplaced()
{
    QFETCH(QString, content);
    QFETCH(bool, whenOpened);
    const HotkeyCategory &undead = EditorFixture::category(QStringLiteral("undead_commands"));
    const QString owners = QStringLiteral("rzmlchange.dat");
    QByteArray damaged;
    if (content == QLatin1String("too large")) {
        damaged = QByteArray(70 * 1024, 'Q');
    } else {
        QRandomGenerator generator(4096);
        damaged.resize(4096);
        for (char &byte : damaged)
            byte = static_cast<char>(generator.bounded(256));
    }
    if (whenOpened)
        WorkingFolder::write(owners, damaged);

    CategoryEditor *editor = m_fixture->open(undead);
    QVERIFY(editor);
    QCOMPARE(m_fixture->notices().count(), whenOpened ? 1 : 0);
    if (whenOpened) {
        const QString text = m_fixture->notices().shown().first().text;
        QVERIFY2(text.contains(owners) && text.contains(QStringLiteral("替换")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("不会丢失")), qPrintable(text));
    }
    // The Human's design-time letter, as its own page would show.
    QCOMPARE(editor->letters().letter(8), QByteArray("G"));
    if (!whenOpened)
        WorkingFolder::write(owners, damaged);

    QList<QByteArray> heldAtMessage;
    MessageBox::setTestHook([&heldAtMessage, &owners](const MessageBox::Shown &shown) {
        if (shown.text.contains(owners))
            heldAtMessage.append(WorkingFolder::read(owners));
        return QMessageBox::Ok;
    });
    editor->box(8)->setFocus();
    editor->box(8)->selectAll();
    typeLetters(QStringLiteral("l"));
    EditorFixture::press(editor, barOf(undead).ok);
    MessageBox::setTestHook({});

    // Told once: by the page's load, or by the OK before anything was written.
    QCOMPARE(heldAtMessage.size(), whenOpened ? 0 : 1);
    if (!whenOpened)
        QCOMPARE(heldAtMessage.first(), damaged);
    QCOMPARE(m_fixture->screens().state(EditorFixture::screenName(undead)), ScreenState::Unloaded);
    // The Human's file is the program's now: its design-time letters, and
    // attack ground as typed.
    QCOMPARE(WorkingFolder::read(owners),
             QByteArray("M\r\nP\r\nS\r\nH\r\nA\r\nO\r\nY\r\nU\r\nL\r\nB\r\nG\r\nE\r\nR\r\n"));

    const ExitReport report = finishRun();
    QVERIFY(report.assembled);
    for (const QByteArray &line : WorkingFolder::lines(WorkingFolder::read("CustomKeys.txt"))) {
        if (!line.left(line.indexOf('=')).toLower().endsWith("hotkey"))
            continue;
        const QByteArray value = line.mid(line.indexOf('=') + 1);
        for (const QByteArray &place : value.split(','))
            QVERIFY2(place.size() == 1 && place.at(0) >= 'A' && place.at(0) <= 'Z',
                     line.constData());
    }
}

QTEST_MAIN(TestEditorFiles)
#include "TestEditorFiles.moc"
