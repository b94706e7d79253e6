// Start-up and exit through the real screens: the files in the working folder,
// what the user is told when a file cannot be written, and that the process
// ends only through the main menu's way out.

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "CustomKeysLocation.h"
#include "FileCommit.h"
#include "Fragments.h"
#include "HotkeyCategory.h"
#include "NonRegularFiles.h"
#include "ShellFixture.h"
#include "StepLock.h"
#include "Watchdog.h"
#include "editor/CategoryEditor.h"
#include "hotkeys/files/FileSizeLimit.h"

#include <QDir>
#include <QEventLoop>
#include <QLockFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

class TestStartupExit : public QObject
{
    Q_OBJECT

private slots:
    void startupWritesAllFragments();
    void exitWithoutConfirmation();
    void exitAfterConfirmation_data();
    void exitAfterConfirmation();
    void exitThatBacksUpSaysWhereAndWhy_data();
    void exitThatBacksUpSaysWhereAndWhy();
    void exitPastTheSizeLimitSaysSo();
    void customKeysCannotBeWritten_data();
    void customKeysCannotBeWritten();
    void startupInFolderThatCannotTakeFragments_data();
    void startupInFolderThatCannotTakeFragments();
    void startupInReadOnlyFolder();
    void editorReloadFailureIsTold();
    void savedChoicesThatIsNoRegularFile_data();
    void savedChoicesThatIsNoRegularFile();
    void fragmentReplacedByAPipe();
    void exitFailureSaysOnlyWhatHappened();
    void backupThatCannotBeWritten();
    void leftoversOfAKilledRunRemoved();
    void exitSaysOnlyAStepOfThisRunWaits_data();
    void exitSaysOnlyAStepOfThisRunWaits();
    void refusedRecordIsToldAtStart();
    void startWhileAnotherCopySaves();
    void newerGameIsToldWhereTheFileWent_data();
    void newerGameIsToldWhereTheFileWent();
    // Keep last: once told to quit, no later event loop of this process runs.
    void closeButtonEndsTheEventLoop();
};

namespace {

const QPoint kEditorOk(640, 521);

bool noFragmentLeft()
{
    return std::none_of(kFragments.cbegin(), kFragments.cend(), WorkingFolder::exists);
}

bool allFragmentsThere()
{
    return std::all_of(kFragments.cbegin(), kFragments.cend(),
                       [](const QString &name) { return QFileInfo(name).isFile(); });
}

void pressOn(ShellFixture &run, const QString &screen, int picture)
{
    SkinnedScreen *target = run.screens().screen(screen);
    QVERIFY2(target && target->isVisible(), qPrintable(screen));
    Pointer::press(target, Pointer::centreOf(target, picture));
}

// Orc, heroes, OK, back: the main menu is shown again with heroes confirmed.
void confirmHeroes(ShellFixture &run)
{
    pressOn(run, ScreenNames::mainMenu(), 1);
    pressOn(run, ScreenNames::categoryMenu(), 3);
    SkinnedScreen *editor = run.screens().screen(ScreenNames::heroes());
    QVERIFY(editor && editor->isVisible());
    Pointer::press(editor, kEditorOk);
    pressOn(run, ScreenNames::categoryMenu(), 9);
    QCOMPARE(Module1::keysChanged, Module1::True);
}

// A folder the program may read but not write, as for a player whose game
// sits where only administrators write. Root writes anywhere, so a test run
// as root drops to an ordinary user for as long as this lives.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path) : m_path(QFile::encodeName(path))
    {
        ::chmod(m_path.constData(), 0555);
        if (::geteuid() == 0)
            m_droppedRoot = ::seteuid(65534) == 0;
    }
    ~ReadOnlyFolder()
    {
        if (m_droppedRoot)
            (void)::seteuid(0);
        ::chmod(m_path.constData(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

private:
    QByteArray m_path;
    bool m_droppedRoot = false;
};

void closeMainMenu(ShellFixture &run, bool throughWindowSystem)
{
    SkinnedScreen *menu = run.screens().screen(ScreenNames::mainMenu());
    QVERIFY(menu && menu->isVisible());
    if (throughWindowSystem)
        QVERIFY(!menu->close());
    else
        Pointer::press(menu, Pointer::centreOf(menu, 9));
}

} // namespace

void TestStartupExit::startupWritesAllFragments()
{
    ShellFixture run;
    Module1::keysChanged = Module1::True; // left over from an earlier run in this process
    QVERIFY(run.start());
    QVERIFY(allFragmentsThere());
    QCOMPARE(Module1::keysChanged, Module1::False);
    QVERIFY(run.messages().isEmpty());
}

void TestStartupExit::exitWithoutConfirmation()
{
    ShellFixture run;
    WorkingFolder::write(QStringLiteral("CustomKeys.txt"), "[Old]\r\nHotkey=Q\r\n");
    QVERIFY(run.start());
    // Cancel does not count as a confirmation.
    pressOn(run, ScreenNames::mainMenu(), 1);
    pressOn(run, ScreenNames::categoryMenu(), 1);
    Pointer::press(run.screens().screen(ScreenNames::commands()), QPoint(736, 521));
    pressOn(run, ScreenNames::categoryMenu(), 9);

    closeMainMenu(run, false);
    QCOMPARE(run.quits(), 1);
    QCOMPARE(run.states(), QStringLiteral("UUUUUUU"));
    QCOMPARE(ShellFixture::visibleWindows(), 0);
    QCOMPARE(WorkingFolder::read(QStringLiteral("CustomKeys.txt")),
             QByteArray("[Old]\r\nHotkey=Q\r\n"));
    QVERIFY(noFragmentLeft());
    QVERIFY(run.messages().isEmpty());
}

void TestStartupExit::exitAfterConfirmation_data()
{
    QTest::addColumn<bool>("throughWindowSystem");
    QTest::newRow("close button") << false;
    QTest::newRow("window system close") << true;
}

void TestStartupExit::exitAfterConfirmation()
{
    QFETCH(bool, throughWindowSystem);

    ShellFixture run;
    WorkingFolder::write(QStringLiteral("CustomKeys.txt"), "[Old]\r\nHotkey=Q\r\n");
    QVERIFY(run.start());
    confirmHeroes(run);
    const QByteArray expected = joinedFragments();
    QVERIFY(expected.startsWith('['));

    closeMainMenu(run, throughWindowSystem);
    QCOMPARE(run.quits(), 1);
    QCOMPARE(run.states(), QStringLiteral("UUUUUUU"));
    // The player's own section stays; nothing of theirs changed, so no
    // backup and no message.
    QCOMPARE(WorkingFolder::read(QStringLiteral("CustomKeys.txt")),
             "[Old]\r\nHotkey=Q\r\n" + expected);
    QVERIFY(noFragmentLeft());
    QVERIFY(WorkingFolder::exists(QStringLiteral("yxchange.dat")));
    QVERIFY(QDir().entryList({QStringLiteral("CustomKeys.backup-*")}, QDir::Files).isEmpty());
    QVERIFY(run.messages().isEmpty());
}

void TestStartupExit::exitThatBacksUpSaysWhereAndWhy_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<bool>("tooLarge");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("neverSays");
    QTest::addColumn<QByteArray>("savedWindWalk"); // the heroes' saved choices, if any

    // Whatever the reason, it is no guess about who changed the file.
    const QString guess = QStringLiteral("被别的程序或手动改过");
    // A key no box can show: the box shows the game's letter, written there.
    QTest::newRow("an Orc key no box shows")
        << QByteArray("[AOwk]\r\nHotkey=512\r\nResearchhotkey=W\r\n") << false
        << QStringList{QStringLiteral("有 1 行快捷键"), QStringLiteral("[AOwk] Hotkey: 512 → W")}
        << QStringList{guess, QStringLiteral("另有")} << QByteArray();
    QByteArray five;
    for (const char *section : {"[AOwk]", "[AOmi]", "[AOcr]", "[AOww]", "[AOcl]"})
        five += QByteArray(section) + "\r\nHotkey=512\r\n";
    QTest::newRow("five lines: three named")
        << five << false
        << QStringList{QStringLiteral("有 5 行快捷键"),
                       QStringLiteral("[AOwk] Hotkey: 512 → W；[AOmi] Hotkey: 512 → R；"
                                      "[AOcr] Hotkey: 512 → C；另有 2 行")}
        << QStringList{guess, QStringLiteral("[AOww]")} << QByteArray();
    // No key line to set back (the cast line the file lacks is added with
    // the saved letter), and a tooltip of the player's that named the game's
    // letter: its letter follows the key.
    QTest::newRow("a tooltip of the player's")
        << QByteArray("[AOwk]\r\nTip=我的疾风步 |cffffcc00W|r\r\n") << false
        << QStringList{QStringLiteral("有 1 行你自己写的按钮提示"),
                       QStringLiteral("[AOwk] Tip: W → R")}
        << QStringList{guess, QStringLiteral("行快捷键"), QStringLiteral("另外")}
        << QByteArray("R");
    QTest::newRow("UTF-16")
        << QByteArray("\xff\xfe[\0A\0O\0w\0k\0]\0\r\0\n\0H\0o\0t\0k\0e\0y\0=\0W\0", 34) << false
        << QStringList{QStringLiteral("UTF-16"), QStringLiteral("已转换成游戏读取的 UTF-8")}
        << QStringList{guess, QStringLiteral("不同")} << QByteArray();
    QTest::newRow("too large to read")
        << QByteArray("[AOwk]\r\nHotkey=W\r\n") << true << QStringList{QStringLiteral("太大")}
        << QStringList{guess} << QByteArray();
}

void TestStartupExit::exitThatBacksUpSaysWhereAndWhy()
{
    QFETCH(QByteArray, old);
    QFETCH(bool, tooLarge);
    QFETCH(QStringList, says);
    QFETCH(QStringList, neverSays);
    QFETCH(QByteArray, savedWindWalk);

    ShellFixture run;
    WorkingFolder::write(QStringLiteral("CustomKeys.txt"), old);
    if (!savedWindWalk.isEmpty()) {
        PlainLetters heroes(Categories::heroes());
        heroes.setLetter(0, savedWindWalk);
        WorkingFolder::write(QString::fromLatin1(Categories::heroes().savedChoicesFile),
                             heroes.all().join("\r\n") + "\r\n");
    }
    if (tooLarge)
        QVERIFY(QFile::resize(QStringLiteral("CustomKeys.txt"), 17 * 1024 * 1024));
    QVERIFY(run.start());
    confirmHeroes(run);
    closeMainMenu(run, false);
    QCOMPARE(run.quits(), 1);

    const QStringList backups =
        QDir().entryList({QStringLiteral("CustomKeys.backup-*.txt")}, QDir::Files);
    QCOMPARE(backups.size(), 1);
    QVERIFY(WorkingFolder::read(backups.first()).startsWith(old));
    QCOMPARE(run.messages().size(), 1);
    const MessageBox::Shown &message = run.messages().first();
    QCOMPARE(message.icon, QMessageBox::Information);
    QVERIFY2(message.text.contains(backups.first()), qPrintable(message.text));
    for (const QString &words : says)
        QVERIFY2(message.text.contains(words), qPrintable(message.text));
    for (const QString &words : neverSays)
        QVERIFY2(!message.text.contains(words), qPrintable(message.text));
}

// The edit makes the file too large for the next run to read: the player
// hears it now.
void TestStartupExit::exitPastTheSizeLimitSaysSo()
{
    ShellFixture run;
    QByteArray players("// my keys ");
    players += QByteArray(16 * 1024 * 1024 - players.size() - 100, 'x') + "\r\n";
    WorkingFolder::write(QStringLiteral("CustomKeys.txt"), players);
    QVERIFY(run.start());
    confirmHeroes(run);
    closeMainMenu(run, false);
    QCOMPARE(run.quits(), 1);
    QVERIFY(WorkingFolder::read(QStringLiteral("CustomKeys.txt")).startsWith(players));
    QVERIFY(QDir().entryList({QStringLiteral("CustomKeys.backup-*")}, QDir::Files).isEmpty());
    QCOMPARE(run.messages().size(), 1);
    const QString text = run.messages().first().text;
    QVERIFY2(text.contains(QStringLiteral("超过了 16 MB")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("下次运行时不再读取它")), qPrintable(text));
}

void TestStartupExit::customKeysCannotBeWritten_data()
{
    // "read-only", a "folder" in the file's place, or the player's "link"
    // to a file that is gone.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("retryHelps");
    QTest::newRow("folder, quit without writing") << "folder" << false;
    QTest::newRow("folder, retry after the folder is cleared") << "folder" << true;
    QTest::newRow("read-only, quit without writing") << "read-only" << false;
    QTest::newRow("read-only, retry after the flag is cleared") << "read-only" << true;
    QTest::newRow("link to nothing, quit without writing") << "link" << false;
    QTest::newRow("link to nothing, retry after the file is back") << "link" << true;
}

void TestStartupExit::customKeysCannotBeWritten()
{
    QFETCH(QString, kind);
    QFETCH(bool, retryHelps);
    const bool readOnly = kind == QLatin1String("read-only");
    const bool link = kind == QLatin1String("link");

    const QString customKeys = QStringLiteral("CustomKeys.txt");
    // A key no box shows: a write would back the file up first.
    const QByteArray players("[Hpal]\r\nHotkey=T\r\n[AOwk]\r\nHotkey=512\r\n");
    ShellFixture run;
    QTemporaryDir elsewhere;
    const QString linked = elsewhere.filePath(QStringLiteral("mine.txt"));
    if (readOnly)
        WorkingFolder::write(customKeys, players);
    if (link)
        QVERIFY(QFile::link(linked, customKeys));
    QVERIFY(run.start());
    confirmHeroes(run);
    const QByteArray expected = joinedFragments();
    if (readOnly) // the mode, which even root's program heeds
        QVERIFY(::chmod("CustomKeys.txt", 0444) == 0);
    else if (!link) // a folder in the way: even root cannot write a file there
        QVERIFY(QDir().mkdir(customKeys));

    QList<MessageBox::Shown> shown;
    MessageBox::setTestHook([&](const MessageBox::Shown &box) {
        shown.append(box);
        if (shown.size() == 1)
            return QMessageBox::Retry; // the same failure again
        if (retryHelps && shown.size() == 2) {
            if (readOnly)
                ::chmod("CustomKeys.txt", 0644);
            else if (link)
                WorkingFolder::write(linked, players);
            else
                QDir().rmdir(customKeys);
            return QMessageBox::Retry;
        }
        return QMessageBox::Abort;
    });
    closeMainMenu(run, false);

    // After a retry that helps, the backup of the player's file is told.
    QCOMPARE(shown.size(), (readOnly || link) && retryHelps ? 3 : 2);
    for (const MessageBox::Shown &box : shown.mid(0, 2)) {
        QVERIFY(box.text.contains(QStringLiteral("无法写入")));
        QVERIFY(box.text.contains(customKeys));
        QVERIFY(box.text.contains(QStringLiteral("片段文件")));
        QVERIFY(box.text.contains(QStringLiteral("已确认的快捷键保存在")));
        QCOMPARE(box.buttons, QMessageBox::Retry | QMessageBox::Abort);
        if (readOnly) {
            QVERIFY2(box.text.startsWith(
                         QStringLiteral("无法写入文件“CustomKeys.txt”：文件设成了只读。")),
                     qPrintable(box.text));
            QVERIFY2(box.text.contains(QStringLiteral("本程序不改设成只读的文件")),
                     qPrintable(box.text));
            QVERIFY2(box.text.contains(QStringLiteral("chmod u+w")), qPrintable(box.text));
            QVERIFY2(!box.text.contains(QStringLiteral("已备份")), qPrintable(box.text));
        }
        if (link) {
            QVERIFY2(box.text.startsWith(
                         QStringLiteral("无法写入文件“CustomKeys.txt”：它是一个链接，指向的“%1”"
                                        "不存在。")
                             .arg(linked)),
                     qPrintable(box.text));
            QVERIFY2(box.text.contains(QStringLiteral("本程序不替换你的链接")),
                     qPrintable(box.text));
            QVERIFY2(!box.text.contains(QStringLiteral("保持不变")), qPrintable(box.text));
        }
    }
    QCOMPARE(run.quits(), 1);
    QCOMPARE(run.states(), QStringLiteral("UUUUUUU"));
    QVERIFY(WorkingFolder::exists(QStringLiteral("yxchange.dat")));
    const QStringList backups =
        QDir().entryList({QStringLiteral("CustomKeys.backup-*")}, QDir::Files);
    if (link)
        QCOMPARE(QFileInfo(customKeys).symLinkTarget(), linked);
    if (retryHelps) {
        if (readOnly || link) {
            QCOMPARE(backups.size(), 1);
            QCOMPARE(WorkingFolder::read(backups.first()), players);
            QVERIFY(WorkingFolder::read(customKeys)
                        .startsWith("[Hpal]\r\nHotkey=T\r\n[AOwk]\r\nHotkey=W\r\n"
                                    "Researchhotkey=W\r\n"));
            QVERIFY(shown.last().text.contains(backups.first()));
        } else {
            QCOMPARE(WorkingFolder::read(customKeys), expected);
        }
        QVERIFY(noFragmentLeft());
    } else {
        if (readOnly) {
            QCOMPARE(WorkingFolder::read(customKeys), players);
            struct stat status = {};
            QCOMPARE(::stat("CustomKeys.txt", &status), 0);
            QCOMPARE(int(status.st_mode & 07777), 0444);
            QVERIFY(backups.isEmpty());
        } else if (link) {
            // Nothing made through the link, nor in its place.
            QVERIFY(QDir(elsewhere.path()).isEmpty());
            QVERIFY(backups.isEmpty());
        } else {
            QVERIFY(QFileInfo(customKeys).isDir());
        }
        QCOMPARE(joinedFragments(), expected);
    }
}

void TestStartupExit::startupInFolderThatCannotTakeFragments_data()
{
    QTest::addColumn<bool>("folderRemoved"); // else folders named like the fragments
    QTest::newRow("folders in the fragments' place") << false;
    QTest::newRow("working folder removed") << true;
}

void TestStartupExit::startupInFolderThatCannotTakeFragments()
{
    QFETCH(bool, folderRemoved);

    ShellFixture run;
    if (folderRemoved) {
        QVERIFY(QDir(run.folder()).removeRecursively());
    } else {
        for (const QString &name : kFragments)
            QVERIFY(QDir().mkdir(name));
    }
    QVERIFY(run.start());
    QCOMPARE(run.states(), QStringLiteral("SLLLLLL"));

    // One message for all of start-up, naming every fragment.
    QCOMPARE(run.messages().size(), 1);
    const QString text = run.messages().first().text;
    for (const QString &name : kFragments)
        QVERIFY2(text.contains(name), qPrintable(text));
    // Running from another folder helps only where the folder is the cause.
    QCOMPARE(text.contains(QStringLiteral("请把本程序拷贝到魔兽的目录下运行")), folderRemoved);
    QCOMPARE(text.contains(QStringLiteral("文件夹挡住了同名的文件")), !folderRemoved);

    // Leaving still works and ends the process.
    closeMainMenu(run, false);
    QCOMPARE(run.quits(), 1);
    QCOMPARE(run.states(), QStringLiteral("UUUUUUU"));
    // Folders in the fragments' place are no files of the program's: the
    // exit leaves them, and calls them nothing.
    QCOMPARE(run.messages().size(), 1);
    if (!folderRemoved) {
        for (const QString &name : kFragments)
            QVERIFY(QFileInfo(name).isDir());
    }
}

// The message names the files, says that permission is denied and what
// helps; the program still runs and ends through its close button.
void TestStartupExit::startupInReadOnlyFolder()
{
    ShellFixture run;
    {
        ReadOnlyFolder readOnly(run.folder());
        QVERIFY(run.start());
        closeMainMenu(run, false);
    }
    QCOMPARE(run.quits(), 1);
    QVERIFY(!run.messages().isEmpty());
    const QString text = run.messages().first().text;
    for (const QString &name : kFragments)
        QVERIFY2(text.contains(QStringLiteral("无法写入文件“%1”：没有权限").arg(name)),
                 qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("请确认你有权在这个文件夹里写文件")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("请把本程序拷贝到魔兽的目录下运行")), qPrintable(text));
    QVERIFY(QDir(run.folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestStartupExit::editorReloadFailureIsTold()
{
    ShellFixture run;
    QVERIFY(run.start());
    pressOn(run, ScreenNames::mainMenu(), 1);
    pressOn(run, ScreenNames::categoryMenu(), 1);
    Pointer::press(run.screens().screen(ScreenNames::commands()), QPoint(736, 521));
    QVERIFY(QFile::remove(QStringLiteral("ml.dat")));
    QVERIFY(QDir().mkdir(QStringLiteral("ml.dat")));
    QVERIFY(run.messages().isEmpty());

    // The second visit loads the category again and cannot rewrite ml.dat.
    pressOn(run, ScreenNames::categoryMenu(), 1);
    QCOMPARE(run.states(), QStringLiteral("LULSLLL"));
    QCOMPARE(run.messages().size(), 1);
    QVERIFY(run.messages().first().text.contains(QStringLiteral("ml.dat")));
    QVERIFY(run.messages().first().text.contains(QStringLiteral("无法写入")));
}

void TestStartupExit::savedChoicesThatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << QStringLiteral("fifo");
    QTest::newRow("link to a device without end") << QStringLiteral("device link");
}

void TestStartupExit::savedChoicesThatIsNoRegularFile()
{
    QFETCH(QString, kind);
    ShellFixture run;
    QVERIFY(NonRegularFiles::make(kind, QStringLiteral("jzchange.dat")));
    {
        Watchdog watchdog("start-up with a pipe or device for saved choices");
        QVERIFY(run.start());
    }
    QCOMPARE(run.states(), QStringLiteral("SLLLLLL"));
    QCOMPARE(run.messages().size(), 1);
    const QString text = run.messages().first().text;
    QVERIFY2(text.contains(QStringLiteral("无法读取文件“jzchange.dat”：它不是普通文件。")),
             qPrintable(text));
    auto *buildings =
        qobject_cast<CategoryEditor *>(run.screens().screen(ScreenNames::buildings()));
    QVERIFY(buildings);
    QCOMPARE(buildings->letters().letter(0), QByteArray("P")); // the design-time letter
    QVERIFY(allFragmentsThere());
}

void TestStartupExit::fragmentReplacedByAPipe()
{
    ShellFixture run;
    QVERIFY(run.start());
    confirmHeroes(run);
    const QByteArray expected = joinedFragments();
    QVERIFY(QFile::remove(QStringLiteral("dw.dat")));
    QVERIFY(NonRegularFiles::makeFifo(QStringLiteral("dw.dat")));
    {
        Watchdog watchdog("the exit with a pipe for a fragment");
        closeMainMenu(run, false);
    }
    QCOMPARE(run.quits(), 1);
    QCOMPARE(WorkingFolder::read(QStringLiteral("CustomKeys.txt")), expected);
    QVERIFY(noFragmentLeft());
    QVERIFY(run.messages().isEmpty());
}

void TestStartupExit::exitFailureSaysOnlyWhatHappened()
{
    ShellFixture run;
    QVERIFY(run.start());
    confirmHeroes(run);
    // Everything the program wrote is gone with its folder: nothing is left
    // in it, and nothing was there before.
    QVERIFY(QDir(run.folder()).removeRecursively());

    run.answerNext(QMessageBox::Abort);
    closeMainMenu(run, false);
    QCOMPARE(run.quits(), 1);
    QCOMPARE(run.messages().size(), 1);
    const QString text = run.messages().first().text;
    QVERIFY2(text.startsWith(QStringLiteral("无法写入文件“CustomKeys.txt”：")), qPrintable(text));
    for (const QString &untrue : {QStringLiteral("保持不变"), QStringLiteral("片段文件"),
                                  QStringLiteral("留在"), QStringLiteral("保存在")})
        QVERIFY2(!text.contains(untrue), qPrintable(text));
}

void TestStartupExit::backupThatCannotBeWritten()
{
    ShellFixture run;
    // The player's file for every race, whose Wind Walk key holds what no
    // box shows: the exit backs it up before it writes the box's letter.
    QByteArray players = "// my keys\r\n";
    while (players.size() < 12 * 1024)
        players += "[Hpal]\r\nHotkey=T\r\n";
    players += "[AOwk]\r\nHotkey=512\r\n";
    WorkingFolder::write(QStringLiteral("CustomKeys.txt"), players);
    QVERIFY(run.start());
    confirmHeroes(run);
    const QByteArray expected = joinedFragments();

    // No room for a copy of the old file.
    run.answerNext(QMessageBox::Retry);
    run.answerNext(QMessageBox::Abort);
    {
        FileSizeLimit diskFull(8 * 1024);
        closeMainMenu(run, false);
    }
    QCOMPARE(run.messages().size(), 2);
    for (const MessageBox::Shown &box : run.messages()) {
        QVERIFY2(box.text.startsWith(QStringLiteral("无法写入文件“CustomKeys.backup-")),
                 qPrintable(box.text));
        QVERIFY(box.text.contains(QStringLiteral("原来的 CustomKeys.txt 保持不变")));
        QCOMPARE(box.buttons, QMessageBox::Retry | QMessageBox::Abort);
    }
    QCOMPARE(WorkingFolder::read(QStringLiteral("CustomKeys.txt")), players);
    QCOMPARE(joinedFragments(), expected);
    QVERIFY(QDir().entryList({QStringLiteral("CustomKeys.backup-*")}).isEmpty());
    QCOMPARE(run.quits(), 1);
}

void TestStartupExit::leftoversOfAKilledRunRemoved()
{
    ShellFixture run;
    const QStringList leftovers{QStringLiteral("yx.dat.varnok-tmp-AbCdEf"),
                                QStringLiteral("mlchange.dat.varnok-tmp-Qw3rTy"),
                                QStringLiteral("CustomKeys.txt.varnok-tmp-zZzZzZ")};
    const QStringList others{
        QStringLiteral("mlchange.dat"),        QStringLiteral("readme.txt.varnok-tmp-AbCdEf"),
        QStringLiteral("yx.dat.AbCdEf"),       QStringLiteral("CustomKeys.txt.backup"),
        QStringLiteral("mlchange.dat.orig01"), QStringLiteral("yxchange.dat.saved1")};
    for (const QString &name : leftovers + others)
        WorkingFolder::write(name, "Q\r\n");
    QVERIFY(run.start());
    for (const QString &name : leftovers)
        QVERIFY2(!WorkingFolder::exists(name), qPrintable(name));
    for (const QString &name : others)
        QVERIFY2(WorkingFolder::exists(name), qPrintable(name));
    QVERIFY(run.messages().isEmpty());
}

void TestStartupExit::exitSaysOnlyAStepOfThisRunWaits_data()
{
    QTest::addColumn<QString>("record"); // what has the name
    QTest::addColumn<QString>("name");
    const QString record = QString::fromLatin1(FileCommit::kRecordFile);
    const QString lock = QString::fromLatin1(FileCommit::kLockFile);
    QTest::newRow("this run's step, still failing") << "this run's" << record;
    QTest::newRow("a folder of the record's name") << "folder" << record;
    QTest::newRow("a pipe of the record's name") << "fifo" << record;
    QTest::newRow("a folder of the lock's name") << "folder" << lock;
    QTest::newRow("a pipe of the lock's name") << "fifo" << lock;
}

// The exit says that a confirmed change is still being written only when a
// step of this run waits. A folder or pipe of the record's or the lock's
// name the start names once: it stops every save until it is moved.
void TestStartupExit::exitSaysOnlyAStepOfThisRunWaits()
{
    QFETCH(QString, record);
    QFETCH(QString, name);
    ShellFixture run;
    if (record == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(name));
    else if (record == QLatin1String("fifo"))
        QVERIFY(NonRegularFiles::makeFifo(name));
    {
        Watchdog watchdog("start-up with a pipe of the record's or the lock's name");
        QVERIFY(run.start());
    }
    const auto cleanup = qScopeGuard([] { FileCommit::setStepHook({}); });
    if (record == QLatin1String("this run's")) {
        QVERIFY(run.messages().isEmpty());
        // The second rename fails, and nothing can be written to put the
        // first back: the step stays for the next start, and so at the exit.
        auto failing = std::make_shared<bool>(false);
        FileCommit::setStepHook([failing](const QString &step) {
            const bool rename = step == QLatin1String("rename yxchange.dat");
            *failing = *failing || rename;
            return !rename && !(*failing && step.startsWith("write "));
        });
        confirmHeroes(run);
        QCOMPARE(run.messages().size(), 1);
    } else {
        QCOMPARE(run.messages().size(), 1);
        const QString text = run.messages().first().text;
        QVERIFY2(text.startsWith(QStringLiteral("无法写入文件“%1”：").arg(name)), qPrintable(text));
        for (const QString &said :
             {QStringLiteral("改名或移走"), QStringLiteral("每次保存都会失败")})
            QVERIFY2(text.contains(said), qPrintable(text));
    }
    const qsizetype before = run.messages().size();
    {
        Watchdog watchdog("the exit with a pipe of the record's or the lock's name");
        closeMainMenu(run, false);
    }
    QCOMPARE(run.quits(), 1);
    const bool waits = record == QLatin1String("this run's");
    QCOMPARE(run.messages().size(), before + (waits ? 1 : 0));
    if (waits)
        QVERIFY(run.messages().last().text.contains(
            QStringLiteral("这次确认的修改还有文件没能改写完，本程序下次启动时会再把它改写完。")));
    else
        QVERIFY(!QFileInfo(name).isFile());
}

// A record the program could not have written is dropped at start, and the
// start says that the save it stood for may be lost.
void TestStartupExit::refusedRecordIsToldAtStart()
{
    ShellFixture run;
    const QString temporary = QStringLiteral("mlchange.dat.varnok-tmp-AbCdEf");
    WorkingFolder::write(QStringLiteral("mlchange.dat"), "K\r\n");
    WorkingFolder::write(temporary, "Z\r\n");
    // Cut off before its end.
    WorkingFolder::write(QString::fromLatin1(FileCommit::kRecordFile),
                         "varnok-commit 1\r\nrename\t" + temporary.toLatin1() +
                             "\tmlchange.dat\r\n");
    QVERIFY(run.start());
    QCOMPARE(run.messages().size(), 1);
    const QString text = run.messages().first().text;
    QVERIFY2(text.startsWith(QStringLiteral("上次有一次保存没有完成，但记录它的文件"
                                            "“varnok-commit.dat”已损坏，或不是本程序写的")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("可能没有保存下来")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("不会丢失")), qPrintable(text));
    QVERIFY(!WorkingFolder::exists(QString::fromLatin1(FileCommit::kRecordFile)));
    QVERIFY(!WorkingFolder::exists(temporary));
    auto *commands = qobject_cast<CategoryEditor *>(run.screens().screen(ScreenNames::commands()));
    QVERIFY(commands);
    QCOMPARE(commands->letters().letter(0), QByteArray("K"));
}

// Another copy of the program is between the renames of its OK: 移动 on Q,
// its fragment renamed, its saved choices still to go. The start waits a
// moment, says so, and leaves every file of that step as it is, the
// fragment its loads would write from the old letters too. Once that copy is
// gone, the exit finishes its step.
void TestStartupExit::startWhileAnotherCopySaves()
{
    ShellFixture run;
    const HotkeyCategory &commands = Categories::commands();
    PlainLetters confirmed(commands);
    confirmed.setLetter(0, "Q");
    const QByteArray temporary("mlchange.dat.varnok-tmp-AbCdEf");
    WorkingFolder::write(QStringLiteral("ml.dat"), fragmentText(commands, confirmed));
    WorkingFolder::write(QString::fromLatin1(temporary), savedChoicesText(commands, confirmed));
    WorkingFolder::write(QString::fromLatin1(FileCommit::kRecordFile),
                         "varnok-commit 1\r\nrename\tml.dat.varnok-tmp-QwErTy\tml.dat\r\n"
                         "rename\t" +
                             temporary + "\tmlchange.dat\r\nend\r\n");
    QLockFile otherCopy(QString::fromLatin1(FileCommit::kLockFile));
    QVERIFY(otherCopy.tryLock(0));
    const QStringList names = QDir().entryList(QDir::Files);
    const QByteArray fragment = WorkingFolder::read(QStringLiteral("ml.dat"));
    {
        Watchdog watchdog("a start while another copy saves");
        QVERIFY(run.start());
    }
    QCOMPARE(run.messages().size(), 1);
    const QString text = run.messages().first().text;
    QVERIFY2(text.contains(QStringLiteral("另一个正在运行的本程序正在保存")), qPrintable(text));
    QCOMPARE(QDir().entryList(QDir::Files), names);
    QCOMPARE(WorkingFolder::read(QStringLiteral("ml.dat")), fragment);

    otherCopy.unlock();
    closeMainMenu(run, false);
    QCOMPARE(run.quits(), 1);
    QCOMPARE(WorkingFolder::read(QStringLiteral("mlchange.dat")),
             savedChoicesText(commands, confirmed));
    QVERIFY(!WorkingFolder::exists(QString::fromLatin1(FileCommit::kRecordFile)));
}

void TestStartupExit::newerGameIsToldWhereTheFileWent_data()
{
    QTest::addColumn<bool>("documentsFolder"); // else HOME is unset: there is none
    QTest::addColumn<bool>("savedChoices");    // the program wrote from this folder before
    QTest::addColumn<bool>("keysFile");        // CustomKeys.txt is where it goes
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("told");

    QTest::newRow("first run, the player's file there") << true << false << true << true << true;
    QTest::newRow("first run, no file there yet") << true << false << false << true << true;
    QTest::newRow("a later run that makes the file") << true << true << false << true << true;
    QTest::newRow("a later run, the file there") << true << true << true << true << false;
    QTest::newRow("nothing confirmed") << true << false << false << false << false;
    QTest::newRow("no documents folder, first run") << false << false << false << true << true;
    QTest::newRow("no documents folder, a later run") << false << true << true << true << false;
}

// A game of patch 1.30 or later reads CustomKeys.txt from the documents
// folder: the first exit that writes it there says where, with the path,
// and that the game's hotkeys must be set to custom. Without a documents
// folder the file stays in the game's folder, never in the root of the disk,
// and the first exit says that the game does not read it there.
void TestStartupExit::newerGameIsToldWhereTheFileWent()
{
    QFETCH(bool, documentsFolder);
    QFETCH(bool, savedChoices);
    QFETCH(bool, keysFile);
    QFETCH(bool, confirmed);
    QFETCH(bool, told);

    ShellFixture run;
    QTemporaryDir home;
    WorkingFolder::write(QStringLiteral(".build.info"), "");
    const bool hadHome = qEnvironmentVariableIsSet("HOME");
    const QByteArray homeBefore = qgetenv("HOME");
    // The next test's folder is a classic one again, with its home.
    const auto classicAgain = qScopeGuard([hadHome, &homeBefore] {
        if (hadHome)
            qputenv("HOME", homeBefore);
        forgetCustomKeysLocation();
    });
    const QString documents = home.path() + QStringLiteral("/Documents");
    QString keys = documents + QStringLiteral("/Warcraft III/CustomKeyBindings/CustomKeys.txt");
    if (documentsFolder) {
        decideCustomKeysLocation(documents);
    } else {
        qunsetenv("HOME");
        forgetCustomKeysLocation(); // decided as a run starting now does
        keys = QStringLiteral("CustomKeys.txt");
    }
    if (savedChoices)
        WorkingFolder::write(QStringLiteral("jzchange.dat"), QByteArray("X\r\n").repeated(38));
    if (keysFile) {
        QVERIFY(QDir().mkpath(QFileInfo(keys).path()));
        WorkingFolder::write(keys, "[Hpal]\r\nHotkey=T\r\n");
    }
    QVERIFY(run.start());
    if (confirmed)
        confirmHeroes(run);
    closeMainMenu(run, false);

    QCOMPARE(run.quits(), 1);
    QCOMPARE(customKeysLocation().inDocuments, documentsFolder);
    QCOMPARE(QFileInfo::exists(keys), confirmed || keysFile);
    if (documentsFolder)
        QVERIFY(!WorkingFolder::exists(QStringLiteral("CustomKeys.txt")));
    else
        QVERIFY(!QFileInfo::exists(QStringLiteral("/Documents/Warcraft III")));
    QCOMPARE(run.messages().size(), told ? 1 : 0);
    if (!told)
        return;
    const MessageBox::Shown &message = run.messages().first();
    QCOMPARE(message.icon, QMessageBox::Information);
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(keys)), qPrintable(message.text));
    QVERIFY2(message.text.contains(QStringLiteral("1.30")), qPrintable(message.text));
    QVERIFY2(message.text.contains(QStringLiteral("“自定义”")), qPrintable(message.text));
    if (!documentsFolder) {
        QVERIFY2(message.text.contains(QStringLiteral("找不到你的“文档”文件夹")),
                 qPrintable(message.text));
        QVERIFY2(message.text.contains(QStringLiteral("游戏不会从这里读取它")),
                 qPrintable(message.text));
        QVERIFY2(message.text.contains(QStringLiteral("Warcraft III/CustomKeyBindings")),
                 qPrintable(message.text));
    }
}

void TestStartupExit::closeButtonEndsTheEventLoop()
{
    ShellFixture run;
    run.screens().setQuitHandler({}); // the program's own quit
    SkinnedScreen *menu = run.start();
    QVERIFY(menu);

    QEventLoop loop;
    QTimer::singleShot(0, menu, [menu] { Pointer::press(menu, Pointer::centreOf(menu, 9)); });
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); }); // still running: a fault
    QCOMPARE(loop.exec(), 0);
    QCOMPARE(run.states(), QStringLiteral("UUUUUUU"));
    QVERIFY(noFragmentLeft());
}

QTEST_MAIN(TestStartupExit)
#include "TestStartupExit.moc"
