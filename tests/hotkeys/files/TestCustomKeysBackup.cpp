// The player's CustomKeys.txt is kept aside before the exit changes a line of
// it that the run did not change: where the copy goes, that it never takes a
// name in use, that it is no more readable than the original, and that the
// file is not replaced when no copy could be made.

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "CustomKeys.h"
#include "CustomKeysBackup.h"
#include "FileSizeLimit.h"
#include "Fragments.h"
#include "HotkeyCategory.h"
#include "Module1.h"
#include "ReplaceFile.h"
#include "Startup.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// A run with one confirmation, ready for its exit.
void confirmCommands()
{
    loadAllCategories();
    PlainLetters letters(Categories::commands());
    letters.setLetter(0, "Z");
    QVERIFY(confirmCategory(Categories::commands(), letters).ok());
}

QStringList backups()
{
    return QDir().entryList({"CustomKeys.backup-*"}, QDir::Files | QDir::Hidden, QDir::Name);
}

// A file whose key line holds what no box can show: the box shows the
// game's letter, and the exit writes it there, so it always makes a backup.
const QByteArray kUnshowable("[Hpal]\r\nHotkey=T\r\n[AOwk]\r\nHotkey=512\r\n");

mode_t modeOf(const QString &name)
{
    struct stat status = {};
    ::stat(QFile::encodeName(name).constData(), &status);
    return status.st_mode & 07777;
}

const QDateTime kNoon(QDate(2026, 3, 4), QTime(12, 0, 5));

// The text as Notepad saves "Unicode": UTF-16 little-endian after its mark.
QByteArray utf16(const QByteArray &latin1)
{
    QByteArray bytes("\xff\xfe");
    for (const char c : latin1)
        bytes.append(c).append('\0');
    return bytes;
}

} // namespace

class TestCustomKeysBackup : public QObject
{
    Q_OBJECT

private slots:
    void init() { Module1::keysChanged = Module1::False; }

    void noCustomKeysNoBackup();
    void backupsNeverOverwriteEarlierOnes();
    void nameTakenMeanwhileIsNotOverwritten();
    void backupKeepsPermissions_data();
    void backupKeepsPermissions();
    void sameBytesKeptOnce();
    void tooLargeMovedAsideOntoAFreeName();
    void backupThatCannotBeWrittenKeepsCustomKeys_data();
    void backupThatCannotBeWrittenKeepsCustomKeys();
};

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
    QVERIFY(QFile::link("nowhere", "CustomKeys.backup-20260304-120005-2.txt"));
    const QByteArray players("[Hpal]\r\nHotkey=T\r\n");

    const CustomKeysBackup backup = backUpCustomKeys(players, kNoon);
    QVERIFY(backup.result.ok());
    QCOMPARE(backup.backupFile, QStringLiteral("CustomKeys.backup-20260304-120005-3.txt"));
    QCOMPARE(WorkingFolder::read(backup.backupFile), QByteArray("[Hpal]\r\nHotkey=T\r\n"));
    QCOMPARE(WorkingFolder::read("CustomKeys.backup-20260304-120005.txt"), QByteArray("first\r\n"));
    QVERIFY(QFileInfo("CustomKeys.backup-20260304-120005-2.txt").isSymLink());
    QVERIFY(!WorkingFolder::exists("nowhere"));

    const CustomKeysBackup first = backUpCustomKeys(players, kNoon.addDays(-1));
    QCOMPARE(first.backupFile, backup.backupFile); // the same bytes are kept once
}

void TestCustomKeysBackup::sameBytesKeptOnce()
{
    WorkingFolder folder;
    const QByteArray players("[Hpal]\r\nHotkey=T\r\n");
    const CustomKeysBackup first = backUpCustomKeys(players, kNoon);
    QCOMPARE(first.backupFile, QStringLiteral("CustomKeys.backup-20260304-120005.txt"));

    // A later try of the same exit keeps the one copy; changed bytes get a new one.
    QCOMPARE(backUpCustomKeys(players, kNoon.addSecs(30)).backupFile, first.backupFile);
    const CustomKeysBackup changed =
        backUpCustomKeys(players + "// changed\r\n", kNoon.addSecs(60));
    QCOMPARE(changed.backupFile, QStringLiteral("CustomKeys.backup-20260304-120105.txt"));
    QCOMPARE(backups().size(), 2);
    QCOMPARE(WorkingFolder::read(first.backupFile), players);
}

// Another program may create the backup's name between the look for a free
// name and the moment the copy takes it: the copy then takes the next name.
void TestCustomKeysBackup::nameTakenMeanwhileIsNotOverwritten()
{
    WorkingFolder folder;
    int asked = 0;
    const auto nameFor = [&asked](int number) {
        const QString name = QStringLiteral("copy-%1.txt").arg(number);
        if (number == 1 && ++asked == 2)
            WorkingFolder::write(name, "someone else's\r\n");
        return name;
    };
    QString chosen;
    const FileResult result = writeNewFile(nameFor, "mine\r\n", QString(), &chosen);
    QVERIFY(result.ok());
    QCOMPARE(chosen, QStringLiteral("copy-2.txt"));
    QCOMPARE(WorkingFolder::read("copy-1.txt"), QByteArray("someone else's\r\n"));
    QCOMPARE(WorkingFolder::read("copy-2.txt"), QByteArray("mine\r\n"));
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary file left
}

Q_DECLARE_METATYPE(AssemblyReport::Backup)

void TestCustomKeysBackup::backupKeepsPermissions_data()
{
    using Backup = AssemblyReport::Backup;
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<Backup>("backup");
    QTest::newRow("owner only") << 0600 << kUnshowable << Backup::KeysChanged;
    QTest::newRow("owner and group") << 0640 << kUnshowable << Backup::KeysChanged;
    QTest::newRow("everyone") << 0644 << kUnshowable << Backup::KeysChanged;
    // Nothing but the encoding changes: the copy is made all the same.
    QTest::newRow("UTF-16, owner only")
        << 0600 << utf16("[Hpal]\r\nHotkey=T\r\n") << Backup::Converted;
}

void TestCustomKeysBackup::backupKeepsPermissions()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, old);
    QFETCH(AssemblyReport::Backup, backup);
    WorkingFolder folder;
    WorkingFolder::write("CustomKeys.txt", old);
    QVERIFY(::chmod("CustomKeys.txt", mode_t(mode)) == 0);
    confirmCommands();
    const ExitReport report = finishRun();
    QVERIFY(report.assembled);
    QCOMPARE(report.assembly.backup, backup);
    QCOMPARE(WorkingFolder::read(report.assembly.backupFile), old);
    QCOMPARE(int(modeOf(report.assembly.backupFile)), mode);
    QCOMPARE(int(modeOf("CustomKeys.txt")), mode); // the new file keeps them too
}

// A file too large to read is renamed whole, never onto a name in use.
void TestCustomKeysBackup::tooLargeMovedAsideOntoAFreeName()
{
    WorkingFolder folder;
    WorkingFolder::write("CustomKeys.backup-20260304-120005.txt", "first\r\n");
    WorkingFolder::write("CustomKeys.txt", "huge\r\n");
    const CustomKeysBackup moved = moveCustomKeysAside(kNoon);
    QVERIFY(moved.result.ok());
    QCOMPARE(moved.backupFile, QStringLiteral("CustomKeys.backup-20260304-120005-2.txt"));
    QCOMPARE(WorkingFolder::read(moved.backupFile), QByteArray("huge\r\n"));
    QCOMPARE(WorkingFolder::read("CustomKeys.backup-20260304-120005.txt"), QByteArray("first\r\n"));
    QVERIFY(!WorkingFolder::exists("CustomKeys.txt"));
}

void TestCustomKeysBackup::backupThatCannotBeWrittenKeepsCustomKeys_data()
{
    QTest::addColumn<bool>("asUtf16");
    QTest::newRow("a line the program writes anew") << false;
    QTest::newRow("UTF-16, to be written as UTF-8") << true;
}

void TestCustomKeysBackup::backupThatCannotBeWrittenKeepsCustomKeys()
{
    QFETCH(bool, asUtf16);
    WorkingFolder folder;
    QByteArray text = "// every race\r\n";
    while (text.size() < 12 * 1024)
        text += "[Hpal]\r\nHotkey=T\r\n";
    text += kUnshowable;
    const QByteArray players = asUtf16 ? utf16(text) : text;
    WorkingFolder::write("CustomKeys.txt", players);
    confirmCommands();

    ExitReport report;
    {
        // No room for a copy of the old file: the backup is made first.
        FileSizeLimit diskFull(8 * 1024);
        report = finishRun();
    }
    QVERIFY(!report.assembled);
    QCOMPARE(report.assembly.result.problem, FileResult::Problem::CannotWrite);
    QVERIFY(isBackupName(report.assembly.result.fileName));
    QCOMPARE(WorkingFolder::read("CustomKeys.txt"), players);
    QVERIFY(!report.fragmentsDeleted);
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden).size(), 6); // no temporary file left

    // Once there is room, the copy is made and the file edited.
    report = finishRun();
    QVERIFY(report.assembled);
    QVERIFY(WorkingFolder::read("CustomKeys.txt").startsWith(text.left(12 * 1024)));
    QVERIFY(WorkingFolder::read("CustomKeys.txt").contains("[AOwk]\r\nHotkey=W\r\n"));
    QCOMPARE(WorkingFolder::read(report.assembly.backupFile), players);
}

QTEST_GUILESS_MAIN(TestCustomKeysBackup)
#include "TestCustomKeysBackup.moc"
