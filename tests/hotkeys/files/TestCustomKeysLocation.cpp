// Where the game reads CustomKeys.txt: the game's folder for the classic
// game, the player's documents folder for an install of patch 1.30 or later
// (one with .build.info at its root). There every rule of the game's folder
// holds: the first run reads the file, the exit edits it in place, backs it
// up beside itself, converts UTF-16, leaves a read-only file alone and moves
// a too large one aside; the folders are made only when the exit writes.

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "CustomKeys.h"
#include "CustomKeysLocation.h"
#include "Fragments.h"
#include "HotkeyCategory.h"
#include "Leftovers.h"
#include "Module1.h"
#include "Startup.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

Q_DECLARE_METATYPE(AssemblyReport::Backup)

namespace {

// Makes the entries below `root`: "a/b/" a folder, "a/b" an empty file,
// "a/b->c" a link to c, "a/b!" a file nobody may read.
void makeEntries(const QString &root, const QStringList &entries)
{
    for (const QString &entry : entries) {
        const QString path = root + QLatin1Char('/') + entry;
        if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(path));
        } else if (entry.contains(QLatin1String("->"))) {
            const QStringList parts = path.split(QLatin1String("->"));
            QVERIFY(QDir().mkpath(QFileInfo(parts.at(0)).path()));
            QVERIFY(QFile::link(parts.at(1), parts.at(0)));
        } else {
            const bool unreadable = entry.endsWith(QLatin1Char('!'));
            const QString file = unreadable ? path.chopped(1) : path;
            QVERIFY(QDir().mkpath(QFileInfo(file).path()));
            WorkingFolder::write(file, "");
            if (unreadable)
                QVERIFY(::chmod(QFile::encodeName(file).constData(), 0) == 0);
        }
    }
}

// Every file in a folder, hidden ones too, in name order.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The text as Notepad saves "Unicode": UTF-16 little-endian after its mark.
QByteArray utf16(const QByteArray &latin1)
{
    QByteArray bytes("\xff\xfe");
    for (const char c : latin1)
        bytes.append(c).append('\0');
    return bytes;
}

// A game folder of patch 1.30 or later (the working folder, with
// .build.info) and a documents folder that does not exist yet.
class NewerInstall
{
public:
    NewerInstall()
    {
        WorkingFolder::write(QLatin1String(kBuildInfoFile), "");
        decideCustomKeysLocation(documents());
    }
    // The next test's folder is a classic one again.
    ~NewerInstall() { forgetCustomKeysLocation(); }
    NewerInstall(const NewerInstall &) = delete;
    NewerInstall &operator=(const NewerInstall &) = delete;

    QString documents() const { return m_home.path() + QStringLiteral("/Documents"); }
    QString keysFolder() const
    {
        return documents() + QStringLiteral("/Warcraft III/CustomKeyBindings");
    }
    QString keys() const { return keysFolder() + QStringLiteral("/CustomKeys.txt"); }

private:
    WorkingFolder m_game;
    QTemporaryDir m_home;
};

} // namespace

class TestCustomKeysLocation : public QObject
{
    Q_OBJECT

private slots:
    void init() { Module1::keysChanged = Module1::False; }

    void whereTheGameReadsIt_data();
    void whereTheGameReadsIt();
    void homeWithoutDocuments_data();
    void homeWithoutDocuments();
    void everyRuleHoldsInDocuments_data();
    void everyRuleHoldsInDocuments();
    void folderThatCannotBeMade();
    void leftoversBesideIt();
};

void TestCustomKeysLocation::whereTheGameReadsIt_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("start"); // the working folder, below the install's root
    QTest::addColumn<bool>("inDocuments");

    const QStringList newer{".build.info", "_retail_/x86_64/", "x86_64/"};
    QTest::newRow("root") << newer << "." << true;
    QTest::newRow("_retail_") << newer << "_retail_" << true;
    QTest::newRow("_retail_/x86_64") << newer << "_retail_/x86_64" << true;
    QTest::newRow("x86_64") << newer << "x86_64" << true;
    QTest::newRow("classic") << QStringList{"War3.exe", "Frozen Throne.exe"} << "." << false;
    QTest::newRow("neither") << QStringList{"x86_64/"} << "x86_64" << false;
    QTest::newRow("three folders below the root")
        << QStringList{".build.info", "_retail_/x86_64/deeper/"} << "_retail_/x86_64/deeper"
        << false;
    // Its presence counts, whatever it is.
    QTest::newRow("a folder named .build.info")
        << QStringList{".build.info/", "_retail_/x86_64/"} << "_retail_/x86_64" << true;
    QTest::newRow("unreadable") << QStringList{".build.info!", "x86_64/"} << "x86_64" << true;
    QTest::newRow("a link to nowhere")
        << QStringList{".build.info->nowhere", "x86_64/"} << "x86_64" << true;
}

void TestCustomKeysLocation::whereTheGameReadsIt()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, start);
    QFETCH(bool, inDocuments);

    QTemporaryDir install;
    QTemporaryDir home;
    makeEntries(install.path(), entries);
    const QString documents = home.path() + QStringLiteral("/Documents");
    const CustomKeysLocation location =
        locateCustomKeys(install.path() + QLatin1Char('/') + start, documents);
    QCOMPARE(location.inDocuments, inDocuments);
    if (inDocuments) {
        const QString folder = documents + QStringLiteral("/Warcraft III/CustomKeyBindings");
        QCOMPARE(location.folder, folder);
        QCOMPARE(location.path, folder + QStringLiteral("/CustomKeys.txt"));
        QCOMPARE(location.beside(QStringLiteral("b.txt")), folder + QStringLiteral("/b.txt"));
    } else {
        QCOMPARE(location.path, QStringLiteral("CustomKeys.txt"));
        QCOMPARE(location.beside(QStringLiteral("b.txt")), QStringLiteral("b.txt"));
    }
    // Deciding makes nothing.
    QVERIFY(QDir(home.path()).isEmpty());
    // Without a documents folder to go by, the game's folder is all there
    // is: none, a relative path (inside the game's folder) or a disk's root.
    for (const QString &none : {QString(), QStringLiteral("Documents"), QStringLiteral("/")}) {
        const CustomKeysLocation here =
            locateCustomKeys(install.path() + QLatin1Char('/') + start, none);
        QVERIFY(!here.inDocuments);
        QCOMPARE(here.noDocumentsFolder, inDocuments);
        QCOMPARE(here.path, QStringLiteral("CustomKeys.txt"));
    }
    QVERIFY(!location.noDocumentsFolder);
}

void TestCustomKeysLocation::homeWithoutDocuments_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("home"); // "<temp>": a folder of the test's own
    QTest::addColumn<bool>("found");

    QTest::newRow("HOME unset") << false << QByteArray() << false;
    QTest::newRow("HOME empty") << true << QByteArray() << false;
    QTest::newRow("HOME relative") << true << QByteArray("home/player") << false;
    QTest::newRow("HOME the root") << true << QByteArray("/") << false;
    QTest::newRow("HOME a folder") << true << QByteArray("<temp>") << true;
}

// The system's documents folder lies in the home folder: without a home of
// its own, /Documents would be made at the root of the disk. There is none
// then, and a game of patch 1.30 or later keeps the file in its folder.
void TestCustomKeysLocation::homeWithoutDocuments()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, home);
    QFETCH(bool, found);

    QTemporaryDir temporary;
    if (home == "<temp>")
        home = QFile::encodeName(temporary.path());
    const QByteArray homeBefore = qgetenv("HOME");
    const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", homeBefore);
        if (configBefore.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configBefore);
        forgetCustomKeysLocation();
    });
    qunsetenv("XDG_CONFIG_HOME"); // the desktop's names come from the home folder
    if (set)
        qputenv("HOME", home);
    else
        qunsetenv("HOME");

    const QString documents = systemDocumentsFolder();
    QCOMPARE(documents, found ? QFile::decodeName(home) + QStringLiteral("/Documents") : QString());
    WorkingFolder game;
    WorkingFolder::write(QLatin1String(kBuildInfoFile), "");
    forgetCustomKeysLocation(); // decided as a run starting now does
    const CustomKeysLocation &location = customKeysLocation();
    QCOMPARE(location.inDocuments, found);
    QCOMPARE(location.noDocumentsFolder, !found);
    if (!found)
        QCOMPARE(location.path, QStringLiteral("CustomKeys.txt"));
}

// Each row: the player's file in the documents folder (none: not even the
// folders are there), made read-only or grown past the size limit as asked.
// The units start from it; the Shaman's Bloodlust (units box 2) becomes K,
// the units are confirmed, and the program exits.
void TestCustomKeysLocation::everyRuleHoldsInDocuments_data()
{
    using Backup = AssemblyReport::Backup;
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QString>("made"); // "read-only", "too large" or nothing
    QTest::addColumn<QByteArray>("bloodlustShown");
    QTest::addColumn<bool>("written");
    QTest::addColumn<Backup>("backup");
    QTest::addColumn<QByteArray>("head"); // what the written file starts with

    QTest::newRow("none, nor its folders")
        << QByteArray() << QString() << QByteArray("B") << true << Backup::None << QByteArray();
    QTest::newRow("the player's, LF line ends")
        << QByteArray("// mine\n[Hpal]\nHotkey=T\n[Ablo]\nHotkey=N\nUnhotkey=N\n") << QString()
        << QByteArray("N") << true << Backup::None
        << QByteArray("// mine\n[Hpal]\nHotkey=T\n[Ablo]\nHotkey=K\nUnhotkey=K\n");
    // Wind Walk's key holds what no box shows: the exit writes the box's
    // letter there, so it keeps the old file first.
    QTest::newRow("changed by another tool")
        << QByteArray("[Hpal]\r\nHotkey=T\r\n[AOwk]\r\nHotkey=512\r\nResearchhotkey=W\r\n")
        << QString() << QByteArray("B") << true << Backup::KeysChanged
        << QByteArray("[Hpal]\r\nHotkey=T\r\n[AOwk]\r\nHotkey=W\r\nResearchhotkey=W\r\n");
    QTest::newRow("UTF-16") << utf16("[Ablo]\r\nHotkey=N\r\n") << QString() << QByteArray("N")
                            << true << Backup::Converted
                            << QByteArray("[Ablo]\r\nHotkey=K\r\nUnhotkey=K\r\n");
    QTest::newRow("read-only") << QByteArray("[Ablo]\r\nHotkey=N\r\n") << "read-only"
                               << QByteArray("N") << false << Backup::None << QByteArray();
    QTest::newRow("too large") << QByteArray("[Ablo]\r\nHotkey=N\r\n") << "too large"
                               << QByteArray("B") << true << Backup::MovedAside << QByteArray();
}

void TestCustomKeysLocation::everyRuleHoldsInDocuments()
{
    QFETCH(QByteArray, old);
    QFETCH(QString, made);
    QFETCH(QByteArray, bloodlustShown);
    QFETCH(bool, written);
    QFETCH(AssemblyReport::Backup, backup);
    QFETCH(QByteArray, head);

    NewerInstall install;
    if (!old.isEmpty()) {
        QVERIFY(QDir().mkpath(install.keysFolder()));
        WorkingFolder::write(install.keys(), old);
        if (made == QLatin1String("too large"))
            QVERIFY(QFile::resize(install.keys(), kLargestCustomKeys + 1));
        if (made == QLatin1String("read-only"))
            QVERIFY(::chmod(QFile::encodeName(install.keys()).constData(), 0444) == 0);
    }
    const qint64 oldSize = QFileInfo(install.keys()).size();

    loadAllCategories();
    PlainLetters units(Categories::units());
    loadCategory(Categories::units(), units);
    QCOMPARE(units.letter(2), bloodlustShown);
    QCOMPARE(QFileInfo::exists(install.documents()), !old.isEmpty()); // nothing made at start
    units.setLetter(2, "K");
    QVERIFY(confirmCategory(Categories::units(), units).ok());
    const QByteArray fragments = joinedFragments();
    const ExitReport report = finishRun();

    QCOMPARE(report.assembled, written);
    QCOMPARE(report.assembly.backup, backup);
    // The game's folder keeps the saved choices, and gets no CustomKeys.txt.
    QVERIFY(QFileInfo(QStringLiteral("dwchange.dat")).isFile());
    QVERIFY(QDir().entryList({QStringLiteral("CustomKeys*")}, QDir::AllEntries).isEmpty());

    const QStringList backups =
        QDir(install.keysFolder()).entryList({QStringLiteral("CustomKeys.backup-*")});
    if (!written) {
        QCOMPARE(report.assembly.result.cause, FileResult::Cause::ReadOnlyFile);
        QCOMPARE(report.assembly.result.fileName, install.keys());
        QCOMPARE(WorkingFolder::read(install.keys()), old);
        QVERIFY(backups.isEmpty());
        QVERIFY(QFileInfo(QStringLiteral("dw.dat")).isFile()); // the fragments wait for a retry
        return;
    }
    QStringList expected = backups + QStringList{QStringLiteral("CustomKeys.txt")};
    expected.sort();
    QCOMPARE(filesIn(install.keysFolder()), expected);
    const QByteArray text = WorkingFolder::read(install.keys());
    if (head.isEmpty())
        QCOMPARE(text, writtenFrom(fragments));
    else
        QVERIFY2(text.startsWith(head), text.constData());
    if (backup == AssemblyReport::Backup::None) {
        QVERIFY(backups.isEmpty());
        return;
    }
    // Beside the file it copies, and named in the report by its path.
    QCOMPARE(backups.size(), 1);
    const QString copy = install.keysFolder() + QLatin1Char('/') + backups.first();
    QCOMPARE(report.assembly.backupFile, copy);
    if (backup == AssemblyReport::Backup::MovedAside)
        QCOMPARE(QFileInfo(copy).size(), oldSize);
    else
        QCOMPARE(WorkingFolder::read(copy), old);
}

// "Warcraft III" is a file of the player's: no folder can be made in its
// place. The exit says which folder and why, writes nothing and keeps the
// fragments; once the way is clear, a retry writes the file.
void TestCustomKeysLocation::folderThatCannotBeMade()
{
    NewerInstall install;
    const QString blocked = install.documents() + QStringLiteral("/Warcraft III");
    QVERIFY(QDir().mkpath(install.documents()));
    WorkingFolder::write(blocked, "mine");

    loadAllCategories();
    PlainLetters units(Categories::units());
    QVERIFY(confirmCategory(Categories::units(), units).ok());
    ExitReport report = finishRun();
    QVERIFY(!report.assembled);
    QCOMPARE(report.assembly.result.problem, FileResult::Problem::CannotMakeFolder);
    QCOMPARE(report.assembly.result.fileName, blocked);
    QCOMPARE(report.assembly.result.cause, FileResult::Cause::AlreadyExists);
    QCOMPARE(WorkingFolder::read(blocked), QByteArray("mine"));
    QVERIFY(QFileInfo(QStringLiteral("dw.dat")).isFile());

    QVERIFY(QFile::remove(blocked));
    report = finishRun();
    QVERIFY(report.assembled);
    QVERIFY(WorkingFolder::read(install.keys()).contains("[Ablo]\r\n"));
}

// A run killed while writing CustomKeys.txt or its backup leaves its
// temporary file beside it; the next start removes that, and nothing else
// of the player's there, not even what looks like the program's other files.
void TestCustomKeysLocation::leftoversBesideIt()
{
    NewerInstall install;
    QVERIFY(removeLeftovers().isEmpty());
    QVERIFY(!QFileInfo::exists(install.documents())); // not made to look into

    const QStringList leftovers{QStringLiteral("CustomKeys.txt.varnok-tmp-AbC123"),
                                QStringLiteral("CustomKeys.backup-20260304-120005.txt.varnok-tmp-"
                                               "x1y2z3")};
    const QStringList players{QStringLiteral("CustomKeys.txt"),
                              QStringLiteral("CustomKeys.txt.backup"),
                              QStringLiteral("CustomKeys.txt.varnok-tmp-toolong1"),
                              QStringLiteral("ml.dat.varnok-tmp-AbC123")};
    QVERIFY(QDir().mkpath(install.keysFolder()));
    for (const QString &name : leftovers + players)
        WorkingFolder::write(install.keysFolder() + QLatin1Char('/') + name, "x");
    QVERIFY(removeLeftovers().isEmpty());
    QStringList kept = players;
    kept.sort();
    QCOMPARE(filesIn(install.keysFolder()), kept);
}

QTEST_GUILESS_MAIN(TestCustomKeysLocation)
#include "TestCustomKeysLocation.moc"
