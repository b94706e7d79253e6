#include "CommandCards.h"
#include "HotkeyCategory.h"
#include "Race.h"
#include "SharedSections.h"

#include <QHash>
#include <QSet>
#include <QTest>

// The tables feed the files, the art and the screens; these checks catch a
// mistyped row that the compile-time checks cannot see.
class TestCategoryTables : public QObject
{
    Q_OBJECT
private slots:
    void records_data();
    void records();
    void tabOrderIsAPermutation();
    void buildingsAltarTabsBottomUp();
    void boxesStayOnTheScreenAndApart();
    void lookupById();
    void racesListTheirCategories();
    void everyCardKeyLinePrintedOnce();
    void sharedSectionsHaveOneOwner_data();
    void sharedSectionsHaveOneOwner();
    void mirrorsFollowOneBoxOfTheirOwner();
    void panelsHoldTheirRows();
};

void TestCategoryTables::records_data()
{
    QTest::addColumn<const HotkeyCategory *>("category");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("recipeLines");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("savedChoices");
    QTest::addColumn<QByteArray>("defaults");

    QTest::newRow("commands") << &Categories::commands() << "命令"
                              << "兽族命令" << 10 << 23 << "ml.dat"
                              << "mlchange.dat" << QByteArray("MPSHAOYBRU");
    QTest::newRow("heroes") << &Categories::heroes() << "英雄"
                            << "兽族英雄" << 16 << 48 << "yx.dat"
                            << "yxchange.dat" << QByteArray("WRCBCFTEWTEREXWV");
    QTest::newRow("units") << &Categories::units() << "单位"
                           << "兽族单位" << 24 << 56 << "dw.dat"
                           << "dwchange.dat" << QByteArray("GLBWTEEDOCRDCFHBMWASETVB");
    QTest::newRow("buildings") << &Categories::buildings() << "建筑"
                               << "兽族建筑" << 38 << 80 << "jz.dat"
                               << "jzchange.dat"
                               << QByteArray("PBFTHRWKBNEDLTPGTDBRENBDUGBSWTMDRMRASD");
    // The Human's, with the Chinese game's letters; the commands begin with
    // the eight every race shares, in the Orc's order.
    const auto human = [](const char *id) { return Categories::byId(id); };
    QTest::newRow("human commands") << human("human_commands") << "命令"
                                    << "人族命令" << 13 << 26 << "rzml.dat"
                                    << "rzmlchange.dat" << QByteArray("MPSHAOYUGBGER");
    QTest::newRow("human heroes") << human("human_heroes") << "英雄"
                                  << "人族英雄" << 16 << 47 << "rzyx.dat"
                                  << "rzyxchange.dat" << QByteArray("BWRTTCBVTDVRFBNX");
    QTest::newRow("human units") << human("human_units") << "单位"
                                 << "人族单位" << 25 << 54 << "rzdw.dat"
                                 << "rzdwchange.dat" << QByteArray("CWHBLSFARWTGVDFEDFWIOTCEC");
    QTest::newRow("human buildings")
        << human("human_buildings") << "建筑"
        << "人族建筑" << 45 << 91 << "rzjz.dat"
        << "rzjzchange.dat" << QByteArray("PBUCWUFRKDLASGPAGCNRBAMLFMECSBRGSPBGOTMLMDGCH");
}

void TestCategoryTables::records()
{
    QFETCH(const HotkeyCategory *, category);
    QFETCH(QString, title);
    QFETCH(QString, screen);
    QFETCH(int, boxes);
    QFETCH(int, recipeLines);
    QFETCH(QString, fragment);
    QFETCH(QString, savedChoices);
    QFETCH(QByteArray, defaults);

    QCOMPARE(QString::fromUtf8(category->title), title);
    QCOMPARE(QString::fromUtf8(category->screen), screen);
    QCOMPARE(category->boxCount, boxes);
    QCOMPARE(category->entries.size, boxes);
    QCOMPARE(category->lineRecipe.size, recipeLines);
    QCOMPARE(QString::fromLatin1(category->fragmentFile), fragment);
    QCOMPARE(QString::fromLatin1(category->savedChoicesFile), savedChoices);
    QByteArray letters;
    for (const HotkeyEntry &entry : category->entries) {
        letters += entry.defaultLetter;
        QVERIFY2(qstrlen(entry.label) > 0, "every box has a label");
    }
    QCOMPARE(letters, defaults);
}

void TestCategoryTables::tabOrderIsAPermutation()
{
    for (const HotkeyCategory *category : Categories::all()) {
        QSet<int> orders;
        for (const HotkeyEntry &entry : category->entries)
            orders.insert(entry.tabOrder);
        QCOMPARE(orders.size(), category->boxCount);
        QCOMPARE(*std::min_element(orders.begin(), orders.end()), 0);
        QCOMPARE(*std::max_element(orders.begin(), orders.end()), category->boxCount - 1);
    }
}

void TestCategoryTables::buildingsAltarTabsBottomUp()
{
    const HotkeyCategory &buildings = Categories::buildings();
    QList<int> byTabOrder(buildings.boxCount);
    for (const HotkeyEntry &entry : buildings.entries)
        byTabOrder[entry.tabOrder] = entry.box;
    QCOMPARE(byTabOrder.mid(0, 6), (QList<int>{0, 4, 3, 2, 1, 5}));
    for (int place = 5; place < buildings.boxCount; ++place)
        QCOMPARE(byTabOrder[place], place);
}

void TestCategoryTables::boxesStayOnTheScreenAndApart()
{
    // The editors' client area is 797 x 546, with the bottom bar from y = 504.
    for (const HotkeyCategory *category : Categories::all()) {
        QList<QPair<int, int>> seen;
        for (const HotkeyEntry &entry : category->entries) {
            QCOMPARE(entry.leftTwips % 15, 0);
            QCOMPARE(entry.topTwips % 15, 0);
            QVERIFY(entry.left() >= 0 && entry.left() + kBoxWidth <= 797);
            QVERIFY(entry.top() >= 46 && entry.top() + kBoxHeight <= 504);
            for (const auto &other : seen) {
                const bool apart = qAbs(other.first - entry.left()) >= kBoxWidth ||
                                   qAbs(other.second - entry.top()) >= kBoxHeight;
                QVERIFY2(apart, qPrintable(QStringLiteral("%1 box %2 overlaps another")
                                               .arg(category->id)
                                               .arg(entry.box)));
            }
            seen.append({entry.left(), entry.top()});
        }
    }
}

void TestCategoryTables::lookupById()
{
    for (const HotkeyCategory *category : Categories::all())
        QCOMPARE(Categories::byId(category->id), category);
    QCOMPARE(Categories::byId("orc"), nullptr);
}

void TestCategoryTables::racesListTheirCategories()
{
    QStringList ids;
    for (const Race &race : Races::all())
        ids.append(QString::fromLatin1(race.id));
    QCOMPARE(ids, (QStringList{"orc", "human", "undead", "nightelf"}));
    QCOMPARE(&Races::orc(), &Races::all().front());

    QSet<QString> files;
    for (const Race &race : Races::all()) {
        QCOMPARE(race.commands->kind, CategoryKind::Commands);
        QCOMPARE(race.heroes->kind, CategoryKind::Heroes);
        QCOMPARE(race.units->kind, CategoryKind::Units);
        QCOMPARE(race.buildings->kind, CategoryKind::Buildings);
        for (const HotkeyCategory *category : race.startupOrder()) {
            QCOMPARE(&Races::of(*category), &race);
            QVERIFY(QString::fromUtf8(category->screen).startsWith(QString::fromUtf8(race.name)));
            // Every file name belongs to one category only.
            for (const char *file : {category->fragmentFile, category->savedChoicesFile}) {
                QVERIFY2(!files.contains(QString::fromLatin1(file)), file);
                files.insert(QString::fromLatin1(file));
            }
        }
    }
    QCOMPARE(static_cast<int>(Categories::all().size()), 16);
}

namespace {

// The key lines the fragments print, as "[Section] Key=", counted.
QHash<QString, int> printedKeyLines(QHash<QString, int> *sections)
{
    QHash<QString, int> lines;
    for (const HotkeyCategory *category : Categories::all()) {
        QString section;
        for (int i = 0; i < category->lineRecipe.size; ++i) {
            const RecipeLine &line = category->lineRecipe[i];
            if (line.kind == RecipeLine::Kind::Section)
                section = QString::fromLatin1(line.literal);
            if (!SharedSections::prints(*category, i))
                continue;
            if (line.kind == RecipeLine::Kind::Section)
                ++(*sections)[section];
            else
                ++lines[section + QLatin1Char(' ') + QString::fromLatin1(line.literal)];
        }
    }
    return lines;
}

// The Temple of the Damned's first research line and the Obsidian Statue's
// Destroyer Form, on the Undead's cards but in none of its categories yet.
const QSet<QString> kNotYetEdited{"[Rune] Hotkey=", "[Ruba] Hotkey=", "[ubsp] Hotkey="};

} // namespace

// Every lettered button of every race's cards, the shops' items aside, is
// printed by exactly one fragment, and every section once: the game reads
// one [CmdMove] for every race.
void TestCategoryTables::everyCardKeyLinePrintedOnce()
{
    QHash<QString, int> sections;
    const QHash<QString, int> lines = printedKeyLines(&sections);
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));

    int items = 0;
    for (const CommandCard *card : CommandCards::all()) {
        // A shop sells items; its other buttons are the race's.
        bool shop = false;
        for (const CardButton &button : card->buttons)
            shop = shop || qstrcmp(button.section, "[Anei]") == 0;
        for (const CardButton &button : card->buttons) {
            const QString line = QString::fromLatin1(button.section) + QLatin1Char(' ') +
                                 QString::fromLatin1(button.key);
            if (shop && !lines.contains(line) && QChar(button.section[1]).isLower()) {
                ++items;
                continue;
            }
            // The Undead's tables do not edit these yet.
            if (kNotYetEdited.contains(line))
                continue;
            QVERIFY2(
                lines.contains(line),
                qPrintable(QStringLiteral("%1 on %2").arg(line, QString::fromUtf8(card->name))));
        }
    }
    QVERIFY(items > 0);
}

void TestCategoryTables::sharedSectionsHaveOneOwner_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("owner");

    // The commands every race shares are the Orc's; the gather and return
    // and attack ground that the Orc's screens leave alone are the first
    // other race's that has them.
    for (const char *section : {"[CmdMove]", "[CmdPatrol]", "[CmdStop]", "[CmdHoldPos]",
                                "[CmdAttack]", "[CmdSelectSkill]", "[CmdRally]", "[Anei]"})
        QTest::newRow(section) << section << "commands";
    QTest::newRow("[Ahar]") << "[Ahar]"
                            << "human_commands";
    QTest::newRow("[CmdAttackGround]") << "[CmdAttackGround]"
                                       << "human_commands";
    QTest::newRow("[CmdBuildUndead]") << "[CmdBuildUndead]"
                                      << "undead_commands";
    QTest::newRow("[Aro1]") << "[Aro1]"
                            << "nightelf_buildings";
}

void TestCategoryTables::sharedSectionsHaveOneOwner()
{
    QFETCH(QString, section);
    QFETCH(QString, owner);
    const HotkeyCategory *found = SharedSections::ownerOf(section.toLatin1().constData());
    QVERIFY(found);
    QCOMPARE(QString::fromLatin1(found->id), owner);
}

// A mirror takes every line it would print from one box of its owner, and
// the commands of every race mirror the Orc's common eight as boxes 0 to 7.
void TestCategoryTables::mirrorsFollowOneBoxOfTheirOwner()
{
    QVERIFY(SharedSections::mirrors(Categories::commands()).isEmpty());
    const int orcBoxes[] = {0, 1, 2, 3, 4, 5, 6, 9};
    for (const Race &race : Races::all()) {
        if (&race == &Races::orc())
            continue;
        for (int box = 0; box < 8; ++box) {
            const BoxRef source = SharedSections::sourceOf(*race.commands, box);
            QCOMPARE(source, (BoxRef{&Categories::commands(), orcBoxes[box]}));
            QCOMPARE(QString::fromUtf8(race.commands->entries[box].label),
                     QString::fromUtf8(Categories::commands().entries[orcBoxes[box]].label));
        }
    }
    for (const HotkeyCategory *category : Categories::all()) {
        QString section;
        for (int i = 0; i < category->lineRecipe.size; ++i) {
            const RecipeLine &line = category->lineRecipe[i];
            if (line.kind == RecipeLine::Kind::Section) {
                section = QString::fromLatin1(line.literal);
                continue;
            }
            for (int k = 0; k < line.boxCount; ++k) {
                const int box = line.boxes[static_cast<std::size_t>(k)];
                const bool mirror = SharedSections::sourceOf(*category, box).category != category;
                // A box prints all its lines or none: it mirrors or it owns.
                QVERIFY2(
                    mirror != SharedSections::prints(*category, i),
                    qPrintable(
                        QStringLiteral("%1 box %2, %3").arg(category->id).arg(box).arg(section)));
            }
        }
    }
}

// The pictures paint a panel around each group of rows: every row lies in
// the panel that bears its heading, the panels inside the parchment and apart.
void TestCategoryTables::panelsHoldTheirRows()
{
    for (const HotkeyCategory *category : Categories::all()) {
        if (&Races::of(*category) == &Races::orc()) {
            QCOMPARE(category->panels.size, 0); // painted by hand
            continue;
        }
        QVERIFY(category->panels.size > 0);
        QList<QRect> panels;
        for (const EditorPanel &panel : category->panels) {
            const QRect rect(panel.left(), panel.top(), panel.width(), panel.height());
            QVERIFY(QRect(10, 56, 777, 434).contains(rect));
            for (const QRect &other : std::as_const(panels))
                QVERIFY2(!other.intersects(rect), panel.heading);
            panels.append(rect);
        }
        for (const HotkeyEntry &entry : category->entries) {
            const QRect box(entry.left(), entry.top(), kBoxWidth, kBoxHeight);
            int holders = 0;
            for (int p = 0; p < panels.size(); ++p) {
                if (!panels[p].contains(box))
                    continue;
                ++holders;
                QCOMPARE(QString::fromUtf8(category->panels[p].heading),
                         QString::fromUtf8(entry.panel));
            }
            QVERIFY2(holders == 1, entry.label);
        }
    }
}

QTEST_GUILESS_MAIN(TestCategoryTables)
#include "TestCategoryTables.moc"
