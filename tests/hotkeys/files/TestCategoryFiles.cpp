/*
 * Checks how one category's hotkey letters travel between its two files: the saved choices, with
 * one letter per line, and the fragment, with section and key lines. Most tests enter a temporary
 * working folder, plant files there, run loadCategory() on a PlainLetters, then confirmCategory(),
 * and compare the bytes on disk and the reported results. The folder must be made first, because
 * the file names are relative to the current directory. Module1::keysChanged is shared by the
 * whole process and is reset before a test starts. The later tests make reading or writing fail
 * and check that the letters and files of before survive.
 */
#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "CustomKeys.h"
#include "FileSizeLimit.h"
#include "HotkeyCategory.h"
#include "Module1.h"
#include "SharedSections.h"
#include "Startup.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

#include <fstream>

// Lets addColumn() and QFETCH carry a category pointer, which Qt Test needs as a registered
// metatype. The macro has to stand outside the anonymous namespace and ahead of its first use in a
// data table.
Q_DECLARE_METATYPE(const HotkeyCategory *)

namespace {

// Ends the last line with CRLF too, so the result can be compared with a whole file. An empty list
// gives empty text.
QByteArray crlfLines(const QList<QByteArray> &lines)
{
    QByteArray text;
    for (const QByteArray &line : lines)
        text += line + "\r\n";
    return text;
}

// The letters that follow "=" on the key lines, in file order, commas dropped.
QByteArray keyLetters(const QByteArray &fragment)
{
    QByteArray letters;
    for (const QByteArray &line : WorkingFolder::lines(fragment)) {
        // Requiring a character before "=" and skipping lines that open with "[" keeps section
        // names out. "Hotkey=K,K,K" adds "KKK", so a line with several levels counts once per
        // level.
        const int eq = line.indexOf('=');
        if (!line.startsWith('[') && eq > 0)
            letters += line.mid(eq + 1).replace(",", "");
    }
    return letters;
}

// Bytes as a damaged disk or another program leaves them: the same each run.
QByteArray randomBytes(int size)
{
    // The fixed seed makes a failure repeatable: the same size gives the same bytes in each run.
    QRandomGenerator generator(20261213);
    QByteArray bytes(size, '\0');
    for (char &byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

// Joins the boxes into one comparable string, with "_" holding the place of an empty box. Without
// it, X, empty, Z would read "XZ" and hide which box was empty.
QByteArray lettersOf(const CategoryLetters &letters)
{
    QByteArray joined;
    for (int box = 0; box < letters.count(); ++box)
        joined += letters.letter(box).isEmpty() ? QByteArray("_") : letters.letter(box);
    return joined;
}

// Reads the high-water mark of resident memory that Linux keeps for the process, in KiB, or gives
// -1 when there is no such entry. The mark does not fall when memory is freed, so the difference
// between two calls shows only growth beyond the earlier peak.
qint64 peakMemoryKiB()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    // Reading word by word works because the value follows its label after white space, and the
    // stream skips that space.
    while (status >> word) {
        if (word == "VmHWM:") {
            qint64 kib = 0;
            status >> kib;
            return kib;
        }
    }
    return -1;
}

} // namespace

class TestCategoryFiles : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row. Without it, the
    // True left by a successful confirmation would leak into tests that expect the flag to be
    // False.
    void init() { Module1::keysChanged = Module1::False; }

    void defaultFragment_data();
    void defaultFragment();
    void commandsFragmentBytes();
    void purgeReachesBothSections();
    // Qt Test pairs a test with its table by the "_data" suffix, so the tests that run over the
    // categories need a slot of their own that forwards to categories().
    void savedChoicesRoundTrip_data() { categories(); }
    void savedChoicesRoundTrip();
    void emptiedBoxRoundTrip_data() { categories(); }
    void emptiedBoxRoundTrip();
    void oddSavedChoices_data();
    void oddSavedChoices();
    void longerFileIsCutOnNextConfirm_data() { categories(); }
    void longerFileIsCutOnNextConfirm();
    void confirmTwiceIsIdentical_data() { categories(); }
    void confirmTwiceIsIdentical();
    void loadRewritesFragmentAndKeepsFlag_data() { categories(); }
    void loadRewritesFragmentAndKeepsFlag();
    void lettersFeedTheirLines_data();
    void lettersFeedTheirLines();
    void learnLinesOfAnEarlierVersion_data();
    void learnLinesOfAnEarlierVersion();
    void orcHeroesFilesOfAPlayerWhoNeverSplits();
    void splitSkillRoundTrips();
    void earlierFileKeepsThePlayersLearnKeys_data();
    void earlierFileKeepsThePlayersLearnKeys();
    void hugeSavedChoicesIsNotTheProgramsOwn_data();
    void hugeSavedChoicesIsNotTheProgramsOwn();
    void unreadableSavedChoicesKeepsDefaults();
    void fragmentThatCannotBeWritten();
    void confirmIsAllOrNothing_data();
    void confirmIsAllOrNothing();
    void fullDiskKeepsOldFiles();
    void workingFolderRemoved();

private:
    // Kept out of the slots, because Qt Test would otherwise run it as a test.
    void categories();
};

// Fills the shared table with one row per category, named by its id, so a new entry in
// Categories::all() is covered by these tests without further work here.
void TestCategoryFiles::categories()
{
    QTest::addColumn<const HotkeyCategory *>("category");
    for (const HotkeyCategory *category : Categories::all())
        QTest::newRow(category->id) << category;
}

// The expected letters follow the key lines, not the boxes. Commands has ten boxes, MPSHAOYBRU,
// but twelve key lines, because B and R each feed two; with eleven section lines that makes 23. In
// buildings a line of several levels adds its letter once per level, so the letters outnumber the
// key lines.
void TestCategoryFiles::defaultFragment_data()
{
    QTest::addColumn<const HotkeyCategory *>("category");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QByteArray>("firstLine");
    QTest::addColumn<QByteArray>("lastLine");
    QTest::addColumn<QByteArray>("keyLetters");

    QTest::newRow("commands") << &Categories::commands() << 23 << QByteArray("[CmdMove]")
                              << QByteArray("Hotkey=U") << QByteArray("MPSHAOYBBRRU");
    QTest::newRow("heroes") << &Categories::heroes() << 48 << QByteArray("[AOwk]")
                            << QByteArray("Researchhotkey=V")
                            << QByteArray("WWRRCCBBCCFFTTEEWWTTEERREEXXWWVV");
    QTest::newRow("units") << &Categories::units() << 56 << QByteArray("[Aprg]")
                           << QByteArray("Hotkey=B")
                           << QByteArray("GGLBBWTEEDOCCRDCFFFFHBMWASETVB");
    QTest::newRow("buildings") << &Categories::buildings() << 80 << QByteArray("[opeo]")
                               << QByteArray("Hotkey=D")
                               << QByteArray("PBFTHRWKBNEDLTPGTTDBRENBDUUGBSWTMMDDRRMMMRRRAAASSSD");
}

void TestCategoryFiles::defaultFragment()
{
    QFETCH(const HotkeyCategory *, category);
    QFETCH(int, lineCount);
    QFETCH(QByteArray, firstLine);
    QFETCH(QByteArray, lastLine);
    QFETCH(QByteArray, keyLetters);

    // A new folder holds no saved choices, so the load has to fall back on the design-time letters
    // and report the file as not found, which is still a success.
    WorkingFolder folder;
    PlainLetters letters(*category);
    const CategoryLoad load = loadCategory(*category, letters);
    QVERIFY(load.ok());
    QVERIFY(!load.savedChoices.found);
    QVERIFY2(!WorkingFolder::exists(category->savedChoicesFile),
             "loading creates no saved choices");

    const QByteArray text = WorkingFolder::read(category->fragmentFile);
    // The three counts together prove the line ends: if CRLF pairs, LFs and CRs are equally many,
    // no CR or LF stands alone.
    QCOMPARE(text.count("\r\n"), lineCount);
    QCOMPARE(text.count('\n'), lineCount);
    QCOMPARE(text.count('\r'), lineCount);
    QVERIFY(text.endsWith("\r\n"));
    const QList<QByteArray> lines = WorkingFolder::lines(text);
    QCOMPARE(lines.size(), lineCount);
    QCOMPARE(lines.first(), firstLine);
    QCOMPARE(lines.last(), lastLine);
    // The leading "::" is needed, because QFETCH has declared a local variable keyLetters that
    // hides the function of the same name.
    QCOMPARE(::keyLetters(text), keyLetters);
    for (const QByteArray &line : lines)
        QVERIFY2(!line.isEmpty() && line.at(0) != ' ', line.constData());
    // Ties the file to fragmentText(), which later tests use as their expected value. The checks
    // above rest on literals, so an error in that function would show here first.
    QCOMPARE(text, fragmentText(*category, letters));
}

// Spells out one whole fragment by hand, independent of fragmentText(). It shows one box feeding
// two sections, B under [CmdBuild] and [CmdBuildOrc], and one box feeding two lines of a section,
// R under [Arep].
void TestCategoryFiles::commandsFragmentBytes()
{
    WorkingFolder folder;
    PlainLetters letters(Categories::commands());
    loadCategory(Categories::commands(), letters);
    QCOMPARE(
        WorkingFolder::read("ml.dat"),
        crlfLines({"[CmdMove]",        "Hotkey=M",      "[CmdPatrol]", "Hotkey=P",    "[CmdStop]",
                   "Hotkey=S",         "[CmdHoldPos]",  "Hotkey=H",    "[CmdAttack]", "Hotkey=A",
                   "[CmdSelectSkill]", "Hotkey=O",      "[CmdRally]",  "Hotkey=Y",    "[CmdBuild]",
                   "Hotkey=B",         "[CmdBuildOrc]", "Hotkey=B",    "[Arep]",      "Hotkey=R",
                   "Unhotkey=R",       "[Anei]",        "Hotkey=U"}));
}

// The classic game reads the Shaman's Purge from [Apg2]; [Aprg] is kept for
// the maps that read it. The saved-choices file still has one line per box.
void TestCategoryFiles::purgeReachesBothSections()
{
    WorkingFolder folder;
    PlainLetters letters(Categories::units());
    // Nothing is loaded first: the confirmation works from the letters it is given. The [Alsh]
    // lines in the expected text show that the neighbouring box keeps its default L.
    letters.setLetter(0, "Q");
    QVERIFY(confirmCategory(Categories::units(), letters).ok());
    QVERIFY(WorkingFolder::read("dw.dat").startsWith(
        crlfLines({"[Aprg]", "Hotkey=Q", "[Apg2]", "Hotkey=Q", "[Alsh]", "Hotkey=L"})));
    // 24 lines for 24 boxes, although the fragment has 30 key lines: a letter that feeds several
    // lines is saved once.
    QCOMPARE(WorkingFolder::lines(WorkingFolder::read("dwchange.dat")).size(), 24);
    QCOMPARE(WorkingFolder::lines(WorkingFolder::read("dwchange.dat")).first(), QByteArray("Q"));
}

void TestCategoryFiles::savedChoicesRoundTrip()
{
    QFETCH(const HotkeyCategory *, category);
    WorkingFolder folder;

    PlainLetters edited(*category);
    // Steps through the alphabet by 7, which shares no factor with 26, so any 26 boxes in a row
    // get different letters: A, H, O, V, then 28 % 26 = 2, C. A swapped or shifted line therefore
    // shows. In heroes, Wind Walk's cast box 0 gets A and its learn box 16 gets I (112 % 26 = 8),
    // so the file needs a line for every box and not the short form of one line per skill.
    for (int box = 0; box < edited.count(); ++box)
        edited.setLetter(box, QByteArray(1, char('A' + (box * 7) % 26)));
    QVERIFY(confirmCategory(*category, edited).ok());
    QCOMPARE(Module1::keysChanged, Module1::True);

    const QByteArray saved = WorkingFolder::read(category->savedChoicesFile);
    QCOMPARE(WorkingFolder::lines(saved).size(), category->boxCount);
    QCOMPARE(saved.count("\r\n"), category->boxCount);
    // One letter, CR and LF make three bytes a box, so commands with ten boxes takes 30. Together
    // with the two counts before it, this rules out stray bytes.
    QCOMPARE(saved.size(), category->boxCount * 3);

    // Starts again from the design-time letters, so the match with the edited ones can come only
    // from the file.
    PlainLetters reloaded(*category);
    const CategoryLoad load = loadCategory(*category, reloaded);
    QVERIFY(load.ok());
    QCOMPARE(load.savedChoices.linesRead, category->boxCount);
    QCOMPARE(reloaded.all(), edited.all());
    // The snapshot must hold the design-time letters even though the load has just replaced them
    // with saved ones.
    QCOMPARE(load.defaultsSnapshot, PlainLetters(*category).all());
    QCOMPARE(WorkingFolder::read(category->fragmentFile), fragmentText(*category, edited));
}

// Delete empties a box: OK saves it empty, the next start shows it empty
// with every other letter, and the exit writes its empty place into
// CustomKeys.txt, run after run, without rebuilding or backing up anything.
void TestCategoryFiles::emptiedBoxRoundTrip()
{
    QFETCH(const HotkeyCategory *, category);
    WorkingFolder folder;
    // Writes the fragments of the other categories as well, since finishRun() joins them all into
    // CustomKeys.txt.
    loadAllCategories();
    PlainLetters edited(*category);
    loadCategory(*category, edited);
    int emptied = 0;
    // Finds the first box whose letter belongs to this category. A mirror takes its owner's letter
    // on loading, so an emptied mirror would not come back empty. The loop has no bound and relies
    // on the category owning at least one box.
    while (SharedSections::sourceOf(*category, emptied).category != category)
        ++emptied;
    edited.setLetter(emptied, QByteArray());
    // A second edit in the last box shows that the lines after the empty one still reach their own
    // boxes.
    edited.setLetter(category->boxCount - 1, "K");
    QVERIFY(confirmCategory(*category, edited).ok());
    QVERIFY(WorkingFolder::lines(WorkingFolder::read(category->savedChoicesFile))
                .at(emptied)
                .isEmpty());

    // Taken once, before the runs, so both passes are held to the letters of the first edit and
    // not to whatever a reload produced.
    const QByteArray fragment = fragmentText(*category, edited);
    // The second pass starts from the files that the first one left, so a loss that appears only
    // after a full exit and start is caught too.
    for (int run = 0; run < 2; ++run) {
        const ExitReport exit = finishRun();
        QVERIFY(exit.assembled);
        // A key line with nothing after "=" has to count as intact content. If it were taken for
        // damage, the fragment would be listed as rebuilt.
        QVERIFY(!exit.assembly.rebuiltFragments.contains(category->fragmentFile));
        QCOMPARE(exit.assembly.backup, AssemblyReport::Backup::None);
        QVERIFY2(WorkingFolder::read(kCustomKeysFile).contains(fragment), category->id);

        // The next start: the same letters, the empty box among them.
        loadAllCategories();
        PlainLetters reloaded(*category);
        const CategoryLoad load = loadCategory(*category, reloaded);
        QVERIFY(load.ok());
        QCOMPARE(reloaded.all(), edited.all());
        // Confirms the unchanged letters so that the next pass reaches finishRun() as the first
        // did, right after a confirmation.
        QVERIFY(confirmCategory(*category, reloaded).ok());
    }
}

// Rows with true are files the program accepts: lines that exist replace boxes from the top, and
// the rest keep their defaults, so X, Y, Z gives XYZ followed by HAOYBRU. Rows with false are
// refused as a whole, with zero lines read. In the letters column "_" stands for an empty box, as
// lettersOf() writes it.
void TestCategoryFiles::oddSavedChoices_data()
{
    // Commands defaults: MPSHAOYBRU.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("letters");
    QTest::addColumn<int>("linesRead");
    QTest::addColumn<bool>("programs"); // a file the program could have written

    // Zero lines is still a valid file: the load succeeds and reports the file as found, unlike
    // the rows further down that also read zero lines but fail.
    QTest::newRow("empty file") << QByteArray() << QByteArray("MPSHAOYBRU") << 0 << true;
    QTest::newRow("three lines") << QByteArray("X\r\nY\r\nZ\r\n") << QByteArray("XYZHAOYBRU") << 3
                                 << true;
    QTest::newRow("last line unterminated")
        << QByteArray("X\r\nY") << QByteArray("XYSHAOYBRU") << 2 << true;
    // Letters are taken as they stand, without a change of case, and reach the fragment the same
    // way, as "Hotkey=q".
    QTest::newRow("lower case") << QByteArray("q\r\nw\r\n") << QByteArray("qwSHAOYBRU") << 2
                                << true;
    QTest::newRow("lone CR ends a line")
        << QByteArray("X\rY\rZ") << QByteArray("XYZHAOYBRU") << 3 << true;
    // Commands has ten boxes, so K and L are left unread and the count stops at 10.
    QTest::newRow("twelve lines") << crlfLines({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
                                                "K", "L"})
                                  << QByteArray("ABCDEFGHIJ") << 10 << true;
    // An emptied box, as the program saves it.
    QTest::newRow("empty line") << QByteArray("X\r\n\r\nZ\r\n") << QByteArray("X_ZHAOYBRU") << 3
                                << true;
    // What the program never writes makes the file not its own: none of its
    // letters is taken, so that no byte that is not a letter reaches a box.
    // clang-format off
    QTest::newRow("a space")       << QByteArray("X\r\n \r\nZ\r\n")     << QByteArray("MPSHAOYBRU") << 0 << false;
    QTest::newRow("two characters") << QByteArray("ab\r\n")             << QByteArray("MPSHAOYBRU") << 0 << false;
    // The valid Q on the first line is dropped as well: box 0 stays M. The file has to be judged
    // to the end of the boxes' lines before a single letter is taken.
    QTest::newRow("a digit")       << QByteArray("Q\r\n7\r\n")           << QByteArray("MPSHAOYBRU") << 0 << false;
    QTest::newRow("an 8-bit byte") << QByteArray("Q\r\n\xe9\r\n")        << QByteArray("MPSHAOYBRU") << 0 << false;
    // Only CR ends a line here, so the first line is the three characters X, LF, Y, which is not
    // one letter, and the file is refused.
    QTest::newRow("LF alone is part of the line") << QByteArray("X\nY\r\nZ\r\n") << QByteArray("MPSHAOYBRU") << 0 << false;
    QTest::newRow("random bytes")  << randomBytes(4096)                  << QByteArray("MPSHAOYBRU") << 0 << false;
    // clang-format on
    // Past the boxes' lines nothing is read, so nothing there counts.
    QTest::newRow("anything after the tenth line")
        << crlfLines({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "\xde\x1b"})
        << QByteArray("ABCDEFGHIJ") << 10 << true;
}

void TestCategoryFiles::oddSavedChoices()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, letters);
    QFETCH(int, linesRead);
    QFETCH(bool, programs);
    const HotkeyCategory &commands = Categories::commands();

    WorkingFolder folder;
    WorkingFolder::write("mlchange.dat", file);
    PlainLetters current(commands);
    const CategoryLoad load = loadCategory(commands, current);
    // A refused file makes the whole load count as failed, yet the fragment is still written from
    // the defaults, as the checks on ml.dat below show.
    QCOMPARE(load.ok(), programs);
    QVERIFY(load.savedChoices.found);
    QCOMPARE(load.savedChoices.linesRead, linesRead);
    QCOMPARE(lettersOf(current), letters);
    QCOMPARE(WorkingFolder::read("mlchange.dat"), file); // untouched until the next OK
    if (!programs) {
        QCOMPARE(load.savedChoices.result.problem, FileResult::Problem::CannotRead);
        QCOMPARE(load.savedChoices.result.cause, FileResult::Cause::NotProgramsFile);
        QCOMPARE(load.savedChoices.result.fileName, QStringLiteral("mlchange.dat"));
    }

    // What was read reaches the fragment byte for byte.
    const QByteArray fragment = WorkingFolder::read("ml.dat");
    // Index 0 is the section line [CmdMove], so index 1 is the key line of box 0.
    QCOMPARE(WorkingFolder::lines(fragment).at(1), "Hotkey=" + current.letter(0));
    QCOMPARE(fragment, fragmentText(commands, current));

    // And the next confirmation writes exactly ten lines of those letters.
    QVERIFY(confirmCategory(commands, current).ok());
    // Whatever the old file's shape, the new one has a line for each box. "X\r\nY" becomes ten
    // lines, X, Y, S, H and so on, and an empty box becomes a bare CRLF.
    QByteArray expected;
    for (int box = 0; box < commands.boxCount; ++box)
        expected += current.letter(box) + "\r\n";
    QCOMPARE(WorkingFolder::read("mlchange.dat"), expected);
}

void TestCategoryFiles::longerFileIsCutOnNextConfirm()
{
    QFETCH(const HotkeyCategory *, category);
    WorkingFolder folder;

    QList<QByteArray> lines;
    // Two lines more than there are boxes. For commands that is A to L: ten lines are read, and
    // after the confirmation the file holds A to J.
    for (int i = 0; i < category->boxCount + 2; ++i)
        lines.append(QByteArray(1, char('A' + i % 26)));
    WorkingFolder::write(category->savedChoicesFile, crlfLines(lines));

    PlainLetters letters(*category);
    QCOMPARE(loadCategory(*category, letters).savedChoices.linesRead, category->boxCount);
    // A mirror of another race's shared letter shows the owner's letter,
    // here its design-time one, whatever its own line says.
    QList<QByteArray> shown = lines.mid(0, category->boxCount);
    // No other category has files in this folder, so the owner of a shared letter still has its
    // design-time one, and that replaces the mirror's line in the expected list.
    for (const int box : SharedSections::mirrors(*category)) {
        const BoxRef source = SharedSections::sourceOf(*category, box);
        shown[box] = QByteArray(1, source.category->defaultLetter(source.box));
    }
    QCOMPARE(letters.all(), shown);

    QVERIFY(confirmCategory(*category, letters).ok());
    // What is saved is what the boxes show, so a mirror's old line gives way to its owner's
    // letter.
    QCOMPARE(WorkingFolder::read(category->savedChoicesFile), crlfLines(shown));
}

void TestCategoryFiles::confirmTwiceIsIdentical()
{
    QFETCH(const HotkeyCategory *, category);
    WorkingFolder folder;
    PlainLetters letters(*category);
    loadCategory(*category, letters);
    // Kept to show that a confirmation without an edit writes the same bytes as the load did, not
    // merely that two confirmations agree.
    const QByteArray loadedFragment = WorkingFolder::read(category->fragmentFile);

    QVERIFY(confirmCategory(*category, letters).ok());
    const QByteArray fragment = WorkingFolder::read(category->fragmentFile);
    const QByteArray saved = WorkingFolder::read(category->savedChoicesFile);
    QCOMPARE(fragment, loadedFragment);
    QVERIFY(confirmCategory(*category, letters).ok());
    QCOMPARE(WorkingFolder::read(category->fragmentFile), fragment);
    QCOMPARE(WorkingFolder::read(category->savedChoicesFile), saved);
    // The two files are the fragment and the saved choices.
    QCOMPARE(QDir().entryList(QDir::Files).size(), 2); // no temporary files left behind
}

void TestCategoryFiles::loadRewritesFragmentAndKeepsFlag()
{
    QFETCH(const HotkeyCategory *, category);
    WorkingFolder folder;
    // Both values are needed: a load that always cleared the flag would pass with False alone, and
    // one that always set it would pass with True alone. The fragment is made stale again in each
    // pass, because the load of the pass before has rewritten it.
    for (const qint16 flag : {Module1::False, Module1::True}) {
        WorkingFolder::write(category->fragmentFile, "stale content of an earlier run\n");
        Module1::keysChanged = flag;
        PlainLetters letters(*category);
        QVERIFY(loadCategory(*category, letters).ok());
        QCOMPARE(Module1::keysChanged, flag);
        QCOMPARE(WorkingFolder::read(category->fragmentFile), fragmentText(*category, letters));
    }
}

void TestCategoryFiles::lettersFeedTheirLines_data()
{
    QTest::addColumn<const HotkeyCategory *>("category");
    QTest::addColumn<int>("box");
    QTest::addColumn<QList<int>>("changedLines"); // 1-based
    QTest::addColumn<QByteArray>("changedText");  // the first changed line afterwards

    QTest::newRow("commands box 7: build, both sections")
        << &Categories::commands() << 7 << QList<int>{16, 18} << QByteArray("Hotkey=K");
    QTest::newRow("commands box 8: repair, hotkey and unhotkey")
        << &Categories::commands() << 8 << QList<int>{20, 21} << QByteArray("Hotkey=K");
    QTest::newRow("heroes box 13: hex, cast")
        << &Categories::heroes() << 13 << QList<int>{41} << QByteArray("Hotkey=K");
    QTest::newRow("heroes box 26: hex, learn")
        << &Categories::heroes() << 26 << QList<int>{42} << QByteArray("Researchhotkey=K");
    // This skill has no learn box of its own, so its one letter feeds both lines, 8 and 9.
    QTest::newRow("heroes box 2: a passive, learnt and on a cast line no card shows")
        << &Categories::heroes() << 2 << QList<int>{8, 9} << QByteArray("Hotkey=K");
    QTest::newRow("units box 0: purge, old and classic sections")
        << &Categories::units() << 0 << QList<int>{2, 4} << QByteArray("Hotkey=K");
    QTest::newRow("units box 13: corporeal and ethereal form")
        << &Categories::units() << 13 << QList<int>{32, 33, 35, 36} << QByteArray("Hotkey=K");
    QTest::newRow("units box 8: orc burrow")
        << &Categories::units() << 8 << QList<int>{21} << QByteArray("Hotkey=K");
    QTest::newRow("buildings box 16: headhunter and berserker")
        << &Categories::buildings() << 16 << QList<int>{34, 36} << QByteArray("Hotkey=K");
    QTest::newRow("buildings box 24: hall upgrades")
        << &Categories::buildings() << 24 << QList<int>{52, 54} << QByteArray("Hotkey=K");
    // One box gives a letter for each level of the upgrade, and the letter is repeated with commas
    // between.
    QTest::newRow("buildings box 33: three levels")
        << &Categories::buildings() << 33 << QList<int>{72} << QByteArray("Hotkey=K,K,K");
    QTest::newRow("buildings box 34")
        << &Categories::buildings() << 34 << QList<int>{74} << QByteArray("Hotkey=K,K,K");
    QTest::newRow("buildings box 35")
        << &Categories::buildings() << 35 << QList<int>{76} << QByteArray("Hotkey=K,K,K");
    QTest::newRow("buildings box 36")
        << &Categories::buildings() << 36 << QList<int>{78} << QByteArray("Hotkey=K,K,K");
    QTest::newRow("buildings box 37: one level")
        << &Categories::buildings() << 37 << QList<int>{80} << QByteArray("Hotkey=K");
    QTest::newRow("buildings box 30: two levels")
        << &Categories::buildings() << 30 << QList<int>{66} << QByteArray("Hotkey=K,K");
}

void TestCategoryFiles::lettersFeedTheirLines()
{
    QFETCH(const HotkeyCategory *, category);
    QFETCH(int, box);
    QFETCH(QList<int>, changedLines);
    QFETCH(QByteArray, changedText);

    WorkingFolder folder;
    PlainLetters letters(*category);
    loadCategory(*category, letters);
    const QList<QByteArray> before =
        WorkingFolder::lines(WorkingFolder::read(category->fragmentFile));

    letters.setLetter(box, "K");
    QVERIFY(confirmCategory(*category, letters).ok());
    const QList<QByteArray> after =
        WorkingFolder::lines(WorkingFolder::read(category->fragmentFile));
    // Changing a letter must not add or drop lines; the comparison by index below depends on it.
    QCOMPARE(after.size(), before.size());

    QList<int> changed;
    for (int i = 0; i < after.size(); ++i) {
        if (after[i] != before[i])
            changed.append(i + 1);
    }
    // Compares the whole list, so a line that changed without being named in the row fails the
    // test just as a missing one does.
    QCOMPARE(changed, changedLines);
    QCOMPARE(after[changedLines.first() - 1], changedText);

    // The saved-choices file carries the letter on line box + 1.
    QCOMPARE(WorkingFolder::lines(WorkingFolder::read(category->savedChoicesFile)).at(box),
             QByteArray("K"));

    // An emptied box leaves only the key literal and its commas.
    letters.setLetter(box, {});
    // Writes the fragment directly, because this last check concerns the key line and not a
    // confirmation.
    QVERIFY(writeFragment(*category, letters).ok());
    const QByteArray emptied = WorkingFolder::lines(WorkingFolder::read(category->fragmentFile))
                                   .at(changedLines.first() - 1);
    // "Hotkey=K,K,K" becomes "Hotkey=,,". The replacement is case-sensitive, so the small k in
    // "Hotkey" stays.
    QCOMPARE(emptied, QByteArray(changedText).replace("K", ""));
}

void TestCategoryFiles::learnLinesOfAnEarlierVersion_data()
{
    QTest::addColumn<const HotkeyCategory *>("category");
    QTest::addColumn<int>("lines"); // one per skill, as an earlier version wrote

    for (const char *id : {"heroes", "human_heroes", "undead_heroes", "nightelf_heroes"})
        QTest::newRow(id) << Categories::byId(id) << 16;
    QTest::newRow("neutral_heroes") << Categories::byId("neutral_heroes") << 33;
}

// A file of one line per skill loads without a word, each learn box with its
// cast box's letter as read, and an OK that changes nothing writes it again
// byte for byte.
void TestCategoryFiles::learnLinesOfAnEarlierVersion()
{
    QFETCH(const HotkeyCategory *, category);
    QFETCH(int, lines);
    // Cast boxes come first and learn boxes after them, so a file of one line per skill ends
    // exactly where the learn boxes begin.
    QCOMPARE(category->firstLearnBox(), lines);
    WorkingFolder folder;
    QList<QByteArray> old;
    // Gives neighbouring skills different letters, D, I, N and so on, so a learn box that took its
    // letter from the wrong skill would show.
    for (int box = 0; box < lines; ++box)
        old.append(QByteArray(1, char('A' + (box * 5 + 3) % 26)));
    WorkingFolder::write(category->savedChoicesFile, crlfLines(old));

    PlainLetters letters(*category);
    const CategoryLoad load = loadCategory(*category, letters);
    QVERIFY(load.ok());
    QCOMPARE(load.savedChoices.linesRead, lines);
    QCOMPARE(letters.all().mid(0, lines), old);
    for (int box = lines; box < category->boxCount; ++box)
        QCOMPARE(letters.letter(box), old.at(category->entries[box].castBox));

    QVERIFY(confirmCategory(*category, letters).ok());
    // With each learn letter equal to its cast letter nothing is split, so the short form is
    // written again and the file does not grow to boxCount lines.
    QCOMPARE(WorkingFolder::read(category->savedChoicesFile), crlfLines(old));
}

// The Orc's two files, for a player who learns every skill on its cast
// letter, hold what they always held: sixteen letters, and every skill's
// cast and learn line on its one letter.
void TestCategoryFiles::orcHeroesFilesOfAPlayerWhoNeverSplits()
{
    const HotkeyCategory &heroes = Categories::heroes();
    // Sixteen different letters, one per section in the list below; the two must stay in the same
    // order and of the same length.
    const QByteArray mine("QWERASDFZXCVTYUI");
    const char *sections[] = {"AOwk", "AOmi", "AOcr", "AOww", "AOcl", "AOfs", "AOsf", "AOeq",
                              "AOsh", "AOws", "AOae", "AOre", "AOhw", "AOhx", "AOsw", "AOvd"};
    QByteArray savedBefore;
    QByteArray fragmentBefore;
    // Builds the expected bytes by hand, without fragmentText(), so the test would notice a change
    // in the format itself.
    for (int i = 0; i < 16; ++i) {
        const QByteArray letter(1, mine.at(i));
        savedBefore += letter + "\r\n";
        fragmentBefore += QByteArray("[") + sections[i] + "]\r\nHotkey=" + letter +
                          "\r\nResearchhotkey=" + letter + "\r\n";
    }

    WorkingFolder folder;
    WorkingFolder::write("yxchange.dat", savedBefore);
    PlainLetters letters(heroes);
    QVERIFY(loadCategory(heroes, letters).ok());
    QCOMPARE(WorkingFolder::read("yx.dat"), fragmentBefore);
    QVERIFY(confirmCategory(heroes, letters).ok());
    QCOMPARE(WorkingFolder::read("yxchange.dat"), savedBefore);
    QCOMPARE(WorkingFolder::read("yx.dat"), fragmentBefore);

    // Typed afresh, each learn box with its cast letter: the same bytes.
    PlainLetters typed(heroes);
    for (int box = 0; box < heroes.boxCount; ++box) {
        // A learn box looks up its cast box's letter; other boxes are themselves the row. Indexing
        // by box alone would run past the sixteen letters.
        const int row = heroes.entries[box].learnBox() ? heroes.entries[box].castBox : box;
        typed.setLetter(box, QByteArray(1, mine.at(row)));
    }
    QVERIFY(confirmCategory(heroes, typed).ok());
    QCOMPARE(WorkingFolder::read("yxchange.dat"), savedBefore);
    QCOMPARE(WorkingFolder::read("yx.dat"), fragmentBefore);
}

// Wind Walk learnt on Q, cast on W: every box's line is saved, and the next
// run shows both; put back together, the file is one line per skill again.
void TestCategoryFiles::splitSkillRoundTrips()
{
    const HotkeyCategory &heroes = Categories::heroes();
    const int windWalk = 0;
    const int learnWindWalk = 16;
    // Guards the two constants: if the table's order changed, the test would fail here and not
    // further down on a puzzling letter.
    QCOMPARE(heroes.entries[learnWindWalk].castBox, windWalk);
    WorkingFolder folder;
    PlainLetters letters(heroes);
    QVERIFY(loadCategory(heroes, letters).ok());
    QVERIFY(confirmCategory(heroes, letters).ok());
    const QByteArray unsplit = WorkingFolder::read("yxchange.dat");
    QCOMPARE(WorkingFolder::lines(unsplit).size(), 16);

    letters.setLetter(learnWindWalk, "Q");
    QVERIFY(confirmCategory(heroes, letters).ok());
    const QList<QByteArray> saved = WorkingFolder::lines(WorkingFolder::read("yxchange.dat"));
    // One learn letter that differs is enough to switch the whole file from 16 lines to one per
    // box, the skills that are not split included.
    QCOMPARE(saved.size(), heroes.boxCount);
    QCOMPARE(saved.at(windWalk), QByteArray("W"));
    QCOMPARE(saved.at(learnWindWalk), QByteArray("Q"));
    QVERIFY(WorkingFolder::read("yx.dat").startsWith("[AOwk]\r\nHotkey=W\r\nResearchhotkey=Q\r\n"));

    // The next run.
    PlainLetters reloaded(heroes);
    QVERIFY(loadCategory(heroes, reloaded).ok());
    QCOMPARE(reloaded.all(), letters.all());

    reloaded.setLetter(learnWindWalk, "W");
    QVERIFY(confirmCategory(heroes, reloaded).ok());
    // The long form is not kept once it is no longer needed: with the learn key back on W the file
    // is the same 16 lines, byte for byte.
    QCOMPARE(WorkingFolder::read("yxchange.dat"), unsplit);
}

// In all four rows box 0 is saved as Z, and the learn key is looked for in order: a saved learn
// line, then the Researchhotkey of CustomKeys.txt if it is a letter, then the cast letter Z. The
// small q of the first row comes out as Q.
void TestCategoryFiles::earlierFileKeepsThePlayersLearnKeys_data()
{
    QTest::addColumn<QByteArray>("customKeys");
    QTest::addColumn<QByteArray>("savedChoices");
    QTest::addColumn<QByteArray>("learnWindWalk");

    const QByteArray earlier =
        crlfLines({"Z", "R", "C", "B", "C", "F", "T", "E", "W", "T", "E", "R", "E", "X", "W", "V"});
    // An earlier version kept a learn key of the player's own apart from
    // the box, and the game reads it: the learn box shows it.
    QTest::newRow("a learn key of the player's own")
        << QByteArray("[AOwk]\r\nHotkey=Z\r\nResearchhotkey=q\r\n") << earlier << QByteArray("Q");
    QTest::newRow("no learn line")
        << QByteArray("[AOwk]\r\nHotkey=Z\r\n") << earlier << QByteArray("Z");
    QTest::newRow("a learn line that is no letter")
        << QByteArray("[AOwk]\r\nHotkey=Z\r\nResearchhotkey=512\r\n") << earlier << QByteArray("Z");
    // A file with the learn lines is the player's word for them.
    QByteArray split = earlier + crlfLines({"E"});
    QTest::newRow("the saved learn line wins")
        << QByteArray("[AOwk]\r\nHotkey=Z\r\nResearchhotkey=Q\r\n") << split << QByteArray("E");
}

void TestCategoryFiles::earlierFileKeepsThePlayersLearnKeys()
{
    QFETCH(QByteArray, customKeys);
    QFETCH(QByteArray, savedChoices);
    QFETCH(QByteArray, learnWindWalk);
    const HotkeyCategory &heroes = Categories::heroes();
    WorkingFolder folder;
    WorkingFolder::write("CustomKeys.txt", customKeys);
    WorkingFolder::write("yxchange.dat", savedChoices);

    PlainLetters letters(heroes);
    const CategoryLoad load = loadCategory(heroes, letters);
    QVERIFY(load.ok());
    // CustomKeys.txt is asked for the learn key alone; the letters as a whole still count as
    // coming from the saved choices.
    QVERIFY(!load.fromCustomKeys);
    QCOMPARE(letters.letter(0), QByteArray("Z"));
    QCOMPARE(letters.letter(16), learnWindWalk);
    // Every other learn box takes its cast box's letter.
    for (int box = 17; box < heroes.boxCount; ++box)
        QCOMPARE(letters.letter(box), letters.letter(heroes.entries[box].castBox));
    // Loading reads the player's file but must leave it as it was.
    QCOMPARE(WorkingFolder::read("CustomKeys.txt"), customKeys);
}

// The first two rows sit on either side of the limit: a file of exactly kLargestSavedChoices bytes
// is accepted, and one more byte is refused.
void TestCategoryFiles::hugeSavedChoicesIsNotTheProgramsOwn_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::newRow("as large as the program reads, in letters") << kLargestSavedChoices << true;
    QTest::newRow("one byte more") << kLargestSavedChoices + 1 << false;
    QTest::newRow("200 MiB in one line") << qint64(200 * 1024 * 1024) << false;
}

// A file far larger than any the program writes is damaged or not its own:
// no letter of it is taken, and it is not read through.
void TestCategoryFiles::hugeSavedChoicesIsNotTheProgramsOwn()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    WorkingFolder folder;
    {
        // Lines of one letter up to the size (the rest beyond the boxes is
        // never read), or a huge sparse file.
        QFile file("jzchange.dat");
        // The block around the file object closes it before the load, so the bytes are on disk and
        // not still in a buffer.
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (read) {
            QByteArray lines;
            while (lines.size() < size)
                lines += "Q\r\n";
            // The text grows by three bytes at a time and may overshoot, so it is cut to the exact
            // size. The cut falls in lines far past the boxes.
            QVERIFY(file.write(lines.left(size)) == size);
        } else {
            QVERIFY(file.write("Q") == 1);
            // Extending the file leaves a hole that reads as zero bytes and takes hardly any disk
            // space. There is no line end in it, so a reader that looks for one would pull the
            // whole file into memory.
            QVERIFY(file.resize(size));
        }
    }
    // Taken after the file is made, so that the memory used to build it counts as part of the old
    // peak and not as growth.
    const qint64 before = peakMemoryKiB();
    PlainLetters letters(Categories::buildings());
    const CategoryLoad load = loadCategory(Categories::buildings(), letters);
    const qint64 growth = peakMemoryKiB() - before;

    QVERIFY(load.savedChoices.found);
    QVERIFY(load.fragment.ok());
    // P and B are the defaults of the first two boxes. The refused files also begin with Q, so P
    // in box 0 shows that not even the first letter was taken.
    QCOMPARE(letters.letter(0), QByteArray(read ? "Q" : "P"));
    QCOMPARE(letters.letter(1), QByteArray(read ? "Q" : "B"));
    if (!read) {
        QCOMPARE(load.savedChoices.result.cause, FileResult::Cause::TooLarge);
        QCOMPARE(load.savedChoices.result.fileName, QStringLiteral("jzchange.dat"));
        QCOMPARE(load.savedChoices.linesRead, 0);
    }
    // Reading the 200 MiB file whole would raise the peak by about 204800 KiB, far over the 8192
    // allowed here.
    QVERIFY2(growth < 8 * 1024, qPrintable(QStringLiteral("peak grew by %1 KiB").arg(growth)));
}

void TestCategoryFiles::unreadableSavedChoicesKeepsDefaults()
{
    WorkingFolder folder;
    // A folder under the file's name makes the read fail whatever rights the user has, which
    // removing read permission would not do for root.
    QVERIFY(QDir().mkdir("yxchange.dat"));
    PlainLetters letters(Categories::heroes());
    const CategoryLoad load = loadCategory(Categories::heroes(), letters);

    QVERIFY(!load.savedChoices.result.ok());
    QCOMPARE(load.savedChoices.result.problem, FileResult::Problem::CannotRead);
    QCOMPARE(load.savedChoices.result.fileName, QStringLiteral("yxchange.dat"));
    QCOMPARE(load.savedChoices.result.cause, FileResult::Cause::IsDirectory);
    QCOMPARE(letters.all(), PlainLetters(Categories::heroes()).all());
    // Trouble with the saved choices does not stop the fragment from being written from the
    // defaults.
    QVERIFY(load.fragment.ok());
    QVERIFY(QFileInfo("yxchange.dat").isDir());
}

void TestCategoryFiles::fragmentThatCannotBeWritten()
{
    WorkingFolder folder;
    QVERIFY(QDir().mkdir("ml.dat"));
    PlainLetters letters(Categories::commands());
    const CategoryLoad load = loadCategory(Categories::commands(), letters);
    QVERIFY(!load.ok());
    QCOMPARE(load.fragment.problem, FileResult::Problem::CannotWrite);
    QCOMPARE(load.fragment.cause, FileResult::Cause::IsDirectory);
    QCOMPARE(load.fragment.fileName, QStringLiteral("ml.dat"));

    // A confirmation is all or nothing: the saved-choices file keeps the
    // letters of before, and keysChanged its value.
    const QByteArray saved = crlfLines(QList<QByteArray>(10, "Q"));
    // Written after the load, so the boxes still hold the defaults while the file holds ten Qs. A
    // confirmation that got as far as this file would therefore change its bytes.
    WorkingFolder::write("mlchange.dat", saved);
    letters.setLetter(0, "Z");
    const CategoryConfirm confirm = confirmCategory(Categories::commands(), letters);
    QCOMPARE(Module1::keysChanged, Module1::False);
    QVERIFY(!confirm.ok());
    QCOMPARE(confirm.failure.fileName, QStringLiteral("ml.dat"));
    QCOMPARE(WorkingFolder::read("mlchange.dat"), saved);
    QVERIFY(QFileInfo("ml.dat").isDir());
}

// The rows vary what stands in the fragment's place before a confirmation that must fail. The flag
// is tried with both values because a failure must neither set it nor clear a True that another
// category's confirmation has earned.
void TestCategoryFiles::confirmIsAllOrNothing_data()
{
    QTest::addColumn<QString>("fragmentBefore"); // "loaded", "missing" or "damaged"
    QTest::addColumn<bool>("confirmedBefore");   // keysChanged before OK

    QTest::newRow("fragment put back") << "loaded" << false;
    QTest::newRow("fragment put back, another category confirmed") << "loaded" << true;
    QTest::newRow("no fragment before") << "missing" << false;
    QTest::newRow("damaged fragment before") << "damaged" << true;
}

void TestCategoryFiles::confirmIsAllOrNothing()
{
    QFETCH(QString, fragmentBefore);
    QFETCH(bool, confirmedBefore);
    const HotkeyCategory &heroes = Categories::heroes();

    WorkingFolder folder;
    PlainLetters letters(heroes);
    QVERIFY(loadCategory(heroes, letters).ok());
    if (fragmentBefore == QLatin1String("missing"))
        QVERIFY(QFile::remove("yx.dat"));
    else if (fragmentBefore == QLatin1String("damaged"))
        WorkingFolder::write("yx.dat", QByteArray(largestFragment(heroes) + 1, 'x'));
    const QByteArray before = WorkingFolder::read("yx.dat");
    // The saved-choices file cannot be written: a folder is in its place.
    QVERIFY(QDir().mkdir("yxchange.dat"));
    const qint16 flag = confirmedBefore ? Module1::True : Module1::False;
    // Set after the load and just before the confirmation, so the comparison below concerns the
    // confirmation alone.
    Module1::keysChanged = flag;

    letters.setLetter(0, "Z");
    const CategoryConfirm confirm = confirmCategory(heroes, letters);
    QVERIFY(!confirm.ok());
    QCOMPARE(confirm.outcome, FileCommit::Outcome::Old);
    QCOMPARE(confirm.failure.fileName, QStringLiteral("yxchange.dat"));
    QCOMPARE(confirm.failure.cause, FileResult::Cause::IsDirectory);
    QCOMPARE(Module1::keysChanged, flag);

    // Every file is as it was, a damaged fragment too (the exit rebuilds it
    // from the letters of before), and nothing is added.
    QCOMPARE(WorkingFolder::read("yx.dat"), before);
    // Comparing contents cannot tell a missing file from an empty one, so existence is checked
    // separately.
    QCOMPARE(WorkingFolder::exists("yx.dat"), fragmentBefore != QLatin1String("missing"));
    QVERIFY(QFileInfo("yxchange.dat").isDir());
    // yxchange.dat is a folder and is not counted, which leaves yx.dat or nothing. Hidden files
    // are included so that a temporary file with a leading dot would show up too.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden).size(),
             fragmentBefore == QLatin1String("missing") ? 0 : 1);
}

void TestCategoryFiles::fullDiskKeepsOldFiles()
{
    const HotkeyCategory &units = Categories::units();
    WorkingFolder folder;
    // One Q for each of the 24 boxes, so the old file differs from what the confirmation would
    // write once box 0 is Z.
    const QByteArray oldSaved = crlfLines(QList<QByteArray>(24, "Q"));
    WorkingFolder::write("dwchange.dat", oldSaved);
    PlainLetters letters(units);
    loadCategory(units, letters);
    const QByteArray oldFragment = WorkingFolder::read("dw.dat");

    letters.setLetter(0, "Z");
    CategoryConfirm confirm;
    {
        // A limit on file size stands in for a full disk, which is why the cause further down is
        // TooLarge. The block ends the limiter's life before the checks run, so the result has to
        // be declared outside it.
        FileSizeLimit diskFull(16);
        confirm = confirmCategory(units, letters);
    }
    QVERIFY(!confirm.ok());
    QCOMPARE(confirm.failure.problem, FileResult::Problem::CannotWrite);
    QCOMPARE(confirm.failure.fileName, QStringLiteral("dw.dat"));
    QCOMPARE(confirm.failure.cause, FileResult::Cause::TooLarge);
    QCOMPARE(Module1::keysChanged, Module1::False);
    QCOMPARE(WorkingFolder::read("dwchange.dat"), oldSaved);
    QCOMPARE(WorkingFolder::read("dw.dat"), oldFragment);
    // The fragment and the saved choices, with no half-written temporary file beside them, hidden
    // or not.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestCategoryFiles::workingFolderRemoved()
{
    WorkingFolder folder;
    QVERIFY(QDir().mkdir("gone"));
    // The process now stands in a folder that is then deleted through its path from outside, so
    // relative file names lead nowhere.
    QDir::setCurrent("gone");
    QVERIFY(QDir(folder.path()).rmdir("gone"));

    PlainLetters letters(Categories::buildings());
    const CategoryLoad load = loadCategory(Categories::buildings(), letters);
    // A saved-choices file that cannot be found is the normal state of a first start and no error,
    // even here. The first failure reported is therefore the fragment, which has to be created.
    QVERIFY(load.savedChoices.result.ok());
    QVERIFY(!load.fragment.ok());
    QCOMPARE(load.fragment.fileName, QStringLiteral("jz.dat"));
    // Depending on the file system, the system calls this one or the other.
    QVERIFY2(load.fragment.cause == FileResult::Cause::NoSuchFile ||
                 load.fragment.cause == FileResult::Cause::NotPermitted,
             qPrintable(QString::number(int(load.fragment.cause))));
    const CategoryConfirm confirm = confirmCategory(Categories::buildings(), letters);
    QVERIFY(!confirm.ok());
    // The load has already met the cause that this file system gives, so the confirmation is
    // compared with that and not with a fixed value.
    QCOMPARE(confirm.failure.cause, load.fragment.cause);
    QCOMPARE(Module1::keysChanged, Module1::False);
}

// Runs with a core application and no display, which is enough because the letters live in
// PlainLetters and no widget is made. The moc file is included below because the Q_OBJECT class is
// declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCategoryFiles)
#include "TestCategoryFiles.moc"
