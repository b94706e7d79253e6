// The player's own CustomKeys.txt is kept aside before the exit replaces it:
// which files count as the program's own, where the copy goes, and that the
// file is not replaced when no copy could be made.

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "CustomKeys.h"
#include "CustomKeysBackup.h"
#include "FileSizeLimit.h"
#include "Fragments.h"
#include "HotkeyCategory.h"
#include "Module1.h"
#include "NonRegularFiles.h"
#include "Startup.h"
#include "Watchdog.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QTest>

namespace {

// A run with one confirmation, ready for its exit.
void confirmCommands()
{
    // Loading comes first, as in a real run. Files are named relative to the current folder, so
    // the caller must already hold a WorkingFolder.
    loadAllCategories();
    PlainLetters letters(Categories::commands());
    letters.setLetter(0, "Z");
    // A failed QVERIFY returns from this helper only; the calling test is marked as failed but
    // still runs on to its exit.
    QVERIFY(confirmCategory(Categories::commands(), letters).ok());
}

// Hidden files are listed too, and the order by name makes the result comparable with a fixed
// list.
QStringList backups()
{
    return QDir().entryList({"CustomKeys.backup-*"}, QDir::Files | QDir::Hidden, QDir::Name);
}

// What the program itself wrote at exit, with these letters in the commands.
QByteArray ownFile(const QByteArray &firstCommandLetter)
{
    // This folder lasts only for the call, and the joined text is built before it goes out of
    // scope, so the caller gets bytes that depend on no file.
    WorkingFolder folder;
    loadAllCategories();
    PlainLetters letters(Categories::commands());
    letters.setLetter(0, firstCommandLetter);
    writeFragment(Categories::commands(), letters);
    return joinedFragments();
}

// The one-digit month, day and second show the zero padding in names: this time becomes
// 20260304-120005.
const QDateTime kNoon(QDate(2026, 3, 4), QTime(12, 0, 5));

} // namespace

// Some tests go through a whole exit with finishRun; those about names and repeated copies call
// backUpCustomKeys directly, because there they can pass the time. Each test that touches files
// makes its own WorkingFolder.
class TestCustomKeysBackup : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The flag is a global, so a confirmation in one run
    // would otherwise still count in the next.
    void init() { Module1::keysChanged = Module1::False; }

    void whichFilesAreKept_data();
    void whichFilesAreKept();
    void noCustomKeysNoBackup();
    void backupsNeverOverwriteEarlierOnes();
    void sameBytesKeptOnce();
    void customKeysTooLargeToKeep();
    void customKeysThatIsAPipe();
    void backupThatCannotBeWrittenKeepsCustomKeys();
};

void TestCustomKeysBackup::whichFilesAreKept_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<bool>("kept");

    // The run under test confirms Z, so this file with Q differs from what the exit writes. A
    // changed letter alone must not make it the player's.
    const QByteArray own = ownFile("Q");
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("the program's own") << own << false;
    // A letter may be missing or be a byte outside ASCII, here 0xE9, and the line still counts as
    // the program's.
    QTest::newRow("own, odd letters")
        << QByteArray(own).replace("Hotkey=Q\r\n", "Hotkey=\r\n").replace("Hotkey=P", "Hotkey=\xe9")
        << false;
    // Two commas with nothing around them still make three levels, so the count fits; "W,W" below
    // has only two and is kept.
    QTest::newRow("own, empty letters on a three-letter line")
        << QByteArray("[Rome]\r\nHotkey=,,\r\n[Rora]\r\nHotkey=W,W,W\r\n") << false;
    QTest::newRow("own, one category only") << QByteArray("[CmdMove]\r\nHotkey=M\r\n") << false;
    // One foreign section is enough to have the whole file kept, even when all the rest is the
    // program's own.
    QTest::newRow("another race's section") << own + "[Hpal]\r\nHotkey=T\r\nResearchhotkey=T\r\n"
                                            << true;
    QTest::newRow("another key in an own section")
        << QByteArray("[CmdMove]\r\nHotkey=M\r\nTip=Move\r\n") << true;
    // Unhotkey is a key name the program does use, but not in this section: keys are judged
    // section by section.
    QTest::newRow("a key of another section") << QByteArray("[CmdMove]\r\nUnhotkey=M\r\n") << true;
    QTest::newRow("two letters for one") << QByteArray("[CmdMove]\r\nHotkey=MQ\r\n") << true;
    QTest::newRow("two levels of three") << QByteArray("[Rome]\r\nHotkey=W,W\r\n") << true;
    QTest::newRow("a comment") << "// my hotkeys\r\n" + own << true;
    QTest::newRow("a blank line") << own + "\r\n" << true;
    QTest::newRow("a key before any section") << QByteArray("Hotkey=M\r\n[CmdMove]\r\n") << true;
    // From here on the keys and letters are ordinary ones and only the spelling or the bytes
    // around them differ, which is enough for a copy.
    QTest::newRow("another spelling") << QByteArray("[cmdmove]\r\nHotkey=M\r\n") << true;
    QTest::newRow("LF line ends") << QByteArray("[CmdMove]\nHotkey=M\n") << true;
    QTest::newRow("no line end at the end") << QByteArray("[CmdMove]\r\nHotkey=M") << true;
    QTest::newRow("byte order mark") << "\xef\xbb\xbf" + own << true;
}

void TestCustomKeysBackup::whichFilesAreKept()
{
    QFETCH(QByteArray, old);
    QFETCH(bool, kept);

    WorkingFolder folder;
    WorkingFolder::write("CustomKeys.txt", old);
    confirmCommands();
    // Taken before the exit, since a successful exit deletes the fragments.
    const QByteArray expected = joinedFragments();

    const ExitReport report = finishRun();
    QVERIFY(report.assembled);
    QCOMPARE(WorkingFolder::read("CustomKeys.txt"), expected);
    if (kept) {
        QVERIFY(isBackupName(report.assembly.backupFile));
        // Comparing the whole list proves that there is exactly one backup and that the report
        // gives its real name.
        QCOMPARE(backups(), QStringList{report.assembly.backupFile});
        QCOMPARE(WorkingFolder::read(report.assembly.backupFile), old);
    } else {
        QVERIFY(report.assembly.backupFile.isEmpty());
        QVERIFY(backups().isEmpty());
    }
}

void TestCustomKeysBackup::noCustomKeysNoBackup()
{
    WorkingFolder folder;
    confirmCommands();
    const ExitReport report = finishRun();
    QVERIFY(report.assembled);
    QVERIFY(report.assembly.backupFile.isEmpty());
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"CustomKeys.txt", "mlchange.dat"}));
}

void TestCustomKeysBackup::backupsNeverOverwriteEarlierOnes()
{
    WorkingFolder folder;
    // Earlier backups from the same second, and a link that points nowhere.
    WorkingFolder::write("CustomKeys.backup-20260304-120005.txt", "first\r\n");
    // An existence check follows the link and finds nothing, so the name looks free; writing
    // through it would create "nowhere". The name must count as taken.
    QVERIFY(QFile::link("nowhere", "CustomKeys.backup-20260304-120005-2.txt"));
    WorkingFolder::write("CustomKeys.txt", "[Hpal]\r\nHotkey=T\r\n");

    const CustomKeysBackup backup = backUpCustomKeys(kNoon);
    QVERIFY(backup.result.ok());
    // The plain name and -2 are both occupied, so the copy gets -3.
    QCOMPARE(backup.backupFile, QStringLiteral("CustomKeys.backup-20260304-120005-3.txt"));
    QCOMPARE(WorkingFolder::read(backup.backupFile), QByteArray("[Hpal]\r\nHotkey=T\r\n"));
    QCOMPARE(WorkingFolder::read("CustomKeys.backup-20260304-120005.txt"), QByteArray("first\r\n"));
    QVERIFY(QFileInfo("CustomKeys.backup-20260304-120005-2.txt").isSymLink());
    QVERIFY(!WorkingFolder::exists("nowhere"));

    // The name for the day before, with 20260303, is free, yet the existing copy is returned: the
    // bytes decide, not the time.
    const CustomKeysBackup first = backUpCustomKeys(kNoon.addDays(-1));
    QCOMPARE(first.backupFile, backup.backupFile); // the same bytes are kept once
}

void TestCustomKeysBackup::sameBytesKeptOnce()
{
    WorkingFolder folder;
    const QByteArray players("[Hpal]\r\nHotkey=T\r\n");
    WorkingFolder::write("CustomKeys.txt", players);
    const CustomKeysBackup first = backUpCustomKeys(kNoon);
    QCOMPARE(first.backupFile, QStringLiteral("CustomKeys.backup-20260304-120005.txt"));

    // A later try of the same exit keeps the one copy; changed bytes get a new one.
    QCOMPARE(backUpCustomKeys(kNoon.addSecs(30)).backupFile, first.backupFile);
    WorkingFolder::write("CustomKeys.txt", players + "// changed\r\n");
    const CustomKeysBackup changed = backUpCustomKeys(kNoon.addSecs(60));
    // 12:00:05 plus 60 seconds gives 120105. The try at 30 seconds would have left a 120035 file,
    // which the count of two rules out.
    QCOMPARE(changed.backupFile, QStringLiteral("CustomKeys.backup-20260304-120105.txt"));
    QCOMPARE(backups().size(), 2);
    QCOMPARE(WorkingFolder::read(first.backupFile), players);
}

void TestCustomKeysBackup::customKeysTooLargeToKeep()
{
    WorkingFolder folder;
    {
        QFile file("CustomKeys.txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Extends the empty file to 67108864 bytes without writing them from here; the block then
        // closes it before the run.
        QVERIFY(file.resize(64 * 1024 * 1024));
    }
    confirmCommands();
    const ExitReport report = finishRun();
    QVERIFY(!report.assembled);
    QCOMPARE(report.assembly.result.problem, FileResult::Problem::CannotRead);
    QCOMPARE(report.assembly.result.fileName, QStringLiteral("CustomKeys.txt"));
    QCOMPARE(report.assembly.result.cause, FileResult::Cause::TooLarge);
    QCOMPARE(QFileInfo("CustomKeys.txt").size(), 64 * 1024 * 1024);
    QVERIFY(backups().isEmpty());
    // The fragments stay, so the confirmed letters are not lost with the failed exit.
    QVERIFY(!report.fragmentsDeleted);
}

void TestCustomKeysBackup::customKeysThatIsAPipe()
{
    WorkingFolder folder;
    QVERIFY(NonRegularFiles::makeFifo("CustomKeys.txt"));
    confirmCommands();
    ExitReport report;
    {
        // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
        // plain read would hang the test.
        Watchdog watchdog("the exit with a pipe for CustomKeys.txt");
        report = finishRun();
    }
    // Nothing in it to keep, and nothing that can be put in its place.
    QVERIFY(!report.assembled);
    QCOMPARE(report.assembly.result.fileName, QStringLiteral("CustomKeys.txt"));
    QCOMPARE(report.assembly.result.cause, FileResult::Cause::NotRegularFile);
    QCOMPARE(NonRegularFiles::typeOf("CustomKeys.txt"), mode_t(S_IFIFO));
    QVERIFY(backups().isEmpty());
}

void TestCustomKeysBackup::backupThatCannotBeWrittenKeepsCustomKeys()
{
    WorkingFolder folder;
    QByteArray players = "// every race\r\n";
    // Each round adds 18 bytes to the first 15, ending at 12291, well above the limit of 8192 set
    // below.
    while (players.size() < 12 * 1024)
        players += "[Hpal]\r\nHotkey=T\r\n";
    WorkingFolder::write("CustomKeys.txt", players);
    confirmCommands();
    const QByteArray expected = joinedFragments();

    ExitReport report;
    {
        // Room for the new CustomKeys.txt, not for a copy of the old one.
        FileSizeLimit diskFull(8 * 1024);
        report = finishRun();
    }
    QVERIFY(!report.assembled);
    QCOMPARE(report.assembly.result.problem, FileResult::Problem::CannotWrite);
    // The problem is reported for the copy that failed, not for CustomKeys.txt.
    QVERIFY(isBackupName(report.assembly.result.fileName));
    QCOMPARE(WorkingFolder::read("CustomKeys.txt"), players);
    QVERIFY(!report.fragmentsDeleted);
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden).size(), 6); // no temporary file left

    // Once there is room, the copy is made and the file replaced.
    report = finishRun();
    QVERIFY(report.assembled);
    // Nothing is confirmed again: the fragments kept by the failed exit are joined now, so the
    // text taken before it still matches.
    QCOMPARE(WorkingFolder::read("CustomKeys.txt"), expected);
    QCOMPARE(WorkingFolder::read(report.assembly.backupFile), players);
}

// No window is needed, so this main runs without a GUI application. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCustomKeysBackup)
#include "TestCustomKeysBackup.moc"
