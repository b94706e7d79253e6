// Files that are not what they seem: pipes, devices and links to them in
// place of the program's own files, fragments larger than any the program
// writes, the causes of failures, and temporary files left by a killed run.

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "CustomKeys.h"
#include "FileCommit.h"
#include "Fragments.h"
#include "HotkeyCategory.h"
#include "Leftovers.h"
#include "Module1.h"
#include "NonRegularFiles.h"
#include "OwnFiles.h"
#include "ReplaceFile.h"
#include "Startup.h"
#include "StepLock.h"
#include "SystemError.h"
#include "TemporaryFile.h"
#include "Watchdog.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/wait.h>
#include <unistd.h>

// Runs the program's real loading, confirming, exit and start-up calls on files prepared in a
// working folder, then compares what lies on disk afterwards with what those calls reported. Data
// functions supply the rows; the tests that touch files construct a WorkingFolder first and then
// use relative names. Calls that could block on a pipe or read a device without end run inside a
// Watchdog's scope, and forked children play the runs that are killed. Two things are shared by
// the whole process: Module1::keysChanged, reset before each row, and the commit's step hook,
// which a test that sets it in this process must clear again.
Q_DECLARE_METATYPE(FileResult::Cause)

namespace {

// The row's name is also the kind passed to NonRegularFiles::make, and the test tells rows apart
// by this text, so a renamed kind must change in those places too.
void addSpecialRows()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"fifo", "device link", "fifo link"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

} // namespace

// Qt Test runs the private slots as tests and pairs a test with its rows by name alone: X_data
// fills the table that QFETCH reads in X. A slot renamed without its partner loses its rows.
class TestFileSafety : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each of its rows, so a confirm
    // in one row cannot leave the flag set for the next. The pipe row below relies on it when it
    // expects False after a refused confirm.
    void init() { Module1::keysChanged = Module1::False; }

    void savedChoicesThatIsNoRegularFile_data() { addSpecialRows(); }
    void savedChoicesThatIsNoRegularFile();
    void fragmentThatCannotBeCopiedIsRebuilt_data();
    void fragmentThatCannotBeCopiedIsRebuilt();
    void onlyRegularFilesAreReplaced_data();
    void onlyRegularFilesAreReplaced();
    void linksOfOwnNamesAreReplaced_data();
    void linksOfOwnNamesAreReplaced();
    void systemErrorCauses_data();
    void systemErrorCauses();
    void leftoverNames_data();
    void leftoverNames();
    void leftoversRemovedAndNothingElse();
    void killedRunsLockGoesAtStart();
    void refusedRecordIsDroppedAndSaid_data();
    void refusedRecordIsDroppedAndSaid();
    void recordNeverReplacesAPipeOrFolder_data();
    void recordNeverReplacesAPipeOrFolder();
    void stepThatTakesAFileAway_data();
    void stepThatTakesAFileAway();
    void vanishedTemporaryIsSaid();
    void leftoverBesideALinkedCustomKeys();
    void linkedCustomKeysThatLeadsNowhere();
};

// Loads and then confirms a category whose saved choices file is a pipe, or a link to a pipe or
// device. The load must report the file and go on with the default letters; the confirm then
// depends on whether the name itself is a link.
void TestFileSafety::savedChoicesThatIsNoRegularFile()
{
    QFETCH(QString, kind);
    const HotkeyCategory &commands = Categories::commands();
    WorkingFolder folder;
    QVERIFY(NonRegularFiles::make(kind, "mlchange.dat"));
    // Only the plain pipe row uses this, to show that the refused confirm left the pipe in place;
    // the link rows return before that check.
    const mode_t type = NonRegularFiles::typeOf("mlchange.dat");

    PlainLetters letters(commands);
    CategoryLoad load;
    {
        // Opening a pipe for reading waits until someone opens it for writing, and nobody does
        // here. The braces end the watchdog's life with the load, so the checks after it are not
        // timed.
        Watchdog watchdog("loading a category from a pipe or device");
        load = loadCategory(commands, letters);
    }
    // The file counts as found although it could not be read: an unreadable saved choices file is
    // reported as a failure, not taken for an absent one.
    QVERIFY(load.savedChoices.found);
    QCOMPARE(load.savedChoices.result.problem, FileResult::Problem::CannotRead);
    QCOMPARE(load.savedChoices.result.cause, FileResult::Cause::NotRegularFile);
    QCOMPARE(load.savedChoices.result.fileName, QStringLiteral("mlchange.dat"));
    // Equal to freshly made letters, so the failed read altered none of them, and the fragment is
    // still written from these defaults.
    QCOMPARE(letters.all(), PlainLetters(commands).all());
    QVERIFY(load.fragment.ok());
    // Kept for the pipe row, where the refused confirm must leave ml.dat with the bytes the load
    // gave it, although the letters have changed to Z since.
    const QByteArray loaded = WorkingFolder::read("ml.dat");

    // OK cannot put a file in a pipe's place, and so confirms nothing; a
    // link of the file's name goes, and what it points to stays as it was.
    letters.setLetter(0, "Z");
    CategoryConfirm confirm;
    {
        Watchdog watchdog("confirming over a pipe or device");
        confirm = confirmCategory(commands, letters);
    }
    // Both link kinds differ from the word fifo: "fifo link" gives true and its confirm must
    // succeed, while "fifo" gives false and its confirm must fail.
    const bool link = kind != QLatin1String("fifo");
    QCOMPARE(confirm.ok(), link);
    if (link) {
        QCOMPARE(NonRegularFiles::typeOf("mlchange.dat"), mode_t(S_IFREG));
        // The target still has its own type, character device or pipe, so the confirm replaced the
        // link and did not write through it.
        QCOMPARE(NonRegularFiles::typeOf("mlchange.dat.target"),
                 kind.startsWith("device") ? mode_t(S_IFCHR) : mode_t(S_IFIFO));
        QVERIFY(WorkingFolder::read("mlchange.dat").startsWith("Z\r\n"));
        return;
    }
    QCOMPARE(confirm.failure.cause, FileResult::Cause::NotRegularFile);
    QCOMPARE(NonRegularFiles::typeOf("mlchange.dat"), type);
    QCOMPARE(WorkingFolder::read("ml.dat"), loaded);
    QCOMPARE(Module1::keysChanged, Module1::False);
}

void TestFileSafety::fragmentThatCannotBeCopiedIsRebuilt_data()
{
    QTest::addColumn<QString>("kind"); // a special file, or "bytes" for a regular one
    QTest::addColumn<qint64>("extra"); // bytes beyond the largest fragment
    QTest::addColumn<bool>("rebuilt");

    for (const char *kind : {"fifo", "device link", "fifo link"})
        QTest::newRow(kind) << QString::fromLatin1(kind) << qint64(0) << true;
    // The size limit is exact: one byte above largestFragment is refused, and the row of exactly
    // that size, further down, gets past the limit and is refused for its content instead.
    QTest::newRow("one byte larger than any written") << "bytes" << qint64(1) << true;
    // 300 * 1024 * 1024 is 314572800, which still fits an int before it is widened to qint64. The
    // file is made by resizing, so it need not take that much disk space.
    QTest::newRow("a huge file") << "bytes" << qint64(300 * 1024 * 1024) << true;
    // As large as a fragment may be, but not what the recipe prints: none
    // of its bytes reaches the game's file.
    QTest::newRow("exactly the largest, zero bytes") << "bytes" << qint64(0) << true;
    // Lines as the recipe prints them, one letter in every place: copied.
    QTest::newRow("the recipe's lines with other letters") << "letters" << qint64(0) << false;
}

// Confirms one changed letter, swaps dw.dat for something else, and lets the exit build
// CustomKeys.txt. The result shows whether the exit copied the swapped file or rebuilt the
// fragment from the confirmed letters.
void TestFileSafety::fragmentThatCannotBeCopiedIsRebuilt()
{
    QFETCH(QString, kind);
    QFETCH(qint64, extra);
    QFETCH(bool, rebuilt);
    const HotkeyCategory &units = Categories::units();

    WorkingFolder folder;
    loadAllCategories();
    PlainLetters letters(units);
    // A letter other than the default makes the check stricter: a rebuild that fell back to the
    // default letters would not match the expected text, which holds this Z.
    letters.setLetter(0, "Z");
    QVERIFY(confirmCategory(units, letters).ok());
    // Must be read before dw.dat is swapped, since it is the text a rebuild has to bring back.
    const QByteArray expected = joinedFragments();

    // Replaced behind the program's back while it runs.
    QVERIFY(QFile::remove("dw.dat"));
    const qint64 size = largestFragment(units) + extra;
    QByteArray copied;
    if (kind == QLatin1String("letters")) {
        PlainLetters others(units);
        others.setLetter(0, "K");
        // Built by the same recipe but with K where the program confirmed Z, so the text has the
        // right form and the wrong letter. The exit must take it as it is, which tells a changed
        // fragment from a damaged one.
        copied = fragmentText(units, others);
        WorkingFolder::write("dw.dat", copied);
    } else if (kind == QLatin1String("bytes")) {
        QFile file("dw.dat");
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(size)); // all zero bytes, sparse
        copied = QByteArray(size, '\0') + "\r\n";
    } else {
        QVERIFY(NonRegularFiles::make(kind, "dw.dat"));
    }

    // The fragments are joined with yx.dat before dw.dat, and ml.dat then jz.dat after it, so
    // these are the two pieces around the swapped one. They have to be read now, because the exit
    // deletes the fragments.
    const QByteArray others[] = {WorkingFolder::read("yx.dat"),
                                 WorkingFolder::read("ml.dat") + WorkingFolder::read("jz.dat")};
    ExitReport report;
    {
        Watchdog watchdog("the exit reading a fragment");
        report = finishRun();
    }
    QVERIFY(report.assembled);
    const QByteArray written = WorkingFolder::read("CustomKeys.txt");
    if (rebuilt) {
        // Only the swapped fragment may be listed; the three untouched ones must be copied, not
        // rebuilt.
        QCOMPARE(report.assembly.rebuiltFragments, QList<QString>{"dw.dat"});
        QCOMPARE(written, writtenFrom(expected));
    } else {
        QVERIFY(report.assembly.rebuiltFragments.isEmpty());
        QCOMPARE(written, writtenFrom(others[0] + copied + others[1]));
    }
    // The link is deleted with the fragments; what it pointed to stays.
    QVERIFY(report.fragmentsDeleted);
    // A type of 0 means that nothing has this name any more.
    QCOMPARE(NonRegularFiles::typeOf("dw.dat"), mode_t(0));
    if (kind.endsWith(QLatin1String("link")))
        QVERIFY(NonRegularFiles::typeOf("dw.dat.target") != 0);
}

void TestFileSafety::onlyRegularFilesAreReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<FileResult::Cause>("cause");
    QTest::newRow("fifo") << "fifo" << FileResult::Cause::NotRegularFile;
    QTest::newRow("folder") << "folder" << FileResult::Cause::IsDirectory;
}

// Calls replaceFile directly on a name held by a pipe or a folder. It must refuse with the
// matching cause and leave the folder's listing exactly as it was.
void TestFileSafety::onlyRegularFilesAreReplaced()
{
    QFETCH(QString, kind);
    QFETCH(FileResult::Cause, cause);
    WorkingFolder folder;
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir("jz.dat"));
    else
        QVERIFY(NonRegularFiles::make(kind, "jz.dat"));
    // QDir::System is needed because Qt leaves pipes out of a listing without it. Comparing the
    // whole listing before and after also catches a temporary file that the refused write might
    // have left.
    const QStringList before =
        QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    const mode_t type = NonRegularFiles::typeOf("jz.dat");

    const FileResult result = replaceFile("jz.dat", "[opeo]\r\n");
    QCOMPARE(result.problem, FileResult::Problem::CannotWrite);
    QCOMPARE(result.cause, cause);
    QCOMPARE(result.fileName, QStringLiteral("jz.dat"));
    QCOMPARE(NonRegularFiles::typeOf("jz.dat"), type);
    QCOMPARE(
        QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        before);
}

void TestFileSafety::linksOfOwnNamesAreReplaced_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("points"); // "file", "fifo", "device" or "nowhere"
    // Two rows for each category, its fragment and its saved choices, so a category added to
    // Categories::all() is covered without a change here.
    for (const HotkeyCategory *category : Categories::all()) {
        for (const char *name : {category->fragmentFile, category->savedChoicesFile})
            QTest::addRow("%s to a file", name) << QString::fromLatin1(name) << "file";
    }
    QTest::newRow("the step's record") << QString::fromLatin1(FileCommit::kRecordFile) << "file";
    for (const char *points : {"fifo", "device", "nowhere"})
        QTest::addRow("ml.dat to a %s", points) << "ml.dat" << points;
}

// A link carrying one of the program's own names is replaced by the
// program's file; the player's file it points to is never written.
void TestFileSafety::linksOfOwnNamesAreReplaced()
{
    QFETCH(QString, name);
    QFETCH(QString, points);
    WorkingFolder folder;
    const QByteArray notes("my notes, not hotkeys\r\n");
    if (points == QLatin1String("file"))
        WorkingFolder::write("notes.txt", notes);
    else if (points == QLatin1String("fifo"))
        QVERIFY(NonRegularFiles::makeFifo("notes.txt"));
    else if (points == QLatin1String("device"))
        QVERIFY(NonRegularFiles::makeZeroDevice("notes.txt"));
    // In the "nowhere" row none of the branches above made notes.txt, so the link dangles. The
    // type noted next then stands for no file, and the check after the run shows that none was
    // created through the link.
    QVERIFY(QFile::link("notes.txt", name));
    const mode_t targetType = NonRegularFiles::typeOf("notes.txt");

    // A whole run: start-up, every race's editors loaded and confirmed as
    // they show, the exit.
    {
        Watchdog watchdog("a run with links of the program's names");
        loadAllCategories();
        for (const HotkeyCategory *category : Categories::all()) {
            // The letters are loaded and confirmed unchanged; the confirm still has to put files
            // of the program's own in place of the links.
            PlainLetters letters(*category);
            QVERIFY(loadCategory(*category, letters).fragment.ok());
            QVERIFY(confirmCategory(*category, letters).ok());
        }
        QVERIFY(finishRun().assembled);
    }
    QCOMPARE(NonRegularFiles::typeOf("notes.txt"), targetType);
    if (points == QLatin1String("file"))
        QCOMPARE(WorkingFolder::read("notes.txt"), notes);
    // The name is the program's own file now, or gone with the fragments.
    const bool fragment = name.endsWith(QLatin1String(".dat")) && !name.endsWith("change.dat");
    // Fragments and the step's record are gone after a finished run, while saved choices stay. For
    // example ml.dat ends in .dat but not in change.dat, so it must be gone; mlchange.dat ends in
    // change.dat, so it must be a regular file.
    if (name == QLatin1String(FileCommit::kRecordFile) || fragment)
        QCOMPARE(NonRegularFiles::typeOf(name), mode_t(0));
    else
        QCOMPARE(NonRegularFiles::typeOf(name), mode_t(S_IFREG));
}

void TestFileSafety::systemErrorCauses_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<FileResult::Cause>("cause");
    using Cause = FileResult::Cause;
    // Root cannot meet some of these in a test folder, so they are named here.
    QTest::newRow("permission denied") << EACCES << Cause::PermissionDenied;
    QTest::newRow("no space") << ENOSPC << Cause::NoSpace;
    // A used-up quota and a full disk are different codes but share one cause.
    QTest::newRow("quota") << EDQUOT << Cause::NoSpace;
    QTest::newRow("read-only file system") << EROFS << Cause::ReadOnlyFileSystem;
    QTest::newRow("is a directory") << EISDIR << Cause::IsDirectory;
    QTest::newRow("no such file") << ENOENT << Cause::NoSuchFile;
    // ENOTDIR means that a part of the path is not a folder, so the file cannot exist there; it
    // shares the cause of ENOENT.
    QTest::newRow("not a directory on the way") << ENOTDIR << Cause::NoSuchFile;
    QTest::newRow("busy") << EBUSY << Cause::InUse;
    QTest::newRow("not permitted") << EPERM << Cause::NotPermitted;
    QTest::newRow("too large") << EFBIG << Cause::TooLarge;
    QTest::newRow("input/output error") << EIO << Cause::DiskError;
    // Any code without a cause of its own must come out as Unknown; this one stands for them.
    QTest::newRow("anything else") << ENOTRECOVERABLE << Cause::Unknown;
}

void TestFileSafety::systemErrorCauses()
{
    QFETCH(int, code);
    QFETCH(FileResult::Cause, cause);
    QCOMPARE(causeOfSystemError(code), cause);

    // systemFailure takes the code from errno, so errno is set directly before the call, with
    // nothing between that could overwrite it. The raw code must be kept beside the cause.
    errno = code;
    const FileResult result = systemFailure(FileResult::Problem::CannotWrite, "ml.dat");
    QCOMPARE(result.cause, cause);
    QCOMPARE(result.systemCode, code);
}

// A leftover's name is one of the program's own file names, then .varnok-tmp-, then exactly six
// letters or digits. The refused rows each break one part of that: the file name, its case, the
// marker, the length or the characters.
void TestFileSafety::leftoverNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leftover");

    // clang-format off
    QTest::newRow("fragment")            << "ml.dat.varnok-tmp-AbCdEf" << true;
    QTest::newRow("with digits")         << "yx.dat.varnok-tmp-a1B2c3" << true;
    QTest::newRow("saved choices")       << "jzchange.dat.varnok-tmp-QWERTY" << true;
    QTest::newRow("CustomKeys.txt")      << "CustomKeys.txt.varnok-tmp-zzzzzz" << true;
    QTest::newRow("another race's")      << "rzml.dat.varnok-tmp-AbCdEf" << true;
    QTest::newRow("another race's saved") << "jljzchange.dat.varnok-tmp-AbCdEf" << true;
    QTest::newRow("a step's record")     << "varnok-commit.dat.varnok-tmp-AbCdEf" << true;
    // A race's prefix counts only if a race has it: rz and jljz are accepted above, xx is not.
    QTest::newRow("no race's prefix")    << "xxml.dat.varnok-tmp-AbCdEf" << false;
    // A backup's name carries eight digits, a hyphen and six digits, and the next row adds a
    // counter such as -2. The row with only 2026 in that place is refused.
    QTest::newRow("a backup")            << "CustomKeys.backup-20260102-030405.txt.varnok-tmp-AbCdEf" << true;
    QTest::newRow("a later backup")      << "CustomKeys.backup-20260102-030405-2.txt.varnok-tmp-AbCdEf" << true;
    QTest::newRow("the file itself")     << "ml.dat" << false;
    QTest::newRow("a player's .backup")  << "CustomKeys.txt.backup" << false;
    // orig01, and saved1 in the next row, are six letters or digits as well, so the marker alone
    // separates a player's copy from a temporary file.
    QTest::newRow("a player's copy")     << "mlchange.dat.orig01" << false;
    QTest::newRow("another copy")        << "yxchange.dat.saved1" << false;
    QTest::newRow("six without marker")  << "ml.dat.AbCdEf" << false;
    QTest::newRow("five characters")     << "ml.dat.varnok-tmp-AbCdE" << false;
    QTest::newRow("seven characters")    << "ml.dat.varnok-tmp-AbCdEfG" << false;
    QTest::newRow("other characters")    << "ml.dat.varnok-tmp-AbC-Ef" << false;
    QTest::newRow("other name")          << "xml.dat.varnok-tmp-AbCdEf" << false;
    QTest::newRow("other case")          << "ML.DAT.varnok-tmp-AbCdEf" << false;
    QTest::newRow("the player's file")   << "notes.txt.varnok-tmp-AbCdEf" << false;
    QTest::newRow("not a backup's name") << "CustomKeys.backup-2026.txt.varnok-tmp-AbCdEf" << false;
    QTest::newRow("a backup itself")     << "CustomKeys.backup-20260102-030405.txt" << false;
    // The lock is not matched by name; the clean-up deals with it by taking it over, as
    // killedRunsLockGoesAtStart shows.
    QTest::newRow("a step's lock")       << "varnok-commit.lock" << false;
    QTest::newRow("the lock's own lock") << "varnok-commit.lock.rmlock" << false;
    // clang-format on
}

// isLeftoverName judges the text alone: no file of these names exists here. What kind of file
// carries the name is tested in leftoversRemovedAndNothingElse.
void TestFileSafety::leftoverNames()
{
    QFETCH(QString, name);
    QFETCH(bool, leftover);
    QCOMPARE(isLeftoverName(name), leftover);
}

// A run killed while it held the step's lock leaves the lock file; the next
// start's clean-up takes it over, and it goes.
void TestFileSafety::killedRunsLockGoesAtStart()
{
    WorkingFolder folder;
    const pid_t killed = ::fork();
    QVERIFY(killed >= 0);
    if (killed == 0) {
        // _exit ends the child without running destructors, so the lock is not released, just as
        // in a killed run. The exit code tells the parent whether the lock was held at all.
        const FileCommit::StepLock lock;
        ::_exit(lock.held() ? 0 : 1);
    }
    int status = 0;
    // The wait also reaps the child. Until then its process number would still exist, and the
    // lock's owner would not be wholly gone.
    QCOMPARE(::waitpid(killed, &status, 0), killed);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Without this check the last one would pass even if the child had left no lock file.
    QVERIFY(WorkingFolder::exists(FileCommit::kLockFile));
    {
        Watchdog watchdog("taking over a dead run's lock");
        QVERIFY(removeLeftovers().isEmpty());
    }
    QVERIFY(!WorkingFolder::exists(FileCommit::kLockFile));
}

void TestFileSafety::leftoversRemovedAndNothingElse()
{
    WorkingFolder folder;
    const QStringList leftovers{"ml.dat.varnok-tmp-AbCdEf", "dwchange.dat.varnok-tmp-x1y2z3",
                                "CustomKeys.txt.varnok-tmp-QQQQQQ"};
    const QStringList kept{"ml.dat",
                           "mlchange.dat",
                           "ml.dat.AbCdEf",
                           "CustomKeys.txt",
                           "CustomKeys.txt.backup",
                           "mlchange.dat.orig01",
                           "yxchange.dat.saved1",
                           "notes.txt.varnok-tmp-AbCdEf"};
    for (const QString &name : leftovers + kept)
        WorkingFolder::write(name, "x");
    // This folder, the link and the pipe all have names that isLeftoverName accepts, yet they must
    // stay: the clean-up removes regular files only.
    QVERIFY(QDir().mkdir("yx.dat.varnok-tmp-AbCdEf"));                    // a folder
    QVERIFY(QFile::link("ml.dat", "jz.dat.varnok-tmp-AbCdEf"));           // a link
    QVERIFY(NonRegularFiles::makeFifo("jzchange.dat.varnok-tmp-AbCdEf")); // a pipe

    // The returned list holds failures, not removed names: it is empty here although three files
    // go.
    QVERIFY(removeLeftovers().isEmpty());
    for (const QString &name : leftovers)
        QVERIFY2(!WorkingFolder::exists(name), qPrintable(name));
    for (const QString &name : kept)
        QVERIFY2(WorkingFolder::read(name) == "x", qPrintable(name));
    QVERIFY(QFileInfo("yx.dat.varnok-tmp-AbCdEf").isDir());
    QVERIFY(QFileInfo("jz.dat.varnok-tmp-AbCdEf").isSymLink());
    QCOMPARE(NonRegularFiles::typeOf("jzchange.dat.varnok-tmp-AbCdEf"), mode_t(S_IFIFO));
}

namespace {

// A record as the program writes it, of these lines.
QByteArray record(const QList<QByteArray> &entries)
{
    // A record is a header line, one line per entry and an end line, all closed by CR LF. The end
    // line shows that the record was written in full; a record without it is refused.
    QByteArray text = "varnok-commit 1\r\n";
    for (const QByteArray &entry : entries)
        text += entry + "\r\n";
    return text + "end\r\n";
}

// The name has a leftover's form, so the clean-up removes this file once no record is using it.
const QByteArray kTemporary("mlchange.dat.varnok-tmp-AbCdEf");
// An entry is a verb and its names, separated by tabs: here the temporary file, then the name it
// takes. It is built from kTemporary and so must stay below it, as globals of one file are
// initialised in order.
const QByteArray kRename("rename\t" + kTemporary + "\tmlchange.dat");

} // namespace

void TestFileSafety::refusedRecordIsDroppedAndSaid_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("followed");

    QTest::newRow("the program's own") << record({kRename}) << true;
    // The five characters cut off are e, n, d, CR and LF, which is the whole end line.
    QTest::newRow("no end") << record({kRename}).chopped(5) << false;
    QTest::newRow("LF alone") << QByteArray(record({kRename})).replace("\r\n", "\n") << false;
    // Each entry would pass alone; together they name mlchange.dat twice, so the record is refused
    // as a whole.
    QTest::newRow("a target twice") << record({kRename, "remove\tmlchange.dat"}) << false;
    QTest::newRow("a temporary of another file")
        << record({"rename\t" + kTemporary + "\tml.dat"}) << false;
    // The temporary file and its target do match here; the entry is refused because notes.txt is
    // not one of the program's files.
    QTest::newRow("a file not the program's")
        << record({"rename\tnotes.txt.varnok-tmp-AbCdEf\tnotes.txt"}) << false;
    QTest::newRow("the step's lock") << record({"remove\tvarnok-commit.lock"}) << false;
}

// A record the program could not have written is never followed: it goes,
// with the temporary files it names, and the start is told the save it
// stood for is lost.
void TestFileSafety::refusedRecordIsDroppedAndSaid()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, followed);
    WorkingFolder folder;
    // K is the old content and Z the one waiting in the temporary file, so the letter found at the
    // end tells whether the record was followed.
    WorkingFolder::write("mlchange.dat", "K\r\n");
    WorkingFolder::write(kTemporary, "Z\r\n");
    WorkingFolder::write("notes.txt", "mine");
    WorkingFolder::write("notes.txt.varnok-tmp-AbCdEf", "also mine");
    WorkingFolder::write(FileCommit::kRecordFile, bytes);

    // The record is dealt with before the clean-up, as at a start. In the other order the clean-up
    // could take the temporary file that a valid record still has to rename.
    const QList<FileResult> finished = FileCommit::finishInterrupted(OwnFiles::isCommittedFile);
    QVERIFY(removeLeftovers().isEmpty());
    QVERIFY(!WorkingFolder::exists(FileCommit::kRecordFile));
    QVERIFY(!WorkingFolder::exists(kTemporary));
    QCOMPARE(WorkingFolder::read("mlchange.dat"), QByteArray(followed ? "Z\r\n" : "K\r\n"));
    QCOMPARE(WorkingFolder::read("notes.txt"), QByteArray("mine"));
    QCOMPARE(WorkingFolder::read("notes.txt.varnok-tmp-AbCdEf"), QByteArray("also mine"));
    if (followed) {
        QVERIFY(finished.isEmpty());
        return;
    }
    // One result stands for the whole refused record, and it names the record file, not a file
    // from its entries.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().problem, FileResult::Problem::Abandoned);
    QCOMPARE(finished.first().cause, FileResult::Cause::Damaged);
    QCOMPARE(finished.first().fileName, QString::fromLatin1(FileCommit::kRecordFile));
}

void TestFileSafety::recordNeverReplacesAPipeOrFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<FileResult::Cause>("cause"); // None: the record is done

    using Cause = FileResult::Cause;
    QTest::newRow("rename over a pipe") << "fifo" << kRename << Cause::NotRegularFile;
    QTest::newRow("rename over a folder") << "folder" << kRename << Cause::IsDirectory;
    // A removal that meets a pipe or folder leaves it alone and counts as done, whereas a rename
    // over one fails and is reported.
    QTest::newRow("remove a pipe") << "fifo" << QByteArray("remove\tmlchange.dat") << Cause::None;
    QTest::newRow("remove a folder")
        << "folder" << QByteArray("remove\tmlchange.dat") << Cause::None;
}

// Only a regular file of the program's names is replaced or removed by a
// record, as by any write; a pipe is never waited on.
void TestFileSafety::recordNeverReplacesAPipeOrFolder()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, entry);
    QFETCH(FileResult::Cause, cause);
    WorkingFolder folder;
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir("mlchange.dat"));
    else
        QVERIFY(NonRegularFiles::makeFifo("mlchange.dat"));
    const mode_t type = NonRegularFiles::typeOf("mlchange.dat");
    WorkingFolder::write(kTemporary, "Z\r\n");
    WorkingFolder::write(FileCommit::kRecordFile, record({entry}));

    QList<FileResult> finished;
    {
        Watchdog watchdog("a record naming a pipe");
        finished = FileCommit::finishInterrupted(OwnFiles::isCommittedFile);
    }
    QCOMPARE(NonRegularFiles::typeOf("mlchange.dat"), type);
    // A failed rename keeps the record; a removal with nothing to do ends it. So "rename over a
    // folder" expects IsDirectory and the record still there, "remove a folder" expects None and
    // no record.
    QCOMPARE(WorkingFolder::exists(FileCommit::kRecordFile), cause != FileResult::Cause::None);
    if (cause == FileResult::Cause::None) {
        QVERIFY(finished.isEmpty());
        return;
    }
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().problem, FileResult::Problem::CannotWrite);
    QCOMPARE(finished.first().cause, cause);
    QCOMPARE(finished.first().fileName, QStringLiteral("mlchange.dat"));
    // The new content stays in its temporary file, which the kept record still names.
    QCOMPARE(WorkingFolder::read(kTemporary), QByteArray("Z\r\n"));
}

void TestFileSafety::stepThatTakesAFileAway_data()
{
    QTest::addColumn<QString>("failing"); // the step that fails, or none
    QTest::addColumn<bool>("killed");     // the process ends there instead
    QTest::addColumn<bool>("taken");      // every file ends new
    QTest::newRow("all goes well") << QString() << false << true;
    QTest::newRow("the removal fails") << "remove rzjzchange.dat" << false << false;
    // The old file is already gone when this step fails, so the commit has to put it back with its
    // old bytes.
    QTest::newRow("the rename after the removal fails")
        << "rename rzdwchange.dat" << false << false;
    // The record is on disk by then, so the next start carries the step through and all files end
    // new. In the next row the process ends before the record is written, and all stay old.
    QTest::newRow("killed right after the removal") << "rename rzdwchange.dat" << true << true;
    QTest::newRow("killed before the record") << "write record" << true << false;
}

// A step that takes a file away (撤销's exit) among files it makes new: all
// or none, whatever fails or wherever the process ends; a file put back
// has its old bytes.
void TestFileSafety::stepThatTakesAFileAway()
{
    QFETCH(QString, failing);
    QFETCH(bool, killed);
    QFETCH(bool, taken);
    WorkingFolder folder;
    WorkingFolder::write("rzmlchange.dat", "old ml\r\n");
    WorkingFolder::write("rzjzchange.dat", "old jz\r\n");
    WorkingFolder::write("rzdwchange.dat", "old dw\r\n");
    // The middle entry, with no bytes and true as its last value, is the file to take away. It
    // stands between two written files so that failures can be placed on either side of the
    // removal.
    const QList<FileCommit::NewFile> files{
        {QStringLiteral("rzmlchange.dat"), "new ml\r\n"},
        {QStringLiteral("rzjzchange.dat"), {}, Durability::Synced, true},
        {QStringLiteral("rzdwchange.dat"), "new dw\r\n"}};
    // A real process is ended here, because a hook that only reports failure would let commit undo
    // its work, which a killed run never gets to do.
    if (killed) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            FileCommit::setStepHook([&failing](const QString &step) {
                if (step == failing)
                    ::_exit(0);
                return true;
            });
            // The child gets past this call only if the hook never met the step. It then exits
            // with 1 and the parent's status check fails, so a misspelt step name cannot pass
            // unnoticed.
            FileCommit::commit(files, OwnFiles::isCommittedFile);
            ::_exit(1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // Plays the next start: it completes the record where one was written and finds nothing to
        // do where the child ended before that.
        QVERIFY(FileCommit::finishInterrupted(OwnFiles::isCommittedFile).isEmpty());
        removeLeftovers();
    } else {
        // A hook that returns false makes its step fail. In the first row the name is empty and
        // matches no step, so the whole commit goes through.
        FileCommit::setStepHook([&failing](const QString &step) { return step != failing; });
        const FileCommit::Result result = FileCommit::commit(files, OwnFiles::isCommittedFile);
        // The hook holds a reference to a local variable and outlives this function unless
        // cleared. It is cleared before the comparison, because a failed QCOMPARE returns at once.
        FileCommit::setStepHook({});
        QCOMPARE(result.taken(), taken);
    }
    QCOMPARE(WorkingFolder::read("rzmlchange.dat"),
             QByteArray(taken ? "new ml\r\n" : "old ml\r\n"));
    QCOMPARE(WorkingFolder::exists("rzjzchange.dat"), !taken);
    if (!taken)
        QCOMPARE(WorkingFolder::read("rzjzchange.dat"), QByteArray("old jz\r\n"));
    QCOMPARE(WorkingFolder::read("rzdwchange.dat"),
             QByteArray(taken ? "new dw\r\n" : "old dw\r\n"));
    QVERIFY(!WorkingFolder::exists(FileCommit::kRecordFile));
    for (const QString &name : QDir().entryList(QDir::Files | QDir::Hidden))
        QVERIFY2(!name.contains(".varnok-tmp-"), qPrintable(name));
}

// Something else removes a temporary file before it takes its name: the OK
// changes nothing and says so, not that the program is in the wrong folder.
void TestFileSafety::vanishedTemporaryIsSaid()
{
    WorkingFolder folder;
    PlainLetters letters(Categories::units());
    loadCategory(Categories::units(), letters);
    const QByteArray fragment = WorkingFolder::read("dw.dat");
    letters.setLetter(0, "Z");
    // The hook acts just before the rename and still returns true, so the commit goes on and
    // discovers by itself that its temporary file has vanished.
    FileCommit::setStepHook([](const QString &step) {
        if (step == QLatin1String("rename dw.dat")) {
            for (const QString &name : QDir().entryList({"dw.dat.varnok-tmp-*"}))
                QFile::remove(name);
        }
        return true;
    });
    const CategoryConfirm confirm = confirmCategory(Categories::units(), letters);
    FileCommit::setStepHook({});
    QCOMPARE(confirm.outcome, FileCommit::Outcome::Old);
    QCOMPARE(confirm.failure.fileName, QStringLiteral("dw.dat"));
    // The plain system code for this would give NoSuchFile; a temporary file that vanished has its
    // own cause, so that the message can differ.
    QCOMPARE(confirm.failure.cause, FileResult::Cause::TemporaryFileGone);
    QCOMPARE(WorkingFolder::read("dw.dat"), fragment);
    // The load wrote no saved choices file, so undoing the step must leave none, even though the
    // confirm was about to create it.
    QVERIFY(!WorkingFolder::exists("dwchange.dat"));
    QVERIFY(!WorkingFolder::exists(FileCommit::kRecordFile));
}

// CustomKeys.txt is the player's link to a file in another folder of
// theirs. An exit killed while it replaced that file left its temporary file
// there; the next start removes it, and nothing else in that folder.
void TestFileSafety::leftoverBesideALinkedCustomKeys()
{
    WorkingFolder folder;
    QTemporaryDir players;
    const QString keys = players.filePath(QStringLiteral("mine.txt"));
    WorkingFolder::write(keys, "[CmdMove]\r\nHotkey=M\r\n");
    QVERIFY(QFile::link(keys, QString::fromLatin1(kCustomKeysFile)));
    // What the killed exit left: its temporary file, written where the
    // replacement goes and never renamed.
    {
        QString target;
        // Links::Follow yields the path of the player's file, so the temporary file is made beside
        // mine.txt and not beside the link.
        QVERIFY(replacementTarget(kCustomKeysFile, Links::Follow, &target).ok());
        TemporaryFile left(kCustomKeysFile);
        QVERIFY(left.write(target, "[CmdMove]\r\nHotkey=Q\r\n", 0644, Durability::Transient).ok());
        // Gives up the object's hold on the file, so it is still there after the scope ends; the
        // count further down depends on that.
        left.taken();
    }
    // The last two names would be leftovers in the program's own folder. Here only temporary files
    // named after mine.txt, the link's target, may go, and the one with five characters after the
    // marker is not one.
    const QStringList kept{"mine.txt",
                           "mine.txt.varnok-tmp-AbCdE",
                           "mine.txt.backup",
                           "notes.txt.varnok-tmp-AbCdEf",
                           "CustomKeys.txt.varnok-tmp-AbCdEf",
                           "ml.dat.varnok-tmp-AbCdEf"};
    for (const QString &name : kept.mid(1))
        WorkingFolder::write(players.filePath(name), "x");
    // Six kept files and the one left by the killed exit make seven. This proves that there is
    // something to remove before the clean-up runs.
    QCOMPARE(QDir(players.path()).entryList(QDir::Files).size(), kept.size() + 1);

    QVERIFY(removeLeftovers().isEmpty());
    QStringList expected = kept;
    expected.sort();
    QCOMPARE(QDir(players.path()).entryList(QDir::Files, QDir::Name), expected);
    QCOMPARE(WorkingFolder::read(keys), QByteArray("[CmdMove]\r\nHotkey=M\r\n"));
    QVERIFY(QFileInfo(QString::fromLatin1(kCustomKeysFile)).isSymLink());
}

// The player's link leads nowhere: the exit neither replaces it nor makes a
// file where it points, and says so, naming the link and its target; once
// the file is back, a retry writes through the link.
void TestFileSafety::linkedCustomKeysThatLeadsNowhere()
{
    WorkingFolder folder;
    QTemporaryDir players;
    const QString keys = players.filePath(QStringLiteral("mine.txt"));
    QVERIFY(QFile::link(keys, QString::fromLatin1(kCustomKeysFile)));
    loadAllCategories();
    PlainLetters units(Categories::units());
    // The confirm writes the category's own files and not CustomKeys.txt, so the dangling link
    // does not matter until the exit.
    QVERIFY(confirmCategory(Categories::units(), units).ok());
    const QByteArray fragments = joinedFragments();

    ExitReport report = finishRun();
    QVERIFY(!report.assembled);
    QCOMPARE(report.assembly.result.problem, FileResult::Problem::CannotWrite);
    QCOMPARE(report.assembly.result.cause, FileResult::Cause::DanglingLink);
    QCOMPARE(report.assembly.result.fileName, QString::fromLatin1(kCustomKeysFile));
    QCOMPARE(report.assembly.result.linkTarget, keys);
    QCOMPARE(QFileInfo(QString::fromLatin1(kCustomKeysFile)).symLinkTarget(), keys);
    // Neither the target nor a temporary file may have been made in the player's folder.
    QVERIFY(QDir(players.path()).isEmpty());
    QCOMPARE(joinedFragments(), fragments); // kept for a retry

    WorkingFolder::write(keys, "// mine\r\n");
    report = finishRun();
    QVERIFY(report.assembled);
    QVERIFY(QFileInfo(QString::fromLatin1(kCustomKeysFile)).isSymLink());
    // The player's own text stays first and the fragments kept from the failed exit follow it,
    // written to the file behind the link.
    QCOMPARE(WorkingFolder::read(keys), "// mine\r\n" + fragments);
}

// The guiless main creates no GUI application, so the tests run without a display. The moc file is
// included after it because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestFileSafety)
#include "TestFileSafety.moc"
