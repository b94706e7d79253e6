// The player's own CustomKeys.txt: start-up shows the keys it holds, the exit
// sets the program's key lines in it and keeps every other line, and a
// backup is made exactly when a line the player had would change, or when
// the file is turned from UTF-16 into UTF-8. A read-only file is not written.

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "CustomKeys.h"
#include "CustomKeysBackup.h"
#include "Fragments.h"
#include "HotkeyCategory.h"
#include "Module1.h"
#include "NonRegularFiles.h"
#include "Startup.h"
#include "Watchdog.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QSet>
#include <QTest>

#include <sys/stat.h>

Q_DECLARE_METATYPE(FileResult::Cause)
Q_DECLARE_METATYPE(AssemblyReport::Backup)

namespace {

QStringList backups()
{
    return QDir().entryList({"CustomKeys.backup-*"}, QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray sectionName(const QByteArray &line)
{
    return line.mid(1, line.indexOf(']') - 1).toLower();
}

// The first line end of a text, CR LF when it has none.
QByteArray firstLineEnd(const QByteArray &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == '\n')
            return "\n";
        if (text.at(i) == '\r')
            return i + 1 < text.size() && text.at(i + 1) == '\n' ? "\r\n" : "\r";
    }
    return "\r\n";
}

// The sections of the joined fragments that `head` does not hold, in the
// fragments' order, with head's line end: what the exit adds at the end.
QByteArray sectionsMissingFrom(const QByteArray &head, const QByteArray &fragments)
{
    QSet<QByteArray> present;
    QByteArray body = QByteArray(head).replace("\xef\xbb\xbf", "");
    for (const QByteArray &line : body.replace("\r\n", "\n").replace('\r', '\n').split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('['))
            present.insert(sectionName(trimmed));
    }
    QByteArray missing;
    bool keep = false;
    for (const QByteArray &line : WorkingFolder::lines(fragments)) {
        if (line.startsWith('['))
            keep = !present.contains(sectionName(line));
        if (keep)
            missing += line + firstLineEnd(head);
    }
    return missing;
}

// A text as Notepad saves "Unicode" (little-endian) or as some tools save
// UTF-16 big-endian, with the byte order mark.
QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xff);
        if (bigEndian)
            bytes.append(high).append(low);
        else
            bytes.append(low).append(high);
    }
    return bytes;
}

// The text without its tooltip lines (Tip=, Researchtip=, ...).
QByteArray withoutTooltips(const QByteArray &text)
{
    QByteArray kept;
    for (const QByteArray &line : WorkingFolder::lines(text)) {
        if (!line.left(line.indexOf('=')).toLower().endsWith("tip"))
            kept += line + "\r\n";
    }
    return kept;
}

QStringList changeLines(const QList<KeyLineChange> &changes)
{
    QStringList lines;
    for (const KeyLineChange &change : changes)
        lines.append(QString::fromUtf8("[" + change.section + "] " + change.key + ": " +
                                       change.oldValue + " -> " + change.newValue));
    return lines;
}

mode_t modeOf(const char *name)
{
    struct stat status = {};
    ::stat(name, &status);
    return status.st_mode & 07777;
}

// What the program's exit writes for these letters (the fragments as a run
// with them would join them), with nothing else in the folder.
QByteArray programsOwn(const QByteArray &firstHeroLetter)
{
    WorkingFolder folder;
    loadAllCategories();
    PlainLetters heroes(Categories::heroes());
    heroes.setLetter(0, firstHeroLetter);
    writeFragment(Categories::heroes(), heroes);
    return joinedFragments();
}

QByteArray savedLetters(const HotkeyCategory &category, const QByteArray &first)
{
    PlainLetters letters(category);
    letters.setLetter(0, first);
    // As an earlier version wrote it: no line for a learn box.
    QByteArray text;
    for (const QByteArray &letter : letters.all().mid(0, category.firstLearnBox()))
        text += letter + "\r\n";
    return text;
}

const QByteArray kHuman("// Human\r\n[Hpal]\r\nHotkey=T\r\nResearchhotkey=T\r\nTip=Holy Light\r\n");

} // namespace

class TestCustomKeysInPlace : public QObject
{
    Q_OBJECT

private slots:
    void init() { Module1::keysChanged = Module1::False; }

    void playersFile_data();
    void playersFile();
    void programsOwnFileIsReplacedExactly();
    void fileTooLargeIsMovedAside();
    void editThatCrossesTheSizeLimitSaysSo();
    void readOnlyFileIsNotWritten_data();
    void readOnlyFileIsNotWritten();
    void fileThatIsNoRegularFile_data();
    void fileThatIsNoRegularFile();
    void restoreDefaultsMeansTheDesign();
    void playersLayoutSurvivesAChange_data();
    void playersLayoutSurvivesAChange();
    void playersTooltipsAreBackedUp_data();
    void playersTooltipsAreBackedUp();
};

// Each row: the player's CustomKeys.txt and, where given, a heroes
// saved-choices file starting with that letter. The run shows the letters,
// then the player sets the Shaman's Bloodlust (units box 2) to K and
// confirms the units, and the program exits.
void TestCustomKeysInPlace::playersFile_data()
{
    using Backup = AssemblyReport::Backup;
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("savedHeroes");
    QTest::addColumn<QByteArray>("heroLetter");    // box 0 of heroes (Wind Walk) as loaded
    QTest::addColumn<QByteArray>("commandLetter"); // box 0 of commands (Move) as loaded
    QTest::addColumn<QByteArrayList>("shown");     // more lines the loaded fragments hold
    QTest::addColumn<QByteArray>("head");          // the written file, before the added sections
    QTest::addColumn<Backup>("backup");
    QTest::addColumn<QStringList>("changes"); // as the exit reports them

    QTest::newRow("all races")
        << kHuman +
               "[AOwk]\r\nHotkey=Q\r\nResearchhotkey=Q\r\nButtonpos=0,2\r\n"
               "[CmdMove]\r\nButtonpos=0,0\r\nHotkey=N\r\nTip=Move\r\n\r\n[Edem]\r\nHotkey=D\r\n"
        << QByteArray() << QByteArray("Q") << QByteArray("N") << QByteArrayList()
        << kHuman +
               "[AOwk]\r\nHotkey=Q\r\nResearchhotkey=Q\r\nButtonpos=0,2\r\n"
               "[CmdMove]\r\nButtonpos=0,0\r\nHotkey=N\r\nTip=Move\r\n\r\n[Edem]\r\nHotkey=D\r\n"
        << Backup::None << QStringList();
    // A line that already holds the letter stays as the player wrote it; a
    // lower-case letter is written as the game's capital, which changes no key.
    QTest::newRow("lower-case names and letters")
        << QByteArray("[aowk]\r\nhotkey=Q\r\nresearchhotkey=q\r\n[cmdmove]\r\n hotkey = n \r\n")
        << QByteArray() << QByteArray("Q") << QByteArray("N") << QByteArrayList()
        << QByteArray("[aowk]\r\nhotkey=Q\r\nResearchhotkey=Q\r\n[cmdmove]\r\nHotkey=N\r\n")
        << Backup::None << QStringList();
    // More levels than the button has: the game reads the first ones.
    QTest::newRow("levels beyond the button's")
        << QByteArray("[Rotr]\r\nHotkey=S,S,S\r\n[Rome]\r\nHotkey=Y,Y,Y,Y\r\n") << QByteArray()
        << QByteArray("W") << QByteArray("M")
        << QByteArrayList{"[Rotr]\r\nHotkey=S\r\n", "[Rome]\r\nHotkey=Y,Y,Y\r\n"}
        << QByteArray("[Rotr]\r\nHotkey=S,S,S\r\n[Rome]\r\nHotkey=Y,Y,Y,Y\r\n") << Backup::None
        << QStringList();
    QTest::newRow("lower-case levels")
        << QByteArray("[Rotr]\r\nhotkey=s,s,s\r\n[Rome]\r\nHotkey=y, Y ,y\r\n") << QByteArray()
        << QByteArray("W") << QByteArray("M")
        << QByteArrayList{"[Rotr]\r\nHotkey=S\r\n", "[Rome]\r\nHotkey=Y,Y,Y\r\n"}
        << QByteArray("[Rotr]\r\nHotkey=S\r\n[Rome]\r\nHotkey=Y,Y,Y\r\n") << Backup::None
        << QStringList();
    // Fewer levels than the button has: the game finds no key for the last.
    QTest::newRow("fewer levels than the button's")
        << QByteArray("[Rome]\r\nHotkey=Y,Y\r\n") << QByteArray() << QByteArray("W")
        << QByteArray("M") << QByteArrayList{"[Rome]\r\nHotkey=Y,Y,Y\r\n"}
        << QByteArray("[Rome]\r\nHotkey=Y,Y,Y\r\n") << Backup::KeysChanged
        << QStringList{"[Rome] Hotkey: Y,Y -> Y,Y,Y"};
    // The learn line the file lacks is the game's letter, W, which its
    // learn box shows and adds.
    QTest::newRow("a section twice")
        << QByteArray(
               "[AOwk]\r\nHotkey=Q\r\n// mine\r\n\r\n[Hpal]\r\nHotkey=T\r\n[AOwk]\r\nTip=x\r\n")
        << QByteArray() << QByteArray("Q") << QByteArray("M") << QByteArrayList()
        << QByteArray(
               "[AOwk]\r\nHotkey=Q\r\nResearchhotkey=W\r\n// mine\r\n\r\n[Hpal]\r\nHotkey=T\r\n"
               "[AOwk]\r\nTip=x\r\nHotkey=Q\r\nResearchhotkey=W\r\n")
        << Backup::None << QStringList();
    QTest::newRow("byte order mark")
        << QByteArray("\xef\xbb\xbf[AOwk]\r\nHotkey=Q\r\nResearchhotkey=Q\r\n") << QByteArray()
        << QByteArray("Q") << QByteArray("M") << QByteArrayList()
        << QByteArray("\xef\xbb\xbf[AOwk]\r\nHotkey=Q\r\nResearchhotkey=Q\r\n") << Backup::None
        << QStringList();
    // Notepad's "Unicode": read as text, written as UTF-8 (every line, the
    // Chinese comment too), the UTF-16 original kept byte for byte.
    const QString mine = QStringLiteral("// 我的快捷键\r\n");
    QTest::newRow("UTF-16 little-endian")
        << utf16(mine + "[AOwk]\r\nHotkey=Q\r\nResearchhotkey=Q\r\n[Hpal]\r\nHotkey=T", false)
        << QByteArray() << QByteArray("Q") << QByteArray("M") << QByteArrayList()
        << (mine + "[AOwk]\r\nHotkey=Q\r\nResearchhotkey=Q\r\n[Hpal]\r\nHotkey=T\r\n").toUtf8()
        << Backup::Converted << QStringList();
    QTest::newRow("UTF-16 big-endian, a learn key that disagrees")
        << utf16("[Hpal]\nHotkey=T\n" + mine +
                     "[CmdMove]\nHotkey=N\n[AOwk]\nHotkey=Q\n"
                     "Researchhotkey=Z",
                 true)
        << QByteArray() << QByteArray("Q") << QByteArray("N") << QByteArrayList()
        << ("[Hpal]\nHotkey=T\n" + mine +
            "[CmdMove]\nHotkey=N\n[AOwk]\nHotkey=Q\n"
            "Researchhotkey=Z\n")
               .toUtf8()
        << Backup::Converted << QStringList();
    QTest::newRow("LF line ends")
        << QByteArray("[Hpal]\nHotkey=T\n[AOwk]\nHotkey=Q\nResearchhotkey=Q\nTip=walk\n")
        << QByteArray() << QByteArray("Q") << QByteArray("M") << QByteArrayList()
        << QByteArray("[Hpal]\nHotkey=T\n[AOwk]\nHotkey=Q\nResearchhotkey=Q\nTip=walk\n")
        << Backup::None << QStringList();
    QTest::newRow("LF line ends, a line changed and one added")
        << QByteArray("[AOwk]\nHotkey=Z\nTip=walk\n[AOmi]\nResearchhotkey=Q\n") << QByteArray()
        << QByteArray("Z") << QByteArray("M") << QByteArrayList()
        << QByteArray("[AOwk]\nHotkey=Z\nTip=walk\nResearchhotkey=W\n[AOmi]\nResearchhotkey=Q\n"
                      "Hotkey=R\n")
        << Backup::None << QStringList();
    QTest::newRow("lone CR line ends")
        << QByteArray("[Hpal]\rHotkey=T\r[AOwk]\rHotkey=Q\rResearchhotkey=Q\rTip=walk\r")
        << QByteArray() << QByteArray("Q") << QByteArray("M") << QByteArrayList()
        << QByteArray("[Hpal]\rHotkey=T\r[AOwk]\rHotkey=Q\rResearchhotkey=Q\rTip=walk\r")
        << Backup::None << QStringList();
    // Each line keeps its own end; lines added take the first one's.
    QTest::newRow("CR, LF and CR LF in one file")
        << QByteArray("[Hpal]\rHotkey=T\n[AOwk]\r\nhotkey=Q\nResearchhotkey=q\r[CmdMove]\n"
                      "Hotkey=N")
        << QByteArray() << QByteArray("Q") << QByteArray("N") << QByteArrayList()
        << QByteArray("[Hpal]\rHotkey=T\n[AOwk]\r\nhotkey=Q\nResearchhotkey=Q\r[CmdMove]\n"
                      "Hotkey=N\r")
        << Backup::None << QStringList();
    QTest::newRow("no line end at the end")
        << QByteArray("[Hpal]\r\nHotkey=T") << QByteArray() << QByteArray("W") << QByteArray("M")
        << QByteArrayList() << QByteArray("[Hpal]\r\nHotkey=T\r\n") << Backup::None
        << QStringList();
    QTest::newRow("own key line last, without a line end")
        << QByteArray("[CmdMove]\r\nHotkey=N") << QByteArray() << QByteArray("W") << QByteArray("N")
        << QByteArrayList() << QByteArray("[CmdMove]\r\nHotkey=N\r\n") << Backup::None
        << QStringList();
    // A player's layout: the learn line has a letter of its own, which the
    // box (showing the cast line's) never showed. It stays.
    QTest::newRow("a learn key that disagrees")
        << QByteArray("[AOwk]\r\nHotkey=Z\r\nResearchhotkey=Q\r\n") << QByteArray()
        << QByteArray("Z") << QByteArray("M") << QByteArrayList()
        << QByteArray("[AOwk]\r\nHotkey=Z\r\nResearchhotkey=Q\r\n") << Backup::None
        << QStringList();
    QTest::newRow("512, no key")
        << QByteArray("[AOwk]\r\nHotkey=512\r\nResearchhotkey=W\r\n[CmdMove]\r\nHotkey=NN\r\n")
        << QByteArray() << QByteArray("W") << QByteArray("M") << QByteArrayList()
        << QByteArray("[AOwk]\r\nHotkey=W\r\nResearchhotkey=W\r\n[CmdMove]\r\nHotkey=M\r\n")
        << Backup::KeysChanged
        << QStringList{"[AOwk] Hotkey: 512 -> W", "[CmdMove] Hotkey: NN -> M"};
    // The program wrote the file last time: the exit leaves all but the
    // changed Bloodlust as it is.
    const QByteArray own = programsOwn("Q");
    const QByteArray ownAfter = QByteArray(own).replace("[Ablo]\r\nHotkey=B\r\nUnhotkey=B\r\n",
                                                        "[Ablo]\r\nHotkey=K\r\nUnhotkey=K\r\n");
    QTest::newRow("a key of the player's after the program wrote the file")
        << QByteArray(own).replace("[AOwk]\r\nHotkey=Q\r\n", "[AOwk]\r\nHotkey=J\r\n")
        << QByteArray("Q") << QByteArray("Q") << QByteArray("M") << QByteArrayList() << ownAfter
        << Backup::KeysChanged << QStringList{"[AOwk] Hotkey: J -> Q"};
    QTest::newRow("written by the program, other races around it")
        << kHuman + own + "[Edem]\r\nHotkey=D\r\n"
        << QByteArray("Q") << QByteArray("Q") << QByteArray("M") << QByteArrayList()
        << kHuman + ownAfter + "[Edem]\r\nHotkey=D\r\n"
        << Backup::None << QStringList();
    // The box shows its saved letter: the line it shows gets it, with a
    // backup. The saved file, of an earlier version, has no learn lines: the
    // learn box shows the player's learn key, which stays.
    QTest::newRow("a saved letter wins over the file's")
        << QByteArray("[aowk]\r\nHotkey=Q\r\nresearchhotkey=Q\r\n") << QByteArray("R")
        << QByteArray("R") << QByteArray("M") << QByteArrayList()
        << QByteArray("[aowk]\r\nHotkey=R\r\nresearchhotkey=Q\r\n") << Backup::KeysChanged
        << QStringList{"[aowk] Hotkey: Q -> R"};
}

void TestCustomKeysInPlace::playersFile()
{
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, savedHeroes);
    QFETCH(QByteArray, heroLetter);
    QFETCH(QByteArray, commandLetter);
    QFETCH(QByteArrayList, shown);
    QFETCH(QByteArray, head);
    QFETCH(AssemblyReport::Backup, backup);
    QFETCH(QStringList, changes);

    WorkingFolder folder;
    WorkingFolder::write("CustomKeys.txt", old);
    if (!savedHeroes.isEmpty())
        WorkingFolder::write("yxchange.dat", savedLetters(Categories::heroes(), savedHeroes));

    const QList<StartupLoad> loads = loadAllCategories();
    QCOMPARE(WorkingFolder::lines(WorkingFolder::read("yx.dat")).at(1), "Hotkey=" + heroLetter);
    QCOMPARE(WorkingFolder::lines(WorkingFolder::read("ml.dat")).at(1), "Hotkey=" + commandLetter);
    for (const QByteArray &line : shown)
        QVERIFY2(joinedFragments().contains(line), line.constData());
    for (const StartupLoad &load : loads)
        QVERIFY(load.load.ok());

    PlainLetters units(Categories::units());
    loadCategory(Categories::units(), units);
    units.setLetter(2, "K");
    QVERIFY(confirmCategory(Categories::units(), units).ok());
    const QByteArray fragments = joinedFragments();

    const ExitReport report = finishRun();
    QVERIFY(report.assembled);
    const QByteArray written = WorkingFolder::read("CustomKeys.txt");
    // The key lines as set, with the tooltips that name them.
    QCOMPARE(written,
             withTooltips(old, head + sectionsMissingFrom(head, fragments), fragments).text);
    const QByteArray end = firstLineEnd(head);
    QVERIFY(written.contains("[Ablo]" + end + "Hotkey=K" + end + "Unhotkey=K" + end));
    QVERIFY(!report.assembly.pastSizeLimit);

    QCOMPARE(changeLines(report.assembly.changes), changes);
    QCOMPARE(report.assembly.backup, backup);
    if (backup != AssemblyReport::Backup::None) {
        QCOMPARE(backups(), QStringList{report.assembly.backupFile});
        QCOMPARE(WorkingFolder::read(report.assembly.backupFile), old);
    } else {
        QVERIFY(backups().isEmpty());
    }
}

// No file, or the program's own file: the result is the joined fragments
// with their tooltips, byte for byte, however often the player runs the
// program: the tooltip lines it wrote are its own, never the player's.
void TestCustomKeysInPlace::programsOwnFileIsReplacedExactly()
{
    WorkingFolder folder;
    for (const char *letter : {"Q", "R", "S"}) {
        loadAllCategories();
        PlainLetters heroes(Categories::heroes());
        loadCategory(Categories::heroes(), heroes);
        heroes.setLetter(0, letter);
        QVERIFY(confirmCategory(Categories::heroes(), heroes).ok());
        const QByteArray fragments = joinedFragments();
        const ExitReport report = finishRun();
        QVERIFY(report.assembled);
        QCOMPARE(WorkingFolder::read("CustomKeys.txt"), writtenFrom(fragments));
        QCOMPARE(report.assembly.backup, AssemblyReport::Backup::None);
    }
    QVERIFY(backups().isEmpty());
}

void TestCustomKeysInPlace::fileTooLargeIsMovedAside()
{
    WorkingFolder folder;
    const qint64 size = kLargestCustomKeys + 1;
    {
        QFile file("CustomKeys.txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("[AOwk]\r\nHotkey=Q\r\n") > 0);
        QVERIFY(file.resize(size));
    }
    const QList<StartupLoad> loads = loadAllCategories();
    QCOMPARE(WorkingFolder::lines(WorkingFolder::read("yx.dat")).at(1), QByteArray("Hotkey=W"));

    PlainLetters units(Categories::units());
    QVERIFY(confirmCategory(Categories::units(), units).ok());
    const QByteArray fragments = joinedFragments();
    const ExitReport report = finishRun();
    QVERIFY(report.assembled);
    QCOMPARE(report.assembly.backup, AssemblyReport::Backup::MovedAside);
    QCOMPARE(WorkingFolder::read("CustomKeys.txt"), fragments);
    QCOMPARE(backups(), QStringList{report.assembly.backupFile});
    QCOMPARE(QFileInfo(report.assembly.backupFile).size(), size);
}

// The file is still read and edited, but the next run cannot read it: the
// exit that makes it cross the limit says so.
void TestCustomKeysInPlace::editThatCrossesTheSizeLimitSaysSo()
{
    WorkingFolder folder;
    QByteArray players = kHuman + "// ";
    players += QByteArray(kLargestCustomKeys - players.size() - 2 - 100, 'x') + "\r\n";
    WorkingFolder::write("CustomKeys.txt", players);
    loadAllCategories();
    PlainLetters units(Categories::units());
    QVERIFY(confirmCategory(Categories::units(), units).ok());
    const ExitReport report = finishRun();
    QVERIFY(report.assembled);
    QCOMPARE(report.assembly.backup, AssemblyReport::Backup::None);
    QVERIFY(report.assembly.pastSizeLimit);
    const QByteArray written = WorkingFolder::read("CustomKeys.txt");
    QVERIFY(written.size() > kLargestCustomKeys);
    QVERIFY(written.startsWith(players));
}

void TestCustomKeysInPlace::readOnlyFileIsNotWritten_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<qint64>("size"); // grown to this, 0 to leave it
    // A learn key that disagrees: any write would back the file up first.
    QTest::newRow("a file that would be backed up")
        << QByteArray("[Hpal]\r\nHotkey=T\r\n[AOwk]\r\nHotkey=W\r\nResearchhotkey=Q\r\n")
        << qint64(0);
    QTest::newRow("UTF-16") << utf16(QStringLiteral("[AOwk]\r\nHotkey=Q\r\n"), false) << qint64(0);
    QTest::newRow("too large to read, not moved aside")
        << QByteArray("[AOwk]\r\nHotkey=Q\r\n") << kLargestCustomKeys + 1;
}

// The mode bits decide, not whether this process could write the file: the
// tests run as root, who can. The exit fails as for any file it cannot
// write; the user may retry once the flag is cleared.
void TestCustomKeysInPlace::readOnlyFileIsNotWritten()
{
    QFETCH(QByteArray, old);
    QFETCH(qint64, size);
    WorkingFolder folder;
    WorkingFolder::write("CustomKeys.txt", old);
    if (size > 0)
        QVERIFY(QFile::resize("CustomKeys.txt", size));
    QVERIFY(::chmod("CustomKeys.txt", 0444) == 0);

    loadAllCategories();
    PlainLetters units(Categories::units());
    loadCategory(Categories::units(), units);
    units.setLetter(2, "K");
    QVERIFY(confirmCategory(Categories::units(), units).ok());
    ExitReport report = finishRun();
    QVERIFY(!report.assembled);
    QVERIFY(!report.fragmentsDeleted);
    QCOMPARE(report.assembly.result.problem, FileResult::Problem::CannotWrite);
    QCOMPARE(report.assembly.result.cause, FileResult::Cause::ReadOnlyFile);
    QCOMPARE(report.assembly.result.fileName, QStringLiteral("CustomKeys.txt"));
    QCOMPARE(report.assembly.backup, AssemblyReport::Backup::None);
    QCOMPARE(int(modeOf("CustomKeys.txt")), 0444);
    QCOMPARE(QFileInfo("CustomKeys.txt").size(), size > 0 ? size : old.size());
    QVERIFY(WorkingFolder::read("CustomKeys.txt").startsWith(old));
    QVERIFY(backups().isEmpty());
    QVERIFY(WorkingFolder::read("dwchange.dat").startsWith("G\r\nL\r\nK\r\n"));

    // The player clears the flag and retries.
    QVERIFY(::chmod("CustomKeys.txt", 0644) == 0);
    report = finishRun();
    QVERIFY(report.assembled);
    QVERIFY(WorkingFolder::read("CustomKeys.txt").contains("[Ablo]\r\nHotkey=K\r\n"));
}

void TestCustomKeysInPlace::fileThatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<FileResult::Cause>("cause");
    QTest::newRow("folder") << "folder" << FileResult::Cause::IsDirectory;
    QTest::newRow("fifo") << "fifo" << FileResult::Cause::NotRegularFile;
}

// Nothing in it to read or keep, and nothing that can be put in its place:
// the design's letters are shown, the exit says why it cannot write, and
// the thing stays as it is.
void TestCustomKeysInPlace::fileThatIsNoRegularFile()
{
    QFETCH(QString, kind);
    QFETCH(FileResult::Cause, cause);
    WorkingFolder folder;
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir("CustomKeys.txt"));
    else
        QVERIFY(NonRegularFiles::makeFifo("CustomKeys.txt"));

    ExitReport report;
    {
        Watchdog watchdog("a run with a folder or pipe for CustomKeys.txt");
        loadAllCategories();
        QCOMPARE(WorkingFolder::lines(WorkingFolder::read("yx.dat")).at(1), QByteArray("Hotkey=W"));
        PlainLetters units(Categories::units());
        QVERIFY(confirmCategory(Categories::units(), units).ok());
        report = finishRun();
    }
    QVERIFY(!report.assembled);
    QCOMPARE(report.assembly.result.fileName, QStringLiteral("CustomKeys.txt"));
    QCOMPARE(report.assembly.result.cause, cause);
    QVERIFY(backups().isEmpty());
    QCOMPARE(NonRegularFiles::typeOf("CustomKeys.txt"),
             kind == QLatin1String("folder") ? mode_t(S_IFDIR) : mode_t(S_IFIFO));
}

// The file's letters are what the boxes start from; restore defaults still
// means the design's.
void TestCustomKeysInPlace::restoreDefaultsMeansTheDesign()
{
    WorkingFolder folder;
    WorkingFolder::write("CustomKeys.txt", "[AOwk]\r\nHotkey=Q\r\nResearchhotkey=Q\r\n");
    PlainLetters heroes(Categories::heroes());
    const CategoryLoad load = loadCategory(Categories::heroes(), heroes);
    QVERIFY(load.fromCustomKeys);
    QCOMPARE(heroes.letter(0), QByteArray("Q"));
    QCOMPARE(load.defaultsSnapshot, PlainLetters(Categories::heroes()).all());
}

void TestCustomKeysInPlace::playersLayoutSurvivesAChange_data()
{
    QTest::addColumn<QString>("id"); // the category changed
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<int>("box");
    QTest::addColumn<QByteArray>("letter");
    QTest::addColumn<QByteArray>("written"); // what that part of the file becomes

    // A grid file: learn with Q W E R, cast with Z X C V.
    const QByteArray grid("[AUdc]\r\nHotkey=Z\r\nResearchhotkey=Q\r\n"
                          "[AUdp]\r\nHotkey=X\r\nResearchhotkey=W\r\n");
    QTest::newRow("a grid file, a cast key changed")
        << "undead_heroes" << grid << 0 << QByteArray("C")
        << QByteArray("[AUdc]\r\nHotkey=C\r\nResearchhotkey=Q\r\n"
                      "[AUdp]\r\nHotkey=X\r\nResearchhotkey=W\r\n");
    QTest::newRow("another box of the page changed")
        << "undead_heroes" << grid << 1 << QByteArray("V")
        << QByteArray("[AUdc]\r\nHotkey=Z\r\nResearchhotkey=Q\r\n"
                      "[AUdp]\r\nHotkey=V\r\nResearchhotkey=W\r\n");
    // The learn line has a box of its own, which a change of the cast box
    // leaves alone; a change of the learn box changes it alone.
    QTest::newRow("the cast box changed")
        << "undead_heroes" << QByteArray("[AUdc]\r\nHotkey=Q\r\nResearchhotkey=Q\r\n") << 0
        << QByteArray("Z") << QByteArray("[AUdc]\r\nHotkey=Z\r\nResearchhotkey=Q\r\n");
    QTest::newRow("the learn box changed")
        << "undead_heroes" << QByteArray("[AUdc]\r\nHotkey=Q\r\nResearchhotkey=Q\r\n") << 16
        << QByteArray("W") << QByteArray("[AUdc]\r\nHotkey=Q\r\nResearchhotkey=W\r\n");
    // Burrow on one key, unburrow on another.
    QTest::newRow("an unburrow key of the player's")
        << "undead_units" << QByteArray("[Abur]\r\nHotkey=B\r\nUnhotkey=N\r\n") << 15
        << QByteArray("D") << QByteArray("[Abur]\r\nHotkey=D\r\nUnhotkey=N\r\n");
    QTest::newRow("an unburrow key missing")
        << "undead_units" << QByteArray("[Abur]\r\nHotkey=B\r\n") << 15 << QByteArray("D")
        << QByteArray("[Abur]\r\nHotkey=D\r\nUnhotkey=D\r\n");
    // The file holds the learn line alone: the learn box shows it, and the
    // cast line is added with the cast box's letter.
    QTest::newRow("only the learn line")
        << "undead_heroes" << QByteArray("[AUdc]\r\nResearchhotkey=Q\r\n") << 0 << QByteArray("Z")
        << QByteArray("[AUdc]\r\nResearchhotkey=Q\r\nHotkey=Z\r\n");
}

// One change on a page rewrites only the lines that held the letter shown;
// a player's own learn keys (in their own boxes) and unburrow keys stay,
// without a backup.
void TestCustomKeysInPlace::playersLayoutSurvivesAChange()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, old);
    QFETCH(int, box);
    QFETCH(QByteArray, letter);
    QFETCH(QByteArray, written);
    const HotkeyCategory &category = *Categories::byId(id.toLatin1().constData());
    WorkingFolder folder;
    WorkingFolder::write("CustomKeys.txt", old);
    loadAllCategories();
    PlainLetters letters(category);
    loadCategory(category, letters);
    letters.setLetter(box, letter);
    QVERIFY(confirmCategory(category, letters).ok());

    const ExitReport report = finishRun();
    QVERIFY(report.assembled);
    const QByteArray keyLines = withoutTooltips(WorkingFolder::read("CustomKeys.txt"));
    QVERIFY2(keyLines.startsWith(written), keyLines.left(120).constData());
    QCOMPARE(report.assembly.backup, AssemblyReport::Backup::None);
    QVERIFY(report.assembly.changes.isEmpty());
}

// Wind Walk (heroes box 0, and its learn box) moves from the file's letter
// to R: a tooltip line in the player's words names R where it named that
// letter, after a backup; one in the game's words, as an earlier exit wrote
// it, is the program's and is simply set.
void TestCustomKeysInPlace::playersTooltipsAreBackedUp_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("tip");      // the Tip= line written
    QTest::addColumn<QStringList>("changes"); // the player's tooltips changed
    QTest::addColumn<QByteArray>("learnTip"); // the Researchtip= line written

    const QByteArray gameLearn("Researchtip=\"学习疾步风(|cffffcc00R|r) - [|cffffcc00等级 %d|r]\"");
    QTest::newRow("the player's words")
        << QByteArray("[AOwk]\r\nHotkey=W\r\nResearchhotkey=W\r\nTip=我的疾风步 |cffffcc00W|r\r\n")
        << QByteArray("Tip=我的疾风步 |cffffcc00R|r") << QStringList{"[AOwk] Tip: W -> R"}
        << gameLearn;
    QTest::newRow("the game's words, as the program wrote them")
        << QByteArray("[AOwk]\r\nHotkey=Q\r\nResearchhotkey=Q\r\n"
                      "Tip=疾步风(|cffffcc00Q|r) - [|cffffcc00等级 1|r],疾步风(|cffffcc00Q|r) - "
                      "[|cffffcc00等级 2|r],疾步风(|cffffcc00Q|r) - [|cffffcc00等级 3|r]\r\n")
        << QByteArray("Tip=疾步风(|cffffcc00R|r) - [|cffffcc00等级 1|r],疾步风(|cffffcc00R|r) - "
                      "[|cffffcc00等级 2|r],疾步风(|cffffcc00R|r) - [|cffffcc00等级 3|r]")
        << QStringList() << gameLearn;
    QTest::newRow("the player's naming another letter")
        << QByteArray("[AOwk]\r\nHotkey=W\r\nResearchhotkey=W\r\nTip=疾风 |cffffcc00Z|r\r\n")
        << QByteArray("Tip=疾风 |cffffcc00Z|r") << QStringList() << gameLearn;
    QTest::newRow("the player's English")
        << QByteArray("[AOwk]\r\nHotkey=W\r\nResearchhotkey=W\r\nTip=|cffffcc00W|rindwalk\r\n")
        << QByteArray("Tip=Windwalk (|cffffcc00R|r)") << QStringList{"[AOwk] Tip: W -> R"}
        << QByteArray("Researchtip=\"Learn Wind Walk (|cffffcc00R|r) - [|cffffcc00Level %d|r]\"");
}

void TestCustomKeysInPlace::playersTooltipsAreBackedUp()
{
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, tip);
    QFETCH(QStringList, changes);
    QFETCH(QByteArray, learnTip);
    WorkingFolder folder;
    WorkingFolder::write("CustomKeys.txt", old);
    loadAllCategories();
    PlainLetters heroes(Categories::heroes());
    loadCategory(Categories::heroes(), heroes);
    for (const HotkeyEntry &entry : Categories::heroes().entries) {
        if (entry.box == 0 || entry.castBox == 0)
            heroes.setLetter(entry.box, "R");
    }
    QVERIFY(confirmCategory(Categories::heroes(), heroes).ok());

    const ExitReport report = finishRun();
    QVERIFY(report.assembled);
    const QList<QByteArray> lines = WorkingFolder::lines(WorkingFolder::read("CustomKeys.txt"));
    QCOMPARE(lines.mid(0, 5),
             (QList<QByteArray>{"[AOwk]", "Hotkey=R", "Researchhotkey=R", tip, learnTip}));
    QVERIFY(report.assembly.changes.isEmpty());
    QCOMPARE(changeLines(report.assembly.tooltipChanges), changes);
    if (changes.isEmpty()) {
        QCOMPARE(report.assembly.backup, AssemblyReport::Backup::None);
        QVERIFY(backups().isEmpty());
    } else {
        QCOMPARE(report.assembly.backup, AssemblyReport::Backup::KeysChanged);
        QCOMPARE(WorkingFolder::read(report.assembly.backupFile), old);
    }
}

QTEST_GUILESS_MAIN(TestCustomKeysInPlace)
#include "TestCustomKeysInPlace.moc"
