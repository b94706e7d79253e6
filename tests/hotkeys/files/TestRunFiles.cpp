#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "CustomKeys.h"
#include "FileSizeLimit.h"
#include "Fragments.h"
#include "HotkeyCategory.h"
#include "Module1.h"
#include "Startup.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QTest>

namespace {

bool anyFragmentLeft()
{
    for (const QString &fragment : kFragments) {
        if (WorkingFolder::exists(fragment))
            return true;
    }
    return false;
}

void confirmWithFirstLetter(const HotkeyCategory &category, const QByteArray &letter)
{
    PlainLetters letters(category);
    loadCategory(category, letters);
    letters.setLetter(0, letter);
    QVERIFY(confirmCategory(category, letters).ok());
}

} // namespace

// The program's run as a whole without screens: start-up loads and the exit.
class TestRunFiles : public QObject
{
    Q_OBJECT
private slots:
    void startupLoadsInOrderAndClearsFlag();
    void startupUsesSavedChoices();
    void exitWithoutConfirmationLeavesCustomKeys();
    void exitAfterConfirmationJoinsFragments();
    void laterCancelKeepsTheFlag();
    void missingFragmentIsRebuilt();
    void unreadableFragmentIsRebuiltAndReported();
    void fragmentLineEnds_data();
    void fragmentLineEnds();
    void customKeysThatCannotBeWritten();
    void fullDiskKeepsOldCustomKeys();
};

void TestRunFiles::startupLoadsInOrderAndClearsFlag()
{
    WorkingFolder folder;
    Module1::keysChanged = Module1::True;
    const QList<StartupLoad> loads = loadAllCategories();

    QStringList order;
    for (const StartupLoad &load : loads) {
        order << QString::fromLatin1(load.category->id);
        QVERIFY(load.load.ok());
    }
    QCOMPARE(order, (QStringList{"heroes", "commands", "buildings", "units"}));
    QCOMPARE(Module1::keysChanged, Module1::False);
    QCOMPARE(QDir().entryList(QDir::Files, QDir::Name),
             (QStringList{"dw.dat", "jz.dat", "ml.dat", "yx.dat"}));
}

void TestRunFiles::startupUsesSavedChoices()
{
    WorkingFolder folder;
    QByteArray saved;
    for (int box = 0; box < 16; ++box)
        saved += "Q\r\n";
    WorkingFolder::write("yxchange.dat", saved);
    loadAllCategories();
    QCOMPARE(WorkingFolder::lines(WorkingFolder::read("yx.dat")).at(1), QByteArray("Hotkey=Q"));
    QCOMPARE(WorkingFolder::read("yxchange.dat"), saved);
}

void TestRunFiles::exitWithoutConfirmationLeavesCustomKeys()
{
    WorkingFolder folder;
    WorkingFolder::write("CustomKeys.txt", "[Custom]\r\nHotkey=Q\r\n");
    WorkingFolder::write("mlchange.dat", "Z\r\n");
    loadAllCategories();

    const ExitReport report = finishRun();
    QVERIFY(!report.assembled);
    QVERIFY(report.fragmentsDeleted);
    QCOMPARE(WorkingFolder::read("CustomKeys.txt"), QByteArray("[Custom]\r\nHotkey=Q\r\n"));
    QVERIFY(!anyFragmentLeft());
    QCOMPARE(WorkingFolder::read("mlchange.dat"), QByteArray("Z\r\n"));

    // And without an earlier file, none is created.
    QVERIFY(QFile::remove("CustomKeys.txt"));
    loadAllCategories();
    finishRun();
    QVERIFY(!WorkingFolder::exists("CustomKeys.txt"));
}

void TestRunFiles::exitAfterConfirmationJoinsFragments()
{
    WorkingFolder folder;
    const QByteArray older("// an older file with lines we do not make\r\n");
    WorkingFolder::write("CustomKeys.txt", older);
    loadAllCategories();
    confirmWithFirstLetter(Categories::commands(), "Z");
    const QByteArray expected = joinedFragments();
    QVERIFY(expected.startsWith("[AOwk]\r\nHotkey=W\r\n"));
    QVERIFY(expected.contains("[CmdMove]\r\nHotkey=Z\r\n"));
    QVERIFY(expected.endsWith("[Rorb]\r\nHotkey=D\r\n"));
    QCOMPARE(expected.count("\r\n"), 48 + 56 + 23 + 80);

    const ExitReport report = finishRun();
    QVERIFY(report.assembled);
    QVERIFY(report.assembly.rebuiltFragments.isEmpty());
    QVERIFY(report.fragmentsDeleted);
    // The older file's lines stay; the program's sections follow them.
    QCOMPARE(WorkingFolder::read("CustomKeys.txt"), older + writtenFrom(expected));
    QVERIFY(!anyFragmentLeft());
    QVERIFY(WorkingFolder::exists("mlchange.dat"));
    QVERIFY(report.assembly.backupFile.isEmpty());
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"CustomKeys.txt", "mlchange.dat"}));
}

void TestRunFiles::laterCancelKeepsTheFlag()
{
    WorkingFolder folder;
    loadAllCategories();
    confirmWithFirstLetter(Categories::units(), "Z");
    // A later visit to another category that is left with Cancel reloads it
    // and writes nothing of its own, but the run still ends with the file.
    PlainLetters heroes(Categories::heroes());
    loadCategory(Categories::heroes(), heroes);
    QCOMPARE(Module1::keysChanged, Module1::True);
    const QByteArray expected = joinedFragments();
    QVERIFY(finishRun().assembled);
    QCOMPARE(WorkingFolder::read("CustomKeys.txt"), writtenFrom(expected));
}

void TestRunFiles::missingFragmentIsRebuilt()
{
    WorkingFolder folder;
    loadAllCategories();
    confirmWithFirstLetter(Categories::units(), "Z");
    const QByteArray expected = joinedFragments();

    QVERIFY(QFile::remove("dw.dat")); // deleted behind the program's back
    const ExitReport report = finishRun();
    QVERIFY(report.assembled);
    QCOMPARE(report.assembly.rebuiltFragments, QList<QString>{"dw.dat"});
    QCOMPARE(WorkingFolder::read("CustomKeys.txt"), writtenFrom(expected));
    QVERIFY(report.fragmentsDeleted);
    QVERIFY(!anyFragmentLeft());
}

void TestRunFiles::unreadableFragmentIsRebuiltAndReported()
{
    WorkingFolder folder;
    loadAllCategories();
    confirmWithFirstLetter(Categories::buildings(), "Z");
    const QByteArray expected = joinedFragments();

    QVERIFY(QFile::remove("jz.dat"));
    QVERIFY(QDir().mkdir("jz.dat"));
    const ExitReport report = finishRun();
    QVERIFY(report.assembled);
    QCOMPARE(report.assembly.rebuiltFragments, QList<QString>{"jz.dat"});
    QCOMPARE(WorkingFolder::read("CustomKeys.txt"), writtenFrom(expected));

    // The fragments are deleted; the folder, which the program never wrote,
    // stays, and no message calls it a file of the program's.
    QVERIFY(report.fragmentsDeleted);
    QVERIFY(report.deletions.isEmpty());
    QVERIFY(QFileInfo("jz.dat").isDir());
    for (const char *fragment : {"yx.dat", "dw.dat", "ml.dat"})
        QVERIFY2(!WorkingFolder::exists(fragment), fragment);
}

void TestRunFiles::fragmentLineEnds_data()
{
    QTest::addColumn<QString>("change"); // what another program did to the units fragment
    QTest::addColumn<bool>("copied");    // its lines reach CustomKeys.txt; else it is rebuilt

    QTest::newRow("CR LF kept") << "nothing" << true;
    QTest::newRow("lone CR ends a line") << "lone CR" << true;
    QTest::newRow("last line without line end") << "no last end" << true;
    // Not what the recipe prints: none of it reaches the game's file.
    QTest::newRow("LF alone is no line end") << "LF" << false;
    QTest::newRow("empty fragment") << "empty" << false;
    QTest::newRow("an empty line added") << "empty line" << false;
}

// The exit joins the fragments line by line, every line ending in CR LF as
// the game reads it; a fragment that is not the recipe's lines of letters is
// rebuilt from the stored letters instead.
void TestRunFiles::fragmentLineEnds()
{
    QFETCH(QString, change);
    QFETCH(bool, copied);
    WorkingFolder folder;
    loadAllCategories();
    // The Orc's categories were confirmed, in an earlier run and in this one.
    WorkingFolder::write("mlchange.dat", "");
    Module1::keysChanged = Module1::True;
    const QByteArray stored = WorkingFolder::read("dw.dat");
    PlainLetters others(Categories::units());
    others.setLetter(0, "K");
    const QByteArray lines = fragmentText(Categories::units(), others);
    QByteArray fragment = lines;
    if (change == QLatin1String("lone CR"))
        fragment.replace("\r\n", "\r");
    else if (change == QLatin1String("no last end"))
        fragment.chop(2);
    else if (change == QLatin1String("LF"))
        fragment.replace(fragment.indexOf("\r\n"), 2, "\n");
    else if (change == QLatin1String("empty"))
        fragment.clear();
    else if (change == QLatin1String("empty line"))
        fragment += "\r\n";
    WorkingFolder::write("dw.dat", fragment);
    const QByteArray heroes = WorkingFolder::read("yx.dat");
    const QByteArray rest = WorkingFolder::read("ml.dat") + WorkingFolder::read("jz.dat");

    const ExitReport report = finishRun();
    QVERIFY(report.assembled);
    QCOMPARE(WorkingFolder::read("CustomKeys.txt"),
             writtenFrom(heroes + (copied ? lines : stored) + rest));
    QCOMPARE(report.assembly.rebuiltFragments.isEmpty(), copied);
}

void TestRunFiles::customKeysThatCannotBeWritten()
{
    WorkingFolder folder;
    QVERIFY(QDir().mkdir("CustomKeys.txt"));
    loadAllCategories();
    confirmWithFirstLetter(Categories::heroes(), "Z");

    const ExitReport report = finishRun();
    QVERIFY(!report.assembled);
    QCOMPARE(report.assembly.result.problem, FileResult::Problem::CannotWrite);
    QCOMPARE(report.assembly.result.fileName, QStringLiteral("CustomKeys.txt"));
    QCOMPARE(report.assembly.result.cause, FileResult::Cause::IsDirectory);
    QVERIFY(!report.fragmentsDeleted);
    for (const QString &fragment : kFragments)
        QVERIFY2(WorkingFolder::exists(fragment), qPrintable(fragment));
    QVERIFY(QFileInfo("CustomKeys.txt").isDir());
}

void TestRunFiles::fullDiskKeepsOldCustomKeys()
{
    WorkingFolder folder;
    // Its Wind Walk key holds what no box shows, so the exit backs it up.
    const QByteArray old("[Old]\r\nHotkey=Q\r\n[AOwk]\r\nHotkey=512\r\n");
    WorkingFolder::write("CustomKeys.txt", old);
    loadAllCategories();
    confirmWithFirstLetter(Categories::heroes(), "Z");

    ExitReport report;
    {
        FileSizeLimit diskFull(1024);
        report = finishRun();
    }
    QVERIFY(!report.assembled);
    QCOMPARE(report.assembly.result.fileName, QStringLiteral("CustomKeys.txt"));
    QCOMPARE(WorkingFolder::read("CustomKeys.txt"), old);
    QVERIFY(!report.fragmentsDeleted);
    // The four fragments, yxchange.dat, CustomKeys.txt and its small backup;
    // no temporary file left.
    const QStringList backups = QDir().entryList({"CustomKeys.backup-*"}, QDir::Files);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(WorkingFolder::read(backups.first()), old);
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden).size(), 7);

    // Once there is room again, the next try writes the whole file and
    // keeps the one backup it already made.
    const QByteArray expected = "[Old]\r\nHotkey=Q\r\n" + joinedFragments();
    // Wind Walk's learn box kept the game's W.
    QVERIFY(expected.contains("[Old]\r\nHotkey=Q\r\n[AOwk]\r\nHotkey=Z\r\nResearchhotkey=W\r\n"));
    report = finishRun();
    QVERIFY(report.assembled);
    QCOMPARE(WorkingFolder::read("CustomKeys.txt"), writtenFrom(expected));
    QCOMPARE(report.assembly.backupFile, backups.first());
    QCOMPARE(QDir().entryList({"CustomKeys.backup-*"}, QDir::Files), backups);
}

QTEST_GUILESS_MAIN(TestRunFiles)
#include "TestRunFiles.moc"
