// The races' files as a whole run sees them: which races' sections the exit
// writes, the letters the races share, and the other races' fragments.

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "CustomKeys.h"
#include "FileCommit.h"
#include "Fragments.h"
#include "HotkeyCategory.h"
#include "Leftovers.h"
#include "Module1.h"
#include "OwnFiles.h"
#include "Race.h"
#include "SharedSections.h"
#include "Startup.h"
#include "StepLock.h"
#include "Watchdog.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTest>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

class TestRaceFiles : public QObject
{
    Q_OBJECT

private slots:
    void onlyConfirmedRacesAreWritten_data();
    void onlyConfirmedRacesAreWritten();
    void sharedLetterSavesItsOwner();
    void neutralMirrorSavesTheNightElfsBox();
    void unchangedSharedLetterLeavesTheOwner();
    void sharedLetterIsAllOrNothing_data();
    void sharedLetterIsAllOrNothing();
    void killedOkIsAllOldOrAllNew_data();
    void killedOkIsAllOldOrAllNew();
    void twoCopiesSaveOneAtATime_data();
    void twoCopiesSaveOneAtATime();
    void failedRenamePutsTheStepBack_data();
    void failedRenamePutsTheStepBack();
    void mirrorShowsTheOwnersLetter();
    void ownerChangedThroughAMirrorIsThisRunsChange();
    void staleFragmentsOfOtherRacesGoAtStartUp();
    void linesImportedAndEditedInPlace_data();
    void linesImportedAndEditedInPlace();
    void everyRaceConfirmedAsShownGivesTheGamesLetters();
    void oneReadingServesABatch();
};

namespace {

const HotkeyCategory &category(const char *id)
{
    const HotkeyCategory *found = Categories::byId(id);
    if (!found)
        qFatal("no category %s", id);
    return *found;
}

// What the exit writes for a race with nothing in the folder: its fragments
// at its stored letters, in its assembly order.
QByteArray raceFragments(const Race &race)
{
    QByteArray text;
    for (const HotkeyCategory *c : race.assemblyOrder()) {
        PlainLetters letters(*c);
        letters.setAll(storedLetters(*c));
        text += fragmentText(*c, letters);
    }
    return text;
}

void confirmLetter(const HotkeyCategory &c, int box, const QByteArray &letter)
{
    PlainLetters letters(c);
    loadCategory(c, letters);
    letters.setLetter(box, letter);
    QVERIFY(confirmCategory(c, letters).ok());
}

// "A B C" as the lines of a saved-choices file.
QByteArray crlf(const char *letters)
{
    return QByteArray(letters).replace(' ', "\r\n") + "\r\n";
}

// The OK of 人族命令 with 移动 M→Q (the Orc's letter) and its own
// 建造建筑物 B→X: one step that writes the two races' four files.
void typeTheTwoCategoryChange(PlainLetters &letters)
{
    letters.setLetter(0, "Q");
    letters.setLetter(9, "X");
}

// Every file of the folder with its bytes, and every other name there.
QMap<QString, QByteArray> folderContents()
{
    QMap<QString, QByteArray> contents;
    for (const QString &name :
         QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        contents.insert(name, WorkingFolder::read(name));
    return contents;
}

// The steps that touch the disk in the two-category OK, in their order.
QStringList stepsOfTheTwoCategoryOk()
{
    WorkingFolder folder;
    loadAllCategories();
    const HotkeyCategory &human = category("human_commands");
    PlainLetters letters(human);
    loadCategory(human, letters);
    typeTheTwoCategoryChange(letters);
    QStringList steps;
    FileCommit::setStepHook([&steps](const QString &step) {
        steps.append(step);
        return true;
    });
    confirmCategory(human, letters);
    FileCommit::setStepHook({});
    return steps;
}

// The letters of 移动 and 建造建筑物 as the next start shows them.
QByteArray moveAndBuildAtNextStart()
{
    loadAllCategories();
    removeLeftovers();
    const QList<QByteArray> shown = storedLetters(category("human_commands"));
    return shown.value(0) + shown.value(9);
}

} // namespace

void TestRaceFiles::onlyConfirmedRacesAreWritten_data()
{
    QTest::addColumn<QStringList>("confirmed"); // categories confirmed in this run
    QTest::addColumn<QStringList>("earlier");   // saved-choices files of earlier runs
    QTest::addColumn<QStringList>("races");     // whose sections CustomKeys.txt holds

    QTest::newRow("the Orc alone") << QStringList{"units"} << QStringList{} << QStringList{"orc"};
    QTest::newRow("the Human alone")
        << QStringList{"human_units"} << QStringList{} << QStringList{"human"};
    QTest::newRow("the Human now, the Night Elf earlier")
        << QStringList{"human_heroes"} << QStringList{"jldwchange.dat"}
        << QStringList{"human", "nightelf"};
    QTest::newRow("the Orc earlier, the Undead now")
        << QStringList{"undead_buildings"} << QStringList{"mlchange.dat"}
        << QStringList{"orc", "undead"};
    QTest::newRow("the neutral items alone")
        << QStringList{"neutral_items"} << QStringList{} << QStringList{"neutral"};
    QTest::newRow("the Orc now, the neutral buildings earlier")
        << QStringList{"units"} << QStringList{"zljzchange.dat"} << QStringList{"orc", "neutral"};
}

void TestRaceFiles::onlyConfirmedRacesAreWritten()
{
    QFETCH(QStringList, confirmed);
    QFETCH(QStringList, earlier);
    QFETCH(QStringList, races);

    WorkingFolder folder;
    for (const QString &file : earlier)
        WorkingFolder::write(file, "");
    loadAllCategories();
    for (const QString &id : confirmed)
        confirmLetter(category(id.toLatin1().constData()), 1, "Z");

    QByteArray expected;
    for (const QString &id : races)
        expected += raceFragments(*Races::byId(id.toLatin1().constData()));
    QVERIFY(finishRun().assembled);
    QCOMPARE(WorkingFolder::read(kCustomKeysFile), writtenFrom(expected));
    // Every race's fragments are gone; the saved choices stay.
    for (const HotkeyCategory *c : Categories::all())
        QVERIFY2(!WorkingFolder::exists(c->fragmentFile), c->fragmentFile);
    for (const QString &file : earlier)
        QVERIFY(WorkingFolder::exists(file));
}

// 移动 typed on the Human's commands is the Orc's letter: both categories'
// files are saved, the Orc's as it writes them, and [CmdMove] once.
void TestRaceFiles::sharedLetterSavesItsOwner()
{
    WorkingFolder folder;
    loadAllCategories();
    const HotkeyCategory &human = category("human_commands");
    PlainLetters letters(human);
    loadCategory(human, letters);
    letters.setLetter(0, "Q");
    const CategoryConfirm confirm = confirmCategory(human, letters);
    QVERIFY(confirm.ok());
    QCOMPARE(Module1::keysChanged, Module1::True);
    QCOMPARE(confirm.confirmed.size(), 2);
    QCOMPARE(confirm.confirmed[1].category, &Categories::commands());
    QCOMPARE(confirm.files, (QStringList{"rzml.dat", "ml.dat", "mlchange.dat", "rzmlchange.dat"}));

    QCOMPARE(WorkingFolder::read("mlchange.dat"),
             QByteArray("Q\r\nP\r\nS\r\nH\r\nA\r\nO\r\nY\r\nB\r\nR\r\nU\r\n"));
    QVERIFY(WorkingFolder::read("ml.dat").startsWith("[CmdMove]\r\nHotkey=Q\r\n"));
    QVERIFY(!WorkingFolder::read("rzml.dat").contains("[CmdMove]"));
    QVERIFY(WorkingFolder::read("rzml.dat").startsWith("[CmdAttackGround]\r\nHotkey=G\r\n"));
    QCOMPARE(WorkingFolder::read("rzmlchange.dat").left(3), QByteArray("Q\r\n"));

    // The exit writes both races, and move once.
    QVERIFY(finishRun().assembled);
    const QByteArray written = WorkingFolder::read(kCustomKeysFile);
    QCOMPARE(written.count("[CmdMove]"), 1);
    QVERIFY(written.contains("[CmdMove]\r\nHotkey=Q\r\n"));
    QCOMPARE(written,
             writtenFrom(raceFragments(Races::orc()) + raceFragments(*Races::byId("human"))));
}

// The rogue's 影遁 on the neutral units is the Night Elf's 暗影融合 box: a
// change there is saved in the Night Elf's files, and [Ashm] is written once,
// by the Night Elf's fragment.
void TestRaceFiles::neutralMirrorSavesTheNightElfsBox()
{
    WorkingFolder folder;
    loadAllCategories();
    const HotkeyCategory &neutralUnits = category("neutral_units");
    const HotkeyCategory &nightElfUnits = category("nightelf_units");
    const int meld = SharedSections::mirrors(neutralUnits).value(0, -1);
    QCOMPARE(SharedSections::sourceOf(neutralUnits, meld), (BoxRef{&nightElfUnits, 11}));
    PlainLetters letters(neutralUnits);
    loadCategory(neutralUnits, letters);
    letters.setLetter(meld, "K");
    const CategoryConfirm confirm = confirmCategory(neutralUnits, letters);
    QVERIFY(confirm.ok());
    QCOMPARE(confirm.confirmed.size(), 2);
    QCOMPARE(confirm.confirmed[1].category, &nightElfUnits);
    QCOMPARE(WorkingFolder::lines(WorkingFolder::read("jldwchange.dat")).value(11),
             QByteArray("K"));
    QVERIFY(!WorkingFolder::read("zldw.dat").contains("[Ashm]"));

    QVERIFY(finishRun().assembled);
    const QByteArray written = WorkingFolder::read(kCustomKeysFile);
    QCOMPARE(written.count("[Ashm]"), 1);
    QVERIFY(written.contains("[Ashm]\r\nHotkey=K\r\n"));
    QCOMPARE(written, writtenFrom(raceFragments(*Races::byId("nightelf")) +
                                  raceFragments(*Races::byId("neutral"))));
}

void TestRaceFiles::unchangedSharedLetterLeavesTheOwner()
{
    WorkingFolder folder;
    loadAllCategories();
    const QByteArray orcFragment = WorkingFolder::read("ml.dat");
    confirmLetter(category("human_commands"), 9, "N");
    QVERIFY(!WorkingFolder::exists("mlchange.dat"));
    QCOMPARE(WorkingFolder::read("ml.dat"), orcFragment);
    QVERIFY(WorkingFolder::exists("rzmlchange.dat"));
}

void TestRaceFiles::sharedLetterIsAllOrNothing_data()
{
    QTest::addColumn<QString>("blocked"); // a folder in that file's way

    QTest::newRow("the Orc's saved choices") << "mlchange.dat";
    QTest::newRow("the Orc's fragment") << "ml.dat";
    QTest::newRow("the Human's own saved choices") << "rzmlchange.dat";
}

void TestRaceFiles::sharedLetterIsAllOrNothing()
{
    QFETCH(QString, blocked);
    WorkingFolder folder;
    WorkingFolder::write("mlchange.dat", "K\r\n");
    loadAllCategories();
    const HotkeyCategory &human = category("human_commands");
    PlainLetters letters(human);
    loadCategory(human, letters);
    QCOMPARE(letters.letter(0), QByteArray("K"));

    QVERIFY(QFile::remove(blocked) || !QFile::exists(blocked));
    QVERIFY(QDir().mkdir(blocked));
    QMap<QString, QByteArray> before;
    for (const QString &name : QDir().entryList(QDir::Files))
        before.insert(name, WorkingFolder::read(name));

    letters.setLetter(0, "Q");
    letters.setLetter(9, "N");
    const CategoryConfirm confirm = confirmCategory(human, letters);
    QVERIFY(!confirm.ok());
    QCOMPARE(confirm.outcome, FileCommit::Outcome::Old);
    QVERIFY(confirm.confirmed.isEmpty());
    QCOMPARE(Module1::keysChanged, Module1::False);
    // Every file as it was, none added.
    QMap<QString, QByteArray> after;
    for (const QString &name : QDir().entryList(QDir::Files))
        after.insert(name, WorkingFolder::read(name));
    QCOMPARE(after, before);
    QVERIFY(QFileInfo(blocked).isDir());
}

void TestRaceFiles::killedOkIsAllOldOrAllNew_data()
{
    QTest::addColumn<int>("killAt"); // the step the process dies at, before it runs
    QTest::addColumn<bool>("taken"); // the step was taken before that

    const QStringList steps = stepsOfTheTwoCategoryOk();
    QVERIFY(steps.contains("rename record"));
    // Four temporary files written and synced, the record written, synced
    // and renamed, four renames, the folder synced, the record removed.
    QVERIFY2(steps.size() >= 12, qPrintable(steps.join(", ")));
    const qsizetype taking = steps.indexOf("rename record");
    for (qsizetype i = 0; i < steps.size(); ++i) {
        QTest::addRow("killed at %d, before %s", int(i), qPrintable(steps.at(i)))
            << int(i) << (i > taking);
    }
    QTest::newRow("not killed") << int(steps.size()) << true;
}

// A crash or power loss anywhere inside one OK leaves the next start with
// every file of it old or every file new.
void TestRaceFiles::killedOkIsAllOldOrAllNew()
{
    QFETCH(int, killAt);
    QFETCH(bool, taken);
    WorkingFolder folder;
    loadAllCategories();
    const HotkeyCategory &human = category("human_commands");
    PlainLetters letters(human);
    loadCategory(human, letters);
    typeTheTwoCategoryChange(letters);

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        int step = 0;
        FileCommit::setStepHook([&step, killAt](const QString &) {
            if (step++ == killAt)
                ::_exit(0);
            return true;
        });
        confirmCategory(human, letters);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));

    QCOMPARE(moveAndBuildAtNextStart(), QByteArray(taken ? "QX" : "MB"));
    QVERIFY(!WorkingFolder::exists(FileCommit::kRecordFile));
    for (const QString &name : QDir().entryList(QDir::Files | QDir::Hidden))
        QVERIFY2(!name.contains(".varnok-tmp-"), qPrintable(name));
}

void TestRaceFiles::twoCopiesSaveOneAtATime_data()
{
    // What a second copy of the program in the same folder does while the
    // first is between the renames of its OK.
    QTest::addColumn<QString>("second");
    QTest::newRow("starts") << "start";
    QTest::newRow("confirms") << "confirm";
    QTest::newRow("starts once the first was killed") << "start after a kill";
}

// One step is carried out by one process: a second copy waits a moment, then
// gives up without touching anything, and the first one's files end all new,
// as it reports. A copy killed half-way leaves its lock to the next start,
// which takes it over and finishes the step.
void TestRaceFiles::twoCopiesSaveOneAtATime()
{
    QFETCH(QString, second);
    WorkingFolder folder;
    loadAllCategories();
    const HotkeyCategory &human = category("human_commands");
    PlainLetters letters(human);
    loadCategory(human, letters);
    typeTheTwoCategoryChange(letters);
    // The second copy's page, loaded before the first one's OK.
    PlainLetters orc(Categories::commands());
    loadCategory(Categories::commands(), orc);
    orc.setLetter(1, "K");

    int held[2];
    int goOn[2];
    QCOMPARE(::pipe(held), 0);
    QCOMPARE(::pipe(goOn), 0);
    const pid_t first = ::fork();
    QVERIFY(first >= 0);
    if (first == 0) {
        ::close(held[0]);
        ::close(goOn[1]);
        // Two files renamed, two to go.
        FileCommit::setStepHook([&](const QString &step) {
            if (step == QLatin1String("rename mlchange.dat")) {
                char byte = 'h';
                if (::write(held[1], &byte, 1) != 1 || ::read(goOn[0], &byte, 1) != 1)
                    ::_exit(2);
            }
            return true;
        });
        const bool saved = confirmCategory(human, letters).outcome == FileCommit::Outcome::New;
        ::_exit(saved ? 0 : 1);
    }
    ::close(held[1]);
    ::close(goOn[0]);
    char byte = 0;
    QCOMPARE(::read(held[0], &byte, 1), ssize_t(1));
    ::close(held[0]);
    const QMap<QString, QByteArray> between = folderContents();
    QVERIFY(between.contains(FileCommit::kRecordFile));
    QVERIFY(between.contains(FileCommit::kLockFile));
    int status = 0;

    if (second == QLatin1String("start after a kill")) {
        QCOMPARE(::kill(first, SIGKILL), 0);
        QCOMPARE(::waitpid(first, &status, 0), first);
        ::close(goOn[1]);
        QVERIFY(WIFSIGNALED(status));
        QVERIFY(WorkingFolder::exists(FileCommit::kLockFile));
        {
            Watchdog watchdog("taking over a dead copy's lock");
            QVERIFY(FileCommit::finishInterrupted(OwnFiles::isCommittedFile).isEmpty());
        }
    } else {
        QList<FileResult> refused;
        {
            Watchdog watchdog("waiting for another copy's step");
            if (second == QLatin1String("start")) {
                refused = FileCommit::finishInterrupted(OwnFiles::isCommittedFile);
                refused += removeLeftovers(); // its temporary files are not left over
                // The loads read the files half-way through the first one's
                // OK: the fragments it made new stay as it wrote them.
                loadAllCategories();
            } else {
                const CategoryConfirm confirm = confirmCategory(Categories::commands(), orc);
                QCOMPARE(confirm.outcome, FileCommit::Outcome::Old);
                QCOMPARE(Module1::keysChanged, Module1::False);
                refused.append(confirm.failure);
            }
        }
        QVERIFY(!refused.isEmpty());
        for (const FileResult &r : std::as_const(refused))
            QCOMPARE(r.cause, FileResult::Cause::OtherCopySaving);
        QCOMPARE(folderContents(), between);

        QCOMPARE(::write(goOn[1], "g", 1), ssize_t(1));
        ::close(goOn[1]);
        QCOMPARE(::waitpid(first, &status, 0), first);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0); // it says every file is new
    }
    QVERIFY(!WorkingFolder::exists(FileCommit::kRecordFile));
    QVERIFY(!WorkingFolder::exists(FileCommit::kLockFile));
    QCOMPARE(moveAndBuildAtNextStart(), QByteArray("QX"));
    QCOMPARE(storedLetters(Categories::commands()).value(0), QByteArray("Q"));
}

void TestRaceFiles::failedRenamePutsTheStepBack_data()
{
    QTest::addColumn<QString>("failing"); // the first rename that fails
    QTest::addColumn<QString>("then");    // what fails after it: "nothing", "renames", "writes"
    QTest::addColumn<int>("outcome");     // FileCommit::Outcome
    QTest::addColumn<QByteArray>("nextStart"); // 移动 and 建造建筑物 then

    using Outcome = FileCommit::Outcome;
    // clang-format off
    QTest::newRow("the first rename")      << "rzml.dat"       << "nothing"  << int(Outcome::Old) << QByteArray("MB");
    QTest::newRow("the third rename")      << "mlchange.dat"   << "nothing"  << int(Outcome::Old) << QByteArray("MB");
    QTest::newRow("the last rename")       << "rzmlchange.dat" << "nothing"  << int(Outcome::Old) << QByteArray("MB");
    // The files put back cannot take their names either: the next start does it.
    QTest::newRow("renames keep failing")  << "mlchange.dat"   << "renames"  << int(Outcome::OldAtNextStart) << QByteArray("MB");
    // Nothing can be written to put them back: the step goes forward instead.
    QTest::newRow("the disk fills up")     << "rzmlchange.dat" << "writes"   << int(Outcome::NewAtNextStart) << QByteArray("QX");
    // clang-format on
}

// A rename that fails half-way through an OK (another program holds the
// file, the disk fails) leaves no mixture behind, and says where it stands.
void TestRaceFiles::failedRenamePutsTheStepBack()
{
    QFETCH(QString, failing);
    QFETCH(QString, then);
    QFETCH(int, outcome);
    QFETCH(QByteArray, nextStart);
    WorkingFolder folder;
    WorkingFolder::write("rzmlchange.dat", crlf("M P S H A O Y U G B G E R"));
    loadAllCategories();
    const HotkeyCategory &human = category("human_commands");
    PlainLetters letters(human);
    loadCategory(human, letters);
    const QMap<QString, QByteArray> before = folderContents();
    typeTheTwoCategoryChange(letters);

    bool failed = false;
    FileCommit::setStepHook([&](const QString &step) {
        if (step == "rename " + failing)
            failed = true;
        else if (!failed || then == QLatin1String("nothing"))
            return true;
        else if (then == QLatin1String("renames"))
            return !step.startsWith("rename ") || step == QLatin1String("rename record");
        else
            return !step.startsWith("write ");
        return false;
    });
    const CategoryConfirm confirm = confirmCategory(human, letters);
    FileCommit::setStepHook({});

    QCOMPARE(int(confirm.outcome), outcome);
    QCOMPARE(confirm.ok(), nextStart == "QX");
    QCOMPARE(Module1::keysChanged, confirm.ok() ? Module1::True : Module1::False);
    QCOMPARE(confirm.failure.cause, FileResult::Cause::DiskError);
    if (outcome == int(FileCommit::Outcome::Old)) {
        QCOMPARE(confirm.failure.fileName, failing);
        QCOMPARE(folderContents(), before);
    } else {
        QVERIFY(!confirm.waiting.isEmpty());
        QVERIFY(WorkingFolder::exists(FileCommit::kRecordFile));
    }
    QCOMPARE(moveAndBuildAtNextStart(), nextStart);
    QVERIFY(!WorkingFolder::exists(FileCommit::kRecordFile));
}

void TestRaceFiles::mirrorShowsTheOwnersLetter()
{
    WorkingFolder folder;
    // The Human's own file says otherwise; the Orc's letter is the one in
    // effect, since only the Orc's lines are written.
    WorkingFolder::write("rzmlchange.dat", "X\r\n");
    WorkingFolder::write("mlchange.dat", "K\r\n");
    const HotkeyCategory &human = category("human_commands");
    QCOMPARE(storedLetters(human).value(0), QByteArray("K"));
    // The Undead's attack ground is the Human's.
    WorkingFolder::write("rzmlchange.dat", "X\r\nP\r\nS\r\nH\r\nA\r\nO\r\nY\r\nU\r\nJ\r\n");
    const HotkeyCategory &undead = category("undead_commands");
    const BoxRef ground = SharedSections::sourceOf(undead, 8);
    QCOMPARE(ground, (BoxRef{&human, 8}));
    QCOMPARE(storedLetters(undead).value(8), QByteArray("J"));
    QCOMPARE(storedLetters(undead).value(0), QByteArray("K"));
}

// The player's file gives attack ground K; 攻击地面 on the Undead's commands
// (the Human's letter, whose pages were never opened) goes to L. That is
// this run's change: no backup, no message about it, the line simply L.
void TestRaceFiles::ownerChangedThroughAMirrorIsThisRunsChange()
{
    WorkingFolder folder;
    const QByteArray players("[CmdAttackGround]\r\nHotkey=K\r\n// mine\r\n");
    WorkingFolder::write(kCustomKeysFile, players);
    loadAllCategories();
    const HotkeyCategory &undead = category("undead_commands");
    PlainLetters letters(undead);
    loadCategory(undead, letters);
    QCOMPARE(letters.letter(8), QByteArray("K"));
    letters.setLetter(8, "L");
    QVERIFY(confirmCategory(undead, letters).ok());

    const ExitReport report = finishRun();
    QVERIFY(report.assembled);
    QCOMPARE(report.assembly.backup, AssemblyReport::Backup::None);
    QVERIFY(report.assembly.changes.isEmpty());
    QVERIFY(WorkingFolder::read(kCustomKeysFile)
                .startsWith("[CmdAttackGround]\r\nHotkey=L\r\nTip=攻击地面(|cffffcc00L|r)\r\n"
                            "// mine\r\n"));
}

// A run killed after opening another race's menu leaves that race's
// fragments; the next start removes them, so the exit never joins them.
void TestRaceFiles::staleFragmentsOfOtherRacesGoAtStartUp()
{
    WorkingFolder folder;
    WorkingFolder::write("rzyx.dat", "[AHbz]\r\nHotkey=Q\r\n");
    WorkingFolder::write("rzyxchange.dat", "");
    WorkingFolder::write("rzyx.dat.orig", "kept"); // the player's
    loadAllCategories();
    QVERIFY(!WorkingFolder::exists("rzyx.dat"));
    QVERIFY(WorkingFolder::exists("rzyx.dat.orig"));

    confirmLetter(Categories::units(), 1, "Z");
    QVERIFY(finishRun().assembled);
    const QByteArray written = WorkingFolder::read(kCustomKeysFile);
    QVERIFY(written.contains("[AHbz]\r\nHotkey=B\r\nResearchhotkey=B\r\n"));
    QVERIFY(!written.contains("Hotkey=Q"));
}

void TestRaceFiles::linesImportedAndEditedInPlace_data()
{
    QTest::addColumn<QString>("id");         // the category edited
    QTest::addColumn<QByteArray>("section"); // one of its sections, as the player wrote it
    QTest::addColumn<int>("box");            // the box that section's Hotkey= feeds
    QTest::addColumn<QString>("label");      // that box's label
    QTest::addColumn<QByteArray>("upgrade"); // a three-level upgrade of the same category
    QTest::addColumn<int>("upgradeBox");

    QTest::newRow("human footman") << "human_buildings" << QByteArray("[hfoo]") << 6
                                   << QStringLiteral("步兵") << QByteArray("[Rhme]") << 12;
    QTest::newRow("undead ghoul") << "undead_buildings" << QByteArray("[ugho]") << 6
                                  << QStringLiteral("食尸鬼") << QByteArray("[Rume]") << 14;
    QTest::newRow("night elf archer, lower case")
        << "nightelf_buildings" << QByteArray("[EARC]") << 11 << QStringLiteral("弓箭手")
        << QByteArray("[Resm]") << 37;
}

// The player's own file gives a race's letters on the first run, and the
// exit sets that race's lines in place, keeping every other line.
void TestRaceFiles::linesImportedAndEditedInPlace()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, section);
    QFETCH(int, box);
    QFETCH(QString, label);
    QFETCH(QByteArray, upgrade);
    QFETCH(int, upgradeBox);

    const HotkeyCategory &edited = category(id.toLatin1().constData());
    QCOMPARE(QString::fromUtf8(edited.entries[box].label), label);
    WorkingFolder folder;
    const QByteArray player =
        "; mine\r\n" + section + "\r\nTip=Train\r\nHotkey=q\r\n" + upgrade + "\r\nHotkey=J,J,J\r\n";
    WorkingFolder::write(kCustomKeysFile, player);
    loadAllCategories();
    PlainLetters letters(edited);
    loadCategory(edited, letters);
    QCOMPARE(letters.letter(box), QByteArray("Q"));
    QCOMPARE(letters.letter(upgradeBox), QByteArray("J"));
    letters.setLetter(box, "W");
    QVERIFY(confirmCategory(edited, letters).ok());

    const ExitReport report = finishRun();
    QVERIFY(report.assembled);
    const QByteArray written = WorkingFolder::read(kCustomKeysFile);
    QVERIFY2(written.startsWith("; mine\r\n" + section + "\r\nTip=Train\r\nHotkey=W\r\n" + upgrade +
                                "\r\nHotkey=J,J,J\r\n"),
             written.left(200).constData());
    QCOMPARE(written.toLower().count(section.toLower()), 1);
    // The player's one change is this run's: no backup.
    QVERIFY(report.assembly.backupFile.isEmpty());
    // The Orc was never confirmed: none of its lines.
    QVERIFY(!written.contains("[AOwk]"));
}

// A fresh folder, 移动 typed as Q on the Human's commands and every editor
// of every race confirmed as shown: CustomKeys.txt holds every key line of
// the four races' and the neutral buildings' cards with the Chinese game's
// letters, as the game's data lists them, and every section once, an item
// that several shops sell too.
void TestRaceFiles::everyRaceConfirmedAsShownGivesTheGamesLetters()
{
    QFile expectedFile(QStringLiteral(VARNOK_KEY_LINES));
    QVERIFY(expectedFile.open(QIODevice::ReadOnly));
    WorkingFolder folder;
    loadAllCategories();
    confirmLetter(category("human_commands"), 0, "Q");
    for (const HotkeyCategory *c : Categories::all()) {
        PlainLetters letters(*c);
        loadCategory(*c, letters);
        QVERIFY(confirmCategory(*c, letters).ok());
    }
    QVERIFY(finishRun().assembled);

    // "[Section] Key=Value" for every key line, and each section's count.
    QHash<QByteArray, int> sections;
    QSet<QByteArray> written;
    QByteArray section;
    for (const QByteArray &line : WorkingFolder::lines(WorkingFolder::read(kCustomKeysFile))) {
        if (line.startsWith('[')) {
            section = line;
            ++sections[line];
        } else {
            written.insert(section + ' ' + line);
        }
    }
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        QVERIFY2(it.value() == 1, it.key().constData());
    // The town portal scroll, which all five shops sell, and the healing
    // scroll, which two do.
    QCOMPARE(sections.value("[stwp]"), 1);
    QCOMPARE(sections.value("[shea]"), 1);
    int checked = 0;
    while (!expectedFile.atEnd()) {
        const QByteArray line = expectedFile.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QByteArray keyLine = line.mid(line.indexOf(' ') + 1);
        QVERIFY2(written.contains(keyLine), keyLine.constData());
        ++checked;
    }
    QVERIFY(checked > 600);
}

// A batch of stored letters (start-up's loads, the clash marks' other
// categories) reads the player's file once; outside one, every read is new.
void TestRaceFiles::oneReadingServesABatch()
{
    WorkingFolder folder;
    const HotkeyCategory &human = category("human_commands");
    WorkingFolder::write(kCustomKeysFile, "[CmdMove]\r\nHotkey=Q\r\n[Ahar]\r\nHotkey=K\r\n");
    {
        const CustomKeysReading reading;
        QCOMPARE(storedLetters(human).value(0), QByteArray("Q")); // the Orc's, mirrored
        WorkingFolder::write(kCustomKeysFile, "[CmdMove]\r\nHotkey=W\r\n[Ahar]\r\nHotkey=L\r\n");
        QCOMPARE(storedLetters(Categories::commands()).value(0), QByteArray("Q"));
        QCOMPARE(storedLetters(human).value(10), QByteArray("K"));
        {
            const CustomKeysReading inner; // the outer reading serves
            QCOMPARE(storedLetters(human).value(10), QByteArray("K"));
        }
        QCOMPARE(storedLetters(human).value(10), QByteArray("K"));
    }
    QCOMPARE(storedLetters(human).value(0), QByteArray("W"));
    QCOMPARE(storedLetters(human).value(10), QByteArray("L"));
}

QTEST_GUILESS_MAIN(TestRaceFiles)
#include "TestRaceFiles.moc"
