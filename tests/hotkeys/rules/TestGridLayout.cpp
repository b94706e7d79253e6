// 网格: every button on the key at its place on the card, for three
// keyboards; the game's letters; the letters before, brought back; saved as
// one step and written at exit like any change.

#include "CategoryFiles.h"
#include "CategoryLetters.h"
#include "Clashes.h"
#include "CommandCards.h"
#include "CustomKeys.h"
#include "FileCommit.h"
#include "GameReading.h"
#include "GridFiles.h"
#include "GridLayout.h"
#include "HotkeyCategory.h"
#include "Module1.h"
#include "NonRegularFiles.h"
#include "ProgramLines.h"
#include "Race.h"
#include "SharedSections.h"
#include "Startup.h"
#include "TooltipLines.h"
#include "Watchdog.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(GridChoice)
Q_DECLARE_METATYPE(FileResult::Cause)

namespace {

LettersInEffect lettersOf(const GridPlan &plan)
{
    LettersInEffect letters;
    for (const HotkeyCategory *category : Categories::all())
        letters.set(*category, storedLetters(*category));
    for (const ConfirmedLetters &c : plan.changed)
        letters.set(*c.category, c.letters);
    return letters;
}

// Every clash of these letters, and every two buttons that show together at
// one place of a card.
QStringList faultsOf(const LettersInEffect &letters, const ButtonPlaces &places)
{
    QStringList found;
    for (const Clash &clash : findClashes(letters)) {
        found.append(QStringLiteral("%1: %2 / %3 (%4)")
                         .arg(QString::fromUtf8(clash.card->name),
                              QString::fromUtf8(clash.first->name),
                              QString::fromUtf8(clash.second->name), QChar(clash.key)));
    }
    for (const CommandCard *card : CommandCards::all()) {
        for (int i = 0; i < card->buttons.size; ++i) {
            for (int j = i + 1; j < card->buttons.size; ++j) {
                if (stacked(places, card->buttons[i], card->buttons[j]))
                    found.append(QStringLiteral("%1: %2 / %3 at one place")
                                     .arg(QString::fromUtf8(card->name),
                                          QString::fromUtf8(card->buttons[i].name),
                                          QString::fromUtf8(card->buttons[j].name)));
            }
        }
    }
    return found;
}

// Every entry of the working folder: its type, and a regular file's bytes.
QMap<QString, QByteArray> folderNow()
{
    QMap<QString, QByteArray> entries;
    const QStringList names =
        QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QByteArray type = QByteArray::number(NonRegularFiles::typeOf(name));
        entries.insert(name,
                       QFileInfo(name).isFile() ? type + ':' + WorkingFolder::read(name) : type);
    }
    return entries;
}

const HotkeyCategory *categoryOf(const QString &savedChoicesFile)
{
    for (const HotkeyCategory *category : Categories::all()) {
        if (savedChoicesFile == QLatin1String(category->savedChoicesFile))
            return category;
    }
    return nullptr;
}

// Whether the program now reads the file as one of its own.
bool readsAsItsOwn(const QString &fileName)
{
    if (fileName == QLatin1String(kGridUndoFile))
        return readGridUndo().result.ok();
    const HotkeyCategory *category = categoryOf(fileName);
    if (!category)
        return false;
    PlainLetters letters(*category);
    return readSavedChoices(*category, letters).result.ok();
}

// A choice planned and saved at once, as when no file needs asking about.
GridResult applied(GridChoice choice)
{
    return applyGridStep(planGridStep(choice));
}

} // namespace

class TestGridLayout : public QObject
{
    Q_OBJECT

private slots:
    void init() { Module1::keysChanged = Module1::False; }

    void everyBoxOnItsPlace_data();
    void everyBoxOnItsPlace();
    void noCardGainsAClash_data();
    void noCardGainsAClash();
    void pressedWhereThePlayerPressesIt_data();
    void pressedWhereThePlayerPressesIt();
    void commonCommands_data();
    void commonCommands();
    void playersPlacesMoveTheLetter();
    void playersLayoutIsKeyed_data();
    void playersLayoutIsKeyed();
    void stackedButtonsMoveAndAreWritten();
    void writtenFileIsTheGrid_data();
    void writtenFileIsTheGrid();
    void savedAsOneStepAndWrittenAtExit();
    void gameLettersAndUndo();
    void undoGivesBackThePlayersFile_data();
    void undoGivesBackThePlayersFile();
    void undoTakesAwayTheSavedChoicesItMade_data();
    void undoTakesAwayTheSavedChoicesItMade();
    void undoKeepsAnEmptiedBox();
    void undoFileOfAnEarlierVersion();
    void undoFileThatIsNotTheProgramsIsNotFollowed_data();
    void undoFileThatIsNotTheProgramsIsNotFollowed();
    void programLinesReadBackAsWritten();
    void programLinesNotTheProgramsAreRefused_data();
    void programLinesNotTheProgramsAreRefused();
    void filesNotTheProgramsAreNamedFirst_data();
    void filesNotTheProgramsAreNamedFirst();
};

void TestGridLayout::everyBoxOnItsPlace_data()
{
    QTest::addColumn<GridChoice>("keyboard");
    QTest::addColumn<QString>("id");
    for (const auto &[keyboard, name] : {std::make_pair(GridChoice::Qwerty, "QWERTY"),
                                         std::make_pair(GridChoice::Azerty, "AZERTY"),
                                         std::make_pair(GridChoice::Qwertz, "QWERTZ")}) {
        for (const HotkeyCategory *category : Categories::all())
            QTest::addRow("%s, %s", name, category->id)
                << keyboard << QString::fromLatin1(category->id);
    }
}

// Each box takes the key of the place where its button is pressed: the cast
// card for an ability, the learn card for a passive, the build menu for a
// building, the shop for an item.
void TestGridLayout::everyBoxOnItsPlace()
{
    QFETCH(GridChoice, keyboard);
    QFETCH(QString, id);
    const HotkeyCategory &category = *Categories::byId(id.toLatin1().constData());
    WorkingFolder folder;
    const GridPlan plan = planGrid(keyboard, ButtonPlaces(), storedLetters);
    const LettersInEffect letters = lettersOf(plan);
    const ButtonPlaces places({}, plan.places);
    int placed = 0;
    for (int box = 0; box < category.boxCount; ++box) {
        const BoxRef source = SharedSections::sourceOf(category, box);
        const CardPlace place = pressedPlace(*source.category, source.box, places);
        if (!place.onGrid())
            continue;
        ++placed;
        QCOMPARE(letters.letter(category, box),
                 QByteArray(1, gridKey(keyboard, place.column, place.row)));
    }
    QVERIFY(placed > 0);
}

void TestGridLayout::noCardGainsAClash_data()
{
    QTest::addColumn<GridChoice>("choice");
    QTest::newRow("QWERTY") << GridChoice::Qwerty;
    QTest::newRow("AZERTY") << GridChoice::Azerty;
    QTest::newRow("QWERTZ") << GridChoice::Qwertz;
}

// Afterwards no card shows a clash, nor two buttons at one place: where the
// game's data puts two together (the Goblin Laboratory's four), the later
// moves to a free place and takes its key; buttons without a place take a
// key free on their cards.
void TestGridLayout::noCardGainsAClash()
{
    QFETCH(GridChoice, choice);
    WorkingFolder folder;
    const GridPlan plan = planGrid(choice, ButtonPlaces(), storedLetters);
    QVERIFY(plan.letters > 300);
    QVERIFY(!plan.places.isEmpty());
    QCOMPARE(faultsOf(lettersOf(plan), ButtonPlaces({}, plan.places)), QStringList());
}

void TestGridLayout::pressedWhereThePlayerPressesIt_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("section"); // the first box of the category under it
    QTest::addColumn<QByteArray>("letter");  // on QWERTY

    QTest::newRow("wind walk: cast from the bottom left, not learnt from the top")
        << "heroes" << QByteArray("[AOwk]") << QByteArray("Z");
    QTest::newRow("reincarnation, a passive: its learn place")
        << "heroes" << QByteArray("[AOre]") << QByteArray("R");
    QTest::newRow("great hall: the build menu's first place")
        << "units" << QByteArray("[ogre]") << QByteArray("Q");
    QTest::newRow("beastiary") << "units" << QByteArray("[obea]") << QByteArray("F");
    QTest::newRow("voodoo lounge") << "units" << QByteArray("[ovln]") << QByteArray("X");
    QTest::newRow("burrow and unburrow, one place")
        << "undead_units" << QByteArray("[Abur]") << QByteArray("V");
    QTest::newRow("town portal, in every shop")
        << "neutral_items" << QByteArray("[stwp]") << QByteArray("D");
    QTest::newRow("the beastmaster's quilbeast")
        << "neutral_heroes" << QByteArray("[ANsq]") << QByteArray("X");
}

void TestGridLayout::pressedWhereThePlayerPressesIt()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, letter);
    const HotkeyCategory &category = *Categories::byId(id.toLatin1().constData());
    int box = -1;
    bool inSection = false;
    for (const RecipeLine &line : category.lineRecipe) {
        if (line.kind == RecipeLine::Kind::Section)
            inSection = section == line.literal;
        else if (inSection && box < 0)
            box = line.boxes[0];
    }
    QVERIFY(box >= 0);
    WorkingFolder folder;
    const LettersInEffect letters =
        lettersOf(planGrid(GridChoice::Qwerty, ButtonPlaces(), storedLetters));
    QCOMPARE(letters.letter(category, box), letter);
}

void TestGridLayout::commonCommands_data()
{
    QTest::addColumn<GridChoice>("keyboard");
    QTest::addColumn<QByteArray>("expected"); // move, stop, hold, attack, patrol
    QTest::newRow("QWERTY") << GridChoice::Qwerty << QByteArray("QWERA");
    QTest::newRow("AZERTY") << GridChoice::Azerty << QByteArray("AZERQ");
    QTest::newRow("QWERTZ") << GridChoice::Qwertz << QByteArray("QWERA");
}

void TestGridLayout::commonCommands()
{
    QFETCH(GridChoice, keyboard);
    QFETCH(QByteArray, expected);
    WorkingFolder folder;
    const LettersInEffect letters = lettersOf(planGrid(keyboard, ButtonPlaces(), storedLetters));
    // The Orc's commands: 移动 0, 巡逻 1, 停止 2, 防守 3, 攻击 4.
    const HotkeyCategory &commands = Categories::commands();
    const QByteArray got = letters.letter(commands, 0) + letters.letter(commands, 2) +
                           letters.letter(commands, 3) + letters.letter(commands, 4) +
                           letters.letter(commands, 1);
    QCOMPARE(got, expected);
}

// Where the player's file moves a button (Buttonpos=, Researchbuttonpos=),
// the grid uses that place, and leaves the place line as it is.
void TestGridLayout::playersPlacesMoveTheLetter()
{
    WorkingFolder folder;
    // Wind Walk cast from the bottom left, Reincarnation (a passive) learnt
    // from the learn card's last place; 移动 in the middle of the card, as
    // grid files put it, answers the key there.
    const QByteArray players("[AOwk]\r\nButtonpos=0,2\r\n[AOre]\r\nResearchbuttonpos=3,0\r\n"
                             "[cmdmove]\r\nbuttonpos=1,1\r\n");
    WorkingFolder::write(kCustomKeysFile, players);
    loadAllCategories();
    const GridResult result = applied(GridChoice::Qwerty);
    QVERIFY(result.saved.ok());
    const QList<QByteArray> heroes = storedLetters(Categories::heroes());
    QCOMPARE(heroes.value(0), QByteArray("Z"));
    const HotkeyCategory &orcHeroes = Categories::heroes();
    for (int box = 0; box < orcHeroes.boxCount; ++box) {
        if (QByteArray(orcHeroes.entries[box].label) == "重生")
            QCOMPARE(heroes.value(box), QByteArray("R"));
    }
    QVERIFY(finishRun().assembled);
    const QByteArray written = WorkingFolder::read(kCustomKeysFile);
    // Its learn box takes the key of its place on the learn card.
    QVERIFY2(written.startsWith("[AOwk]\r\nButtonpos=0,2\r\nHotkey=Z\r\nResearchhotkey=Q\r\n"),
             written.left(80).constData());
    QVERIFY(
        written.contains("[AOre]\r\nResearchbuttonpos=3,0\r\nHotkey=R\r\nResearchhotkey=R\r\n"));
    QVERIFY(written.contains("[cmdmove]\r\nbuttonpos=1,1\r\nHotkey=S\r\n"));
    QCOMPARE(storedLetters(Categories::commands()).value(0), QByteArray("S"));
}

void TestGridLayout::playersLayoutIsKeyed_data()
{
    QTest::addColumn<QByteArray>("players");
    // "section\nkey=value" of lines the written file must hold.
    QTest::addColumn<QByteArrayList>("written");
    QTest::newRow("one form's ability moved: the other form's joins it")
        << QByteArray("[Afa2]\r\nButtonpos=2,1\r\nUnbuttonpos=2,1\r\n")
        << QByteArrayList{"afae\nbuttonpos=2,1", "afae\nunbuttonpos=2,1", "afae\nhotkey=D",
                          "afa2\nhotkey=D"};
    QTest::newRow("a toggle's two states put apart: the second joins the first")
        << QByteArray("[Astn]\r\nButtonpos=1,1\r\nUnbuttonpos=1,2\r\n")
        << QByteArrayList{"astn\nbuttonpos=1,1", "astn\nunbuttonpos=1,1", "astn\nhotkey=S",
                          "astn\nunhotkey=S"};
    QTest::newRow("a building and its upgrade: the upgrade joins the player's place")
        << QByteArray("[ostr]\r\nButtonpos=2,2\r\n")
        << QByteArrayList{"ostr\nbuttonpos=2,2", "ofrt\nbuttonpos=2,2", "ostr\nhotkey=C",
                          "ofrt\nhotkey=C"};
    // 钻地 on 移动's place: the beetles' burrow and unburrow, on two cards,
    // move off it together.
    QTest::newRow("a box's buttons of two cards move off a stack together")
        << QByteArray("[Abu3]\r\nButtonpos=0,0\r\n")
        << QByteArrayList{"abu3\nbuttonpos=1,1", "abu3\nunbuttonpos=1,1", "abu2\nbuttonpos=1,1",
                          "abu2\nunbuttonpos=1,1", "abu3\nunhotkey=S"};
    // 巡逻 on 英雄技能's place; the three places left free on every hero's
    // card each taken on one: 英雄技能 goes where it meets one skill, and
    // that skill moves on.
    QTest::newRow("no place free on every hero's card")
        << QByteArray("[CmdPatrol]\r\nButtonpos=3,1\r\n[AOwk]\r\nButtonpos=0,1\r\n"
                      "[AOfs]\r\nButtonpos=1,1\r\n[AOsh]\r\nButtonpos=2,1\r\n")
        << QByteArrayList{"cmdpatrol\nbuttonpos=3,1", "cmdselectskill\nbuttonpos=0,1",
                          "cmdselectskill\nhotkey=A", "aowk\nbuttonpos=1,1", "aowk\nhotkey=S"};
}

// A player's file that moves some of a box's buttons and not the others,
// or fills the cards so that no place is free on all of them: the file the
// exit writes, as the game reads it, still has every button on its place's
// key and none two at one place or on one key.
void TestGridLayout::playersLayoutIsKeyed()
{
    QFETCH(QByteArray, players);
    QFETCH(QByteArrayList, written);
    WorkingFolder folder;
    WorkingFolder::write(kCustomKeysFile, players);
    loadAllCategories();
    QVERIFY(applied(GridChoice::Qwerty).saved.ok());
    QVERIFY(finishRun().assembled);
    const CustomKeysValues read = customKeysValues(WorkingFolder::read(kCustomKeysFile));
    const QStringList faults = gridFaults(read, GridChoice::Qwerty);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join(QLatin1Char('\n'))));
    for (const QByteArray &line : std::as_const(written)) {
        const qsizetype equals = line.indexOf('=');
        QCOMPARE(read.value(line.left(equals)), line.mid(equals + 1));
    }
}

// Where the game's data puts two buttons that show together at one place,
// the later on the card moves to a place free on every card that shows it:
// the exit writes that place and the key there, and the file, as the game
// reads it, has every button on its place's key and no two at one place or
// on one key. The summary counts the moves.
void TestGridLayout::stackedButtonsMoveAndAreWritten()
{
    WorkingFolder folder;
    loadAllCategories();
    const GridResult result = applied(GridChoice::Qwerty);
    QVERIFY(result.saved.ok());
    QVERIFY(result.moved >= 20);
    QVERIFY(finishRun().assembled);
    const QByteArray written = WorkingFolder::read(kCustomKeysFile);
    const CustomKeysValues read = customKeysValues(written);
    const QStringList faults = gridFaults(read, GridChoice::Qwerty);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The Goblin Laboratory's 选择单位 keeps the top left; 显示, 地精工兵 and
    // 地精飞艇 go to the first places free there.
    QCOMPARE(read.value("ane2\nbuttonpos"), QByteArray());
    QCOMPARE(read.value("andt\nbuttonpos"), QByteArray("1,0"));
    QCOMPARE(read.value("ngsp\nbuttonpos"), QByteArray("2,0"));
    QCOMPARE(read.value("nzep\nbuttonpos"), QByteArray("3,0"));
    QCOMPARE(read.value("nzep\nhotkey"), QByteArray("R"));
    QCOMPARE(written.count("[ngsp]"), 1);

    // A restart and the next choice find them in place: nothing more moves.
    loadAllCategories();
    const GridStep again = planGridStep(GridChoice::Qwerty);
    QCOMPARE(again.moved, 0);
    QVERIFY(!again.changes());
    // 游戏默认 takes them back: the lines go, as the player had none.
    loadAllCategories();
    const GridResult game = applied(GridChoice::GameLetters);
    QCOMPARE(game.moved, result.moved);
    QVERIFY(finishRun().assembled);
    const CustomKeysValues back = customKeysValues(WorkingFolder::read(kCustomKeysFile));
    QVERIFY(!back.contains("ngsp\nbuttonpos"));
    QCOMPARE(back.value("nzep\nhotkey"), QByteArray("Z"));
}

// One choice is one step: every category it changes and the undo file, all
// or none; at exit the file is edited in place. A learn key of the player's
// own is its learn box's letter, which the choice changed as it changes any
// box: no backup is needed for it.
void TestGridLayout::savedAsOneStepAndWrittenAtExit()
{
    WorkingFolder folder;
    const QByteArray players("// mine\r\n[AOwk]\r\nHotkey=Z\r\nResearchhotkey=E\r\nTip=walk\r\n");
    WorkingFolder::write(kCustomKeysFile, players);
    loadAllCategories();
    QStringList steps;
    FileCommit::setStepHook([&steps](const QString &step) {
        steps.append(step);
        return true;
    });
    const GridResult result = applied(GridChoice::Qwerty);
    FileCommit::setStepHook({});
    QVERIFY(result.saved.ok());
    QCOMPARE(steps.count(QStringLiteral("rename record")), 1);
    QVERIFY(steps.contains(QStringLiteral("rename varnok-undo.dat")));
    QVERIFY(steps.contains(QStringLiteral("rename varnok-lines.dat")));
    QCOMPARE(Module1::keysChanged, Module1::True);
    for (const HotkeyCategory *category : Categories::all())
        QVERIFY2(WorkingFolder::exists(category->savedChoicesFile), category->savedChoicesFile);

    const ExitReport report = finishRun();
    QVERIFY(report.assembled);
    const QByteArray written = WorkingFolder::read(kCustomKeysFile);
    // Wind Walk is cast from the card's bottom left, Z, and learnt from the
    // learn card's top left, Q.
    QVERIFY2(
        written.startsWith("// mine\r\n[AOwk]\r\nHotkey=Z\r\nResearchhotkey=Q\r\nTip=walk\r\n"),
        written.left(80).constData());
    QCOMPARE(report.assembly.backup, AssemblyReport::Backup::None);
    QVERIFY(written.contains("[CmdMove]\r\nHotkey=Q\r\n"));
    QCOMPARE(written.count("[CmdMove]"), 1);
}

// 游戏默认 puts every box back to the Chinese game's letter; 撤销 brings back
// the letters from before the last choice, also after a restart, and a
// second 撤销 the choice again.
void TestGridLayout::gameLettersAndUndo()
{
    WorkingFolder folder;
    WorkingFolder::write("mlchange.dat", "K\r\n");
    loadAllCategories();
    QCOMPARE(planGridStep(GridChoice::Undo).undo.found, false);

    QVERIFY(applied(GridChoice::Azerty).saved.ok());
    QCOMPARE(storedLetters(Categories::commands()).value(0), QByteArray("A"));
    loadAllCategories(); // a restart
    const GridResult undone = applied(GridChoice::Undo);
    QVERIFY(undone.saved.ok());
    QVERIFY(undone.letters > 300);
    QCOMPARE(storedLetters(Categories::commands()).value(0), QByteArray("K"));
    // Every other box is back at its design-time letter, a mirror of 移动 at K.
    for (const HotkeyCategory *category : Categories::all()) {
        const QList<QByteArray> letters = storedLetters(*category);
        for (int box = 0; box < category->boxCount; ++box) {
            const BoxRef source = SharedSections::sourceOf(*category, box);
            const bool move = source == BoxRef{&Categories::commands(), 0};
            QCOMPARE(letters.value(box),
                     move ? QByteArray("K")
                          : QByteArray(1, source.category->defaultLetter(source.box)));
        }
    }
    QVERIFY(applied(GridChoice::Undo).saved.ok());
    QCOMPARE(storedLetters(Categories::commands()).value(0), QByteArray("A"));

    const GridResult game = applied(GridChoice::GameLetters);
    QVERIFY(game.saved.ok());
    for (const HotkeyCategory *category : Categories::all()) {
        QList<QByteArray> shown = PlainLetters(*category).all();
        for (int box = 0; box < category->boxCount; ++box) {
            const BoxRef source = SharedSections::sourceOf(*category, box);
            shown[box] = QByteArray(1, source.category->defaultLetter(source.box));
        }
        QCOMPARE(storedLetters(*category), shown);
    }
    // Nothing left to change: nothing is saved.
    const GridResult again = applied(GridChoice::GameLetters);
    QCOMPARE(again.letters, 0);
    QVERIFY(again.saved.confirmed.isEmpty());
    QVERIFY(again.saved.files.isEmpty());
}

// An emptied box comes back empty through 撤销, after a restart too, and a
// lower-case letter of a saved-choices file as the capital the game reads.
void TestGridLayout::writtenFileIsTheGrid_data()
{
    QTest::addColumn<GridChoice>("keyboard");
    QTest::addColumn<bool>("players"); // a player's file for every race, with places of its own
    for (const auto &[keyboard, name] : {std::make_pair(GridChoice::Qwerty, "QWERTY"),
                                         std::make_pair(GridChoice::Azerty, "AZERTY"),
                                         std::make_pair(GridChoice::Qwertz, "QWERTZ")}) {
        QTest::addRow("%s, an empty folder", name) << keyboard << false;
        QTest::addRow("%s, a player's file", name) << keyboard << true;
    }
}

// Read as the game reads it, the file the exit writes after a keyboard's
// grid has every button with a place on its place's key, learn cards
// included, and no two buttons that show together at one place or on one
// key; with a player's file that moves buttons, at the player's places,
// whose lines stay.
void TestGridLayout::writtenFileIsTheGrid()
{
    QFETCH(GridChoice, keyboard);
    QFETCH(bool, players);
    WorkingFolder folder;
    QByteArray before;
    if (players) {
        QFile fixture(QStringLiteral(VARNOK_PLAYERS_FILE));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        before = fixture.readAll();
        WorkingFolder::write(kCustomKeysFile, before);
    }
    loadAllCategories();
    QVERIFY(applied(keyboard).saved.ok());
    QVERIFY(finishRun().assembled);
    const CustomKeysValues written = customKeysValues(WorkingFolder::read(kCustomKeysFile));
    const QStringList faults = gridFaults(written, keyboard);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join(QLatin1Char('\n'))));
    // The player's place lines stay, but for one that put a button on
    // another's place (the Acolyte on the Halls of the Dead's 停止), which
    // the program moved and keeps the line before of.
    QSet<QByteArray> moved;
    for (const MovedPlace &place : readProgramLines().lines.places) {
        moved.insert(ProgramLines::placeLine(place.place));
        QCOMPARE(written.value(ProgramLines::placeLine(place.place)), placeText(place.place.place));
    }
    const CustomKeysValues player = customKeysValues(before);
    int placesKept = 0;
    for (auto it = player.cbegin(); it != player.cend(); ++it) {
        if (!it.key().endsWith("buttonpos") || moved.contains(it.key()))
            continue;
        QCOMPARE(written.value(it.key()), it.value());
        ++placesKept;
    }
    QCOMPARE(placesKept > 0, players);
    QCOMPARE(moved.contains("uaco\nbuttonpos"), players);
    if (players) {
        // A box's other button goes where the player put its twin: Bloodlust
        // on with Bloodlust, the Berserker where the Headhunter was put.
        QCOMPARE(written.value("ablo\nunbuttonpos"), QByteArray("0,2"));
        QCOMPARE(written.value("otbk\nbuttonpos"), QByteArray("2,1"));
        // 建造建筑物 answers the key of its own place, not of [CmdBuild]'s,
        // which the player placed but no card shows.
        QCOMPARE(written.value("cmdbuildorc\nhotkey"), QByteArray(1, gridKey(keyboard, 0, 2)));
    }
}

void TestGridLayout::undoGivesBackThePlayersFile_data()
{
    QTest::addColumn<bool>("restart"); // between the choice and 撤销, with an exit
    QTest::addColumn<GridChoice>("choice");
    // The player's file; empty for one of every line the program writes.
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("QWERTY, 撤销 in the same run") << false << GridChoice::Qwerty << QByteArray();
    QTest::newRow("QWERTY, exit, restart, 撤销") << true << GridChoice::Qwerty << QByteArray();
    QTest::newRow("游戏默认, exit, restart, 撤销")
        << true << GridChoice::GameLetters << QByteArray();
    // A few sections of the races, a tooltip in the game's words naming the
    // game's letter where the file has no key line: the sections the choice
    // adds go again, the tooltip stays.
    const QByteArray few(
        "// mine\r\n[Aabs]\r\nTip=\"吸收魔法(|cffffcc00B|r)\"\r\n"
        "[CmdMove]\r\nHotkey=Q\r\nTip=移动(|cffffcc00Q|r)\r\n[custom]\r\nHotkey=Z\r\n");
    QTest::newRow("a few sections, QWERTY, 撤销 in the same run")
        << false << GridChoice::Qwerty << few;
    QTest::newRow("a few sections, QWERTY, exit, restart, 撤销")
        << true << GridChoice::Qwerty << few;
    QTest::newRow("a few sections, 游戏默认, exit, restart, 撤销")
        << true << GridChoice::GameLetters << few;
}

// A player's file of every line the program writes, some of them the
// player's own: a learn key apart from its cast key, a toggle's second key,
// a moved button that stacks on another. After a choice and 撤销 the exit
// gives back that file byte for byte, with no backup and no line said to
// be changed, whether or not an exit wrote the choice in between.
void TestGridLayout::undoGivesBackThePlayersFile()
{
    QFETCH(bool, restart);
    QFETCH(GridChoice, choice);
    QFETCH(QByteArray, file);
    WorkingFolder folder;
    // Every line the program writes, as the game's letters give them.
    loadAllCategories();
    QList<ConfirmedLetters> all;
    for (const HotkeyCategory *category : Categories::all())
        all.append({category, PlainLetters(*category).all()});
    QVERIFY(saveCategories(all).ok());
    QVERIFY(finishRun().assembled);
    QByteArray players = WorkingFolder::read(kCustomKeysFile);
    for (const QString &name : QDir().entryList(QDir::Files)) {
        if (name != QLatin1String(kCustomKeysFile))
            QVERIFY(QFile::remove(name));
    }
    const auto replace = [&players](const QByteArray &from, const QByteArray &to) {
        QVERIFY2(players.contains(from), from.constData());
        players.replace(from, to);
    };
    replace("[AHbz]\r\nHotkey=B\r\nResearchhotkey=B\r\n",
            "[AHbz]\r\nHotkey=B\r\nResearchhotkey=E\r\n");
    replace("[AHds]\r\nHotkey=D\r\nUnhotkey=D\r\n", "[AHds]\r\nHotkey=D\r\nUnhotkey=X\r\n");
    // The Tavern's Alchemist on 取消选定单位's place, as the game's data has it,
    // and a mercenary put there by the player.
    replace("[nfsp]\r\nHotkey=P\r\n", "[nfsp]\r\nButtonpos=0,0\r\nHotkey=P\r\n");
    // The tooltips name the player's own keys, as an exit writes them.
    players = withTooltips({}, players, players).text;
    if (!file.isEmpty())
        players = file;
    WorkingFolder::write(kCustomKeysFile, players);

    loadAllCategories();
    QVERIFY(applied(choice).saved.ok());
    if (restart) {
        QVERIFY(finishRun().assembled);
        QVERIFY(WorkingFolder::read(kCustomKeysFile) != players);
        loadAllCategories();
    }
    const GridResult undone = applied(GridChoice::Undo);
    QVERIFY(undone.saved.ok());
    const ExitReport report = finishRun();
    QVERIFY(report.assembled);
    QCOMPARE(report.assembly.backup,
             restart ? AssemblyReport::Backup::None : AssemblyReport::Backup::None);
    QCOMPARE(report.assembly.changes.size(), 0);
    const QByteArray written = WorkingFolder::read(kCustomKeysFile);
    const QList<QByteArray> writtenLines = WorkingFolder::lines(written);
    const QList<QByteArray> playersLines = WorkingFolder::lines(players);
    for (qsizetype i = 0; i < qMin(writtenLines.size(), playersLines.size()); ++i)
        QCOMPARE(writtenLines.at(i), playersLines.at(i));
    QCOMPARE(written, players);
    // The lines put back are done: the next exit leaves the file alone.
    loadAllCategories();
    Module1::keysChanged = Module1::True;
    QVERIFY(finishRun().assembled);
    QCOMPARE(WorkingFolder::read(kCustomKeysFile), players);
}

void TestGridLayout::undoTakesAwayTheSavedChoicesItMade_data()
{
    QTest::addColumn<bool>("restart");              // between the choice and 撤销, with an exit
    QTest::addColumn<QByteArray>("confirmedAfter"); // a category the player confirms after 撤销
    QTest::newRow("撤销 in the same run") << false << QByteArray();
    QTest::newRow("exit, restart, 撤销") << true << QByteArray();
    QTest::newRow("exit, restart, 撤销, 人族命令 confirmed")
        << true << QByteArray("human_commands");
}

// A player of the Orc's commands alone: the grid saves every race's letters,
// and 撤销 gives back the file of the Orc's sections. The saved-choices files
// the grid made go once the exit has written it, so that a later exit
// writes only what the player confirmed; one the player confirms after
// 撤销 is theirs, and stays.
void TestGridLayout::undoTakesAwayTheSavedChoicesItMade()
{
    QFETCH(bool, restart);
    QFETCH(QByteArray, confirmedAfter);
    WorkingFolder folder;
    loadAllCategories();
    QVERIFY(saveCategories(
                {{&Categories::commands(), {"Q", "P", "S", "H", "A", "O", "Y", "B", "R", "U"}}})
                .ok());
    QVERIFY(finishRun().assembled);
    const QByteArray orcs = WorkingFolder::read(kCustomKeysFile);
    const QStringList savedBefore = QDir().entryList({QStringLiteral("*change.dat")});
    QCOMPARE(savedBefore, QStringList{QStringLiteral("mlchange.dat")});

    loadAllCategories();
    QVERIFY(applied(GridChoice::Qwerty).saved.ok());
    if (restart) {
        QVERIFY(finishRun().assembled);
        loadAllCategories();
    }
    QVERIFY(applied(GridChoice::Undo).saved.ok());
    // Until the exit, every page shows the letters before the grid.
    const HotkeyCategory &human = *Categories::byId("human_heroes");
    QCOMPARE(storedLetters(human), PlainLetters(human).all());
    if (!confirmedAfter.isEmpty()) {
        const HotkeyCategory &category = *Categories::byId(confirmedAfter.constData());
        QVERIFY(saveCategories({{&category, PlainLetters(category).all()}}).ok());
    }
    QVERIFY(finishRun().assembled);
    QStringList saved{QStringLiteral("mlchange.dat")};
    if (!confirmedAfter.isEmpty())
        saved.append(
            QString::fromLatin1(Categories::byId(confirmedAfter.constData())->savedChoicesFile));
    saved.sort();
    QCOMPARE(QDir().entryList({QStringLiteral("*change.dat")}), saved);
    if (confirmedAfter.isEmpty())
        QCOMPARE(WorkingFolder::read(kCustomKeysFile), orcs);
    else
        QVERIFY(WorkingFolder::read(kCustomKeysFile).startsWith(orcs));

    // A later exit writes the same.
    const QByteArray written = WorkingFolder::read(kCustomKeysFile);
    loadAllCategories();
    Module1::keysChanged = Module1::True;
    QVERIFY(finishRun().assembled);
    QCOMPARE(WorkingFolder::read(kCustomKeysFile), written);
}

void TestGridLayout::undoKeepsAnEmptiedBox()
{
    WorkingFolder folder;
    WorkingFolder::write("mlchange.dat", "\r\nw\r\n");
    loadAllCategories();
    QVERIFY(applied(GridChoice::Qwerty).saved.ok());
    QVERIFY(WorkingFolder::read(kGridUndoFile).contains("\r\ncommands=-WSHAOYBRU\r\n"));
    loadAllCategories(); // a restart
    const GridStep undo = planGridStep(GridChoice::Undo);
    QVERIFY(undo.undo.result.ok());
    QVERIFY(applyGridStep(undo).saved.ok());
    const QList<QByteArray> commands = storedLetters(Categories::commands());
    QCOMPARE(commands.mid(0, 3), (QList<QByteArray>{"", "W", "S"}));
}

// An undo file of an earlier version, before places and learn boxes, still
// brings its letters back: each learn box takes its cast box's.
void TestGridLayout::undoFileOfAnEarlierVersion()
{
    WorkingFolder folder;
    loadAllCategories();
    const HotkeyCategory &heroes = Categories::heroes();
    WorkingFolder::write(kGridUndoFile,
                         "varnok-undo 1\r\nheroes=" + QByteArray(heroes.firstLearnBox(), 'K') +
                             "\r\nend\r\n");
    const GridStep step = planGridStep(GridChoice::Undo);
    QVERIFY(step.undo.result.ok());
    QVERIFY(applyGridStep(step).saved.ok());
    QCOMPARE(storedLetters(heroes), QList<QByteArray>(heroes.boxCount, "K"));
}

void TestGridLayout::undoFileThatIsNotTheProgramsIsNotFollowed_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray header("varnok-undo 1\r\n");
    const QByteArray commands("commands=MPSHAOYBRU\r\n");
    const QByteArray end("end\r\n");
    QTest::newRow("a byte that is no letter") << header + "commands=MP\xde" + "HAOYBRU\r\n" + end;
    QTest::newRow("lower case") << header + "commands=mpshaoybru\r\n" + end;
    QTest::newRow("a category listed twice") << header + commands + commands + end;
    QTest::newRow("a box short") << header + "commands=MPSHAOYBR\r\n" + end;
    QTest::newRow("LF alone") << QByteArray("varnok-undo 1\ncommands=MPSHAOYBRU\nend\n");
    QTest::newRow("no end") << header + commands;
    // An earlier version's file has no letters for the learn boxes.
    QTest::newRow("learn boxes in a file of before them")
        << header + "heroes=" + QByteArray(29, 'Q') + "\r\n" + end;
    const QByteArray now("varnok-undo 2\r\n");
    QTest::newRow("learn boxes missing") << now + "heroes=" + QByteArray(16, 'Q') + "\r\n" + end;
    QTest::newRow("a place of no card")
        << now + commands + "place\t[Xxxx]\tHotkey=\t1,0\t-\r\n" + end;
    QTest::newRow("a place off the card")
        << now + commands + "place\t[ngsp]\tHotkey=\t4,0\t-\r\n" + end;
    QTest::newRow("a line listed twice")
        << now + commands + "line\tcmdmove\thotkey\t=M\r\nline\tcmdmove\thotkey\t=M\r\n" + end;
    QTest::newRow("a value not encoded as written")
        << now + commands + "line\tcmdmove\thotkey\t=M M\r\n" + end;
    QTest::newRow("places in a file of before them")
        << header + commands + "place\t[ngsp]\tHotkey=\t1,0\t-\r\n" + end;
    QTest::newRow("a section in capitals") << now + commands + "section\tAOwk\r\n" + end;
    QTest::newRow("a section listed twice")
        << now + commands + "section\taowk\r\nsection\taowk\r\n" + end;
    QTest::newRow("a new file of no category") << now + commands + "new\tnosuch\r\n" + end;
    QTest::newRow("a new file listed twice")
        << now + commands + "new\thuman_units\r\nnew\thuman_units\r\n" + end;
}

// The program's lines, every kind of item, read back as they were written.
void TestGridLayout::programLinesReadBackAsWritten()
{
    WorkingFolder folder;
    ProgramLines lines;
    lines.places.append({{"[ngsp]", "Hotkey=", {2, 0}}, QByteArray("0,0")});
    lines.restores.insert("cmdmove\nhotkey", {"Q", "M"});
    lines.restores.insert("aabs\ntip", {QByteArray(), "\"吸收魔法(|cffffcc00B|r)\""});
    lines.restores.insert("aowk\nhotkey", {"Z", QByteArray()});
    lines.addedSections = {"hpal", "ahbz"};
    lines.unsaved = {Categories::byId("human_units"), &Categories::heroes()};
    WorkingFolder::write(kProgramLinesFile, programLinesText(lines));
    const ProgramLinesRead read = readProgramLines();
    QVERIFY(read.result.ok());
    QCOMPARE(programLinesText(read.lines), programLinesText(lines));
    QCOMPARE(read.lines.restores.value("aabs\ntip").expect.isNull(), true);
    QCOMPARE(read.lines.restores.value("aowk\nhotkey").value.isNull(), true);
    QCOMPARE(read.lines.unsaved, lines.unsaved);
}

void TestGridLayout::programLinesNotTheProgramsAreRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray header("varnok-lines 1\r\n");
    const QByteArray end("end\r\n");
    QTest::newRow("a restore of nothing to nothing")
        << header + "restore\tcmdmove\thotkey\t-\t-\r\n" + end;
    QTest::newRow("a section in capitals") << header + "section\tCmdMove\r\n" + end;
    QTest::newRow("a section listed twice")
        << header + "section\tcmdmove\r\nsection\tcmdmove\r\n" + end;
    QTest::newRow("a category that is not there") << header + "unsave\tnosuch\r\n" + end;
    QTest::newRow("a category listed twice")
        << header + "unsave\thuman_units\r\nunsave\thuman_units\r\n" + end;
    QTest::newRow("an item of no kind") << header + "forget\tcmdmove\r\n" + end;
}

// The program's lines are read as strictly as they are written: anything
// else is not the program's, and sets nothing.
void TestGridLayout::programLinesNotTheProgramsAreRefused()
{
    QFETCH(QByteArray, file);
    WorkingFolder folder;
    WorkingFolder::write(kProgramLinesFile, file);
    const ProgramLinesRead read = readProgramLines();
    QCOMPARE(read.result.cause, FileResult::Cause::NotProgramsFile);
    QVERIFY(read.lines.restores.isEmpty() && read.lines.unsaved.isEmpty() &&
            read.lines.addedSections.isEmpty());
}

void TestGridLayout::undoFileThatIsNotTheProgramsIsNotFollowed()
{
    QFETCH(QByteArray, file);
    WorkingFolder folder;
    loadAllCategories();
    WorkingFolder::write(kGridUndoFile, file);
    const GridStep step = planGridStep(GridChoice::Undo);
    QVERIFY(step.undo.found);
    QCOMPARE(step.undo.result.cause, FileResult::Cause::NotProgramsFile);
    QVERIFY(!step.possible());
    QVERIFY(applyGridStep(step).saved.confirmed.isEmpty());
    QCOMPARE(WorkingFolder::read(kGridUndoFile), file);
    QVERIFY(!WorkingFolder::exists("mlchange.dat"));
}

// Each row: a file the choice replaces that the program cannot read as its
// own, made as `kind` says: "words", "random bytes", "too large" (one line of
// 70 KB), "link" (to the player's notes.txt) or "fifo". The player hears of
// it before anything is written; a pipe, which no step replaces, is not
// named, and stops the step instead.
void TestGridLayout::filesNotTheProgramsAreNamedFirst_data()
{
    using Cause = FileResult::Cause;
    QTest::addColumn<GridChoice>("choice");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Cause>("cause"); // Cause::None: not named

    // clang-format off
    QTest::newRow("QWERTY over words")
        << GridChoice::Qwerty << "rzmlchange.dat" << "words" << Cause::NotProgramsFile;
    QTest::newRow("AZERTY over random bytes")
        << GridChoice::Azerty << "bsyxchange.dat" << "random bytes" << Cause::NotProgramsFile;
    QTest::newRow("QWERTZ over a file too large")
        << GridChoice::Qwertz << "zlwpchange.dat" << "too large" << Cause::TooLarge;
    QTest::newRow("QWERTY over a link to the player's notes")
        << GridChoice::Qwerty << "mlchange.dat" << "link" << Cause::NotProgramsFile;
    QTest::newRow("QWERTY over an undo file of words")
        << GridChoice::Qwerty << kGridUndoFile << "words" << Cause::NotProgramsFile;
    QTest::newRow("撤销 over words")
        << GridChoice::Undo << "jldwchange.dat" << "words" << Cause::NotProgramsFile;
    // The Orc's 移动 on K: the game's letters change the Human's mirror too.
    QTest::newRow("游戏默认 over a mirror's file of words")
        << GridChoice::GameLetters << "rzmlchange.dat" << "words" << Cause::NotProgramsFile;
    QTest::newRow("QWERTY over a pipe")
        << GridChoice::Qwerty << "dwchange.dat" << "fifo" << Cause::None;
    // clang-format on
}

void TestGridLayout::filesNotTheProgramsAreNamedFirst()
{
    QFETCH(GridChoice, choice);
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(FileResult::Cause, cause);

    WorkingFolder folder;
    const QByteArray notes("my notes, not hotkeys\r\n");
    if (choice == GridChoice::Undo) {
        const HotkeyCategory *units = categoryOf(file);
        QVERIFY(units);
        WorkingFolder::write(
            kGridUndoFile,
            gridUndoText({{{units, QList<QByteArray>(units->boxCount, "K")}}, {}, {}, {}, {}}));
    }
    if (choice == GridChoice::GameLetters)
        WorkingFolder::write("mlchange.dat", "K\r\n");
    if (kind == QLatin1String("words")) {
        WorkingFolder::write(file, "move\r\nstop\r\n");
    } else if (kind == QLatin1String("random bytes")) {
        WorkingFolder::write(file, QByteArray("\xde\xad\xbe\xef\r\n\x01\x02", 8));
    } else if (kind == QLatin1String("too large")) {
        WorkingFolder::write(file, QByteArray(70 * 1024, 'Q'));
    } else if (kind == QLatin1String("link")) {
        WorkingFolder::write("notes.txt", notes);
        QVERIFY(QFile::link("notes.txt", file));
    } else {
        QVERIFY(NonRegularFiles::makeFifo(file));
    }
    Watchdog watchdog("a grid choice over a pipe");
    loadAllCategories();
    const QMap<QString, QByteArray> before = folderNow();

    const GridStep step = planGridStep(choice);
    // Planning writes nothing: a 取消 now leaves every file as it was.
    QCOMPARE(folderNow(), before);
    QCOMPARE(Module1::keysChanged, Module1::False);
    QVERIFY(step.possible());
    QVERIFY(!step.plan.changed.isEmpty());
    if (cause == FileResult::Cause::None) {
        QVERIFY(step.notPrograms.isEmpty());
        const GridResult refused = applyGridStep(step);
        QVERIFY(!refused.saved.ok());
        QCOMPARE(refused.saved.failure.cause, FileResult::Cause::NotRegularFile);
        QCOMPARE(NonRegularFiles::typeOf(file), mode_t(S_IFIFO));
        return;
    }
    QCOMPARE(step.notPrograms.size(), 1);
    QCOMPARE(step.notPrograms.first().fileName, file);
    QCOMPARE(step.notPrograms.first().cause, cause);

    // 确定: the choice goes on, and the file is the program's from now on.
    QVERIFY(applyGridStep(step).saved.ok());
    QVERIFY2(readsAsItsOwn(file), qPrintable(file));
    QCOMPARE(NonRegularFiles::typeOf(file), mode_t(S_IFREG));
    if (kind == QLatin1String("link"))
        QCOMPARE(WorkingFolder::read("notes.txt"), notes);
    QVERIFY(planGridStep(choice).notPrograms.isEmpty());
}

QTEST_GUILESS_MAIN(TestGridLayout)
#include "TestGridLayout.moc"
