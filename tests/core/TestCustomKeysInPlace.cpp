// The player's own CustomKeys.txt: start-up shows the keys it holds, the exit
// sets the program's key lines in it and keeps every other line, and a
// backup is made exactly when a line the player had would change.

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

Q_DECLARE_METATYPE(FileResult::Cause)

namespace {

QStringList backups()
{
    return QDir().entryList({"CustomKeys.backup-*"}, QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray sectionName(const QByteArray &line)
{
    return line.mid(1, line.indexOf(']') - 1).toLower();
}

// The sections of the joined fragments that `head` does not hold, in the
// fragments' order: what the exit adds at the end of the file.
QByteArray sectionsMissingFrom(const QByteArray &head, const QByteArray &fragments)
{
    QSet<QByteArray> present;
    for (const QByteArray &line : QByteArray(head).replace("\xef\xbb\xbf", "").split('\n')) {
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
            missing += line + "\r\n";
    }
    return missing;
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
    QByteArray text;
    for (const QByteArray &letter : letters.all())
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
    void fileThatIsNoRegularFile_data();
    void fileThatIsNoRegularFile();
    void restoreDefaultsMeansTheDesign();
};

// Each row: the player's CustomKeys.txt and, where given, a heroes
// saved-choices file starting with that letter. The run shows the letters,
// then the player sets the Shaman's Bloodlust (units box 2) to K and
// confirms the units, and the program exits.
void TestCustomKeysInPlace::playersFile_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("savedHeroes");
    QTest::addColumn<QByteArray>("heroLetter");    // box 0 of heroes (Wind Walk) as loaded
    QTest::addColumn<QByteArray>("commandLetter"); // box 0 of commands (Move) as loaded
    QTest::addColumn<QByteArray>("head");          // the written file, before the added sections
    QTest::addColumn<bool>("backup");

    QTest::newRow("all races")
        << kHuman +
               "[AOwk]\r\nHotkey=Q\r\nResearchhotkey=Q\r\nButtonpos=0,2\r\n"
               "[CmdMove]\r\nButtonpos=0,0\r\nHotkey=N\r\nTip=Move\r\n\r\n[Edem]\r\nHotkey=D\r\n"
        << QByteArray() << QByteArray("Q") << QByteArray("N")
        << kHuman +
               "[AOwk]\r\nHotkey=Q\r\nResearchhotkey=Q\r\nButtonpos=0,2\r\n"
               "[CmdMove]\r\nButtonpos=0,0\r\nHotkey=N\r\nTip=Move\r\n\r\n[Edem]\r\nHotkey=D\r\n"
        << false;
    // A line that already holds the letter stays as the player wrote it.
    QTest::newRow("lower-case names and letters")
        << QByteArray("[aowk]\r\nhotkey=Q\r\nresearchhotkey=q\r\n[cmdmove]\r\n hotkey = n \r\n")
        << QByteArray() << QByteArray("Q") << QByteArray("N")
        << QByteArray("[aowk]\r\nhotkey=Q\r\nResearchhotkey=Q\r\n[cmdmove]\r\nHotkey=N\r\n")
        << false;
    QTest::newRow("a section twice")
        << QByteArray(
               "[AOwk]\r\nHotkey=Q\r\n// mine\r\n\r\n[Hpal]\r\nHotkey=T\r\n[AOwk]\r\nTip=x\r\n")
        << QByteArray() << QByteArray("Q") << QByteArray("M")
        << QByteArray(
               "[AOwk]\r\nHotkey=Q\r\nResearchhotkey=Q\r\n// mine\r\n\r\n[Hpal]\r\nHotkey=T\r\n"
               "[AOwk]\r\nTip=x\r\nHotkey=Q\r\nResearchhotkey=Q\r\n")
        << false;
    QTest::newRow("byte order mark")
        << QByteArray("\xef\xbb\xbf[AOwk]\r\nHotkey=Q\r\nResearchhotkey=Q\r\n") << QByteArray()
        << QByteArray("Q") << QByteArray("M")
        << QByteArray("\xef\xbb\xbf[AOwk]\r\nHotkey=Q\r\nResearchhotkey=Q\r\n") << false;
    QTest::newRow("LF line ends")
        << QByteArray("[Hpal]\nHotkey=T\n[AOwk]\nHotkey=Q\nResearchhotkey=Q\nTip=walk\n")
        << QByteArray() << QByteArray("Q") << QByteArray("M")
        << QByteArray("[Hpal]\nHotkey=T\n[AOwk]\nHotkey=Q\nResearchhotkey=Q\nTip=walk\n") << false;
    QTest::newRow("no line end at the end")
        << QByteArray("[Hpal]\r\nHotkey=T") << QByteArray() << QByteArray("W") << QByteArray("M")
        << QByteArray("[Hpal]\r\nHotkey=T\r\n") << false;
    QTest::newRow("own key line last, without a line end")
        << QByteArray("[CmdMove]\r\nHotkey=N") << QByteArray() << QByteArray("W") << QByteArray("N")
        << QByteArray("[CmdMove]\r\nHotkey=N\r\n") << false;
    QTest::newRow("a learn key that disagrees")
        << QByteArray("[AOwk]\r\nHotkey=Z\r\nResearchhotkey=Q\r\n") << QByteArray()
        << QByteArray("Z") << QByteArray("M")
        << QByteArray("[AOwk]\r\nHotkey=Z\r\nResearchhotkey=Z\r\n") << true;
    QTest::newRow("512, no key")
        << QByteArray("[AOwk]\r\nHotkey=512\r\nResearchhotkey=W\r\n[CmdMove]\r\nHotkey=NN\r\n")
        << QByteArray() << QByteArray("W") << QByteArray("M")
        << QByteArray("[AOwk]\r\nHotkey=W\r\nResearchhotkey=W\r\n[CmdMove]\r\nHotkey=M\r\n")
        << true;
    // The program wrote the file last time: the exit leaves all but the
    // changed Bloodlust as it is.
    const QByteArray own = programsOwn("Q");
    const QByteArray ownAfter = QByteArray(own).replace("[Ablo]\r\nHotkey=B\r\nUnhotkey=B\r\n",
                                                        "[Ablo]\r\nHotkey=K\r\nUnhotkey=K\r\n");
    QTest::newRow("a key of the player's after the program wrote the file")
        << QByteArray(own).replace("[AOwk]\r\nHotkey=Q\r\n", "[AOwk]\r\nHotkey=J\r\n")
        << QByteArray("Q") << QByteArray("Q") << QByteArray("M") << ownAfter << true;
    QTest::newRow("written by the program, other races around it")
        << kHuman + own + "[Edem]\r\nHotkey=D\r\n"
        << QByteArray("Q") << QByteArray("Q") << QByteArray("M")
        << kHuman + ownAfter + "[Edem]\r\nHotkey=D\r\n"
        << false;
    QTest::newRow("a saved letter wins over the file's")
        << QByteArray("[AOwk]\r\nHotkey=Q\r\nResearchhotkey=Q\r\n") << QByteArray("R")
        << QByteArray("R") << QByteArray("M")
        << QByteArray("[AOwk]\r\nHotkey=R\r\nResearchhotkey=R\r\n") << true;
}

void TestCustomKeysInPlace::playersFile()
{
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, savedHeroes);
    QFETCH(QByteArray, heroLetter);
    QFETCH(QByteArray, commandLetter);
    QFETCH(QByteArray, head);
    QFETCH(bool, backup);

    WorkingFolder folder;
    WorkingFolder::write("CustomKeys.txt", old);
    if (!savedHeroes.isEmpty())
        WorkingFolder::write("yxchange.dat", savedLetters(Categories::heroes(), savedHeroes));

    const QList<StartupLoad> loads = loadAllCategories();
    QCOMPARE(WorkingFolder::lines(WorkingFolder::read("yx.dat")).at(1), "Hotkey=" + heroLetter);
    QCOMPARE(WorkingFolder::lines(WorkingFolder::read("ml.dat")).at(1), "Hotkey=" + commandLetter);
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
    QCOMPARE(written, head + sectionsMissingFrom(head, fragments));
    QVERIFY(written.contains("[Ablo]\r\nHotkey=K\r\nUnhotkey=K\r\n"));

    if (backup) {
        QCOMPARE(report.assembly.backup, AssemblyReport::Backup::KeysChanged);
        QCOMPARE(backups(), QStringList{report.assembly.backupFile});
        QCOMPARE(WorkingFolder::read(report.assembly.backupFile), old);
    } else {
        QCOMPARE(report.assembly.backup, AssemblyReport::Backup::None);
        QVERIFY(backups().isEmpty());
    }
}

// No file, or the program's own file: the result is the joined fragments,
// byte for byte, however often the player runs the program.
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
        QCOMPARE(WorkingFolder::read("CustomKeys.txt"), fragments);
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

QTEST_GUILESS_MAIN(TestCustomKeysInPlace)
#include "TestCustomKeysInPlace.moc"
