#include "CommandCards.h"
#include "GameTooltips.h"
#include "HotkeyCategory.h"
#include "Race.h"
#include "SharedSections.h"
#include "TooltipText.h"

#include <QHash>
#include <QRect>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <utility>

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
    void tabReadsPanelByPanel();
    void cardLabels_data();
    void cardLabels();
    void campPanels_data();
    void campPanels();
    void cardPlaces_data();
    void cardPlaces();
    void heroPagesLearnOnTheirOwnBoxes_data();
    void heroPagesLearnOnTheirOwnBoxes();
    void tooltipsNameKeyLinesOfTheCards();
    void tooltipsFoundBySection();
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
                            << "兽族英雄" << 29 << 48 << "yx.dat"
                            << "yxchange.dat" << QByteArray("WRCBCFTEWTEREXWVWRBCFTEWTEXWV");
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
                                  << "人族英雄" << 29 << 47 << "rzyx.dat"
                                  << "rzyxchange.dat"
                                  << QByteArray("BWRTTCBVTDVRFBNXBWTTCVTDRFBNX");
    QTest::newRow("human units") << human("human_units") << "单位"
                                 << "人族单位" << 25 << 54 << "rzdw.dat"
                                 << "rzdwchange.dat" << QByteArray("CWHBLSFARWTGVDFEDFWIOTCEC");
    QTest::newRow("human buildings")
        << human("human_buildings") << "建筑"
        << "人族建筑" << 45 << 91 << "rzjz.dat"
        << "rzjzchange.dat" << QByteArray("PBUCWUFRKDLASGPAGCNRBAMLFMECSBRGSPBGOTMLMDGCH");
    // The neutral buildings', with the Chinese game's letters (召唤熊 on G).
    QTest::newRow("neutral items")
        << human("neutral_items") << "物品"
        << "中立物品" << 30 << 60 << "zlwp.dat"
        << "zlwpchange.dat" << QByteArray("CPMTDHREVFNSHGLNEVARKBSOVCENRI");
    QTest::newRow("neutral heroes")
        << human("neutral_heroes") << "英雄"
        << "中立英雄" << 63 << 97 << "zlyx.dat"
        << "zlyxchange.dat"
        << QByteArray("EBRTFREBTCBWVFRNTEBDCFDBEFTCDGQWTEBRTFREBCBWVFRNTEBDCFDEFTDGQWT");
    QTest::newRow("neutral units")
        << human("neutral_units") << "单位"
        << "中立单位" << 45 << 109 << "zldw.dat"
        << "zldwchange.dat" << QByteArray("BBBDCWTCTFBFBLUGEEBWGBEETRCIELCNRBWEFBRERBFCL");
    QTest::newRow("neutral buildings")
        << human("neutral_buildings") << "建筑"
        << "中立建筑" << 59 << 116 << "zljz.dat"
        << "zljzchange.dat"
        << QByteArray("XZOGRNISUUHHRSZGBPMUBWGOBTORMWSFTMFSWFNRAGHKHBWGRDTBDWFFDVS");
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
    // Within the editor's client area (797 x 546 for every race's), above
    // the bottom bar, which begins 42 pixels above its bottom edge.
    for (const HotkeyCategory *category : Categories::all()) {
        const EditorSize size = category->size;
        QVERIFY(size.width >= kEditorSize.width && size.height >= kEditorSize.height);
        QVERIFY(size.width <= kLargestEditorSize.width && size.height <= kLargestEditorSize.height);
        if (&Races::of(*category) != Races::byId("neutral"))
            QVERIFY(size.width == kEditorSize.width && size.height == kEditorSize.height);
        QList<QPair<int, int>> seen;
        for (const HotkeyEntry &entry : category->entries) {
            QCOMPARE(entry.leftTwips % 15, 0);
            QCOMPARE(entry.topTwips % 15, 0);
            QVERIFY(entry.left() >= 0 && entry.left() + kBoxWidth <= size.width);
            QVERIFY(entry.top() >= 46 && entry.top() + kBoxHeight <= size.height - 42);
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
    // The neutral buildings last, so that a section a race has is the race's.
    QCOMPARE(ids, (QStringList{"orc", "human", "undead", "nightelf", "neutral"}));
    QCOMPARE(&Races::orc(), &Races::all().front());

    QSet<QString> files;
    for (const Race &race : Races::all()) {
        const bool neutral = &race == &Races::all().back();
        // The neutral buildings' first category is their items.
        QCOMPARE(race.commands->kind, neutral ? CategoryKind::Items : CategoryKind::Commands);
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
    QCOMPARE(static_cast<int>(Categories::all().size()), 20);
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

} // namespace

// Every lettered button of every card, the neutral buildings' and the
// shops' items too, is printed by exactly one fragment, and every section
// once: the game reads one [CmdMove] for every race.
void TestCategoryTables::everyCardKeyLinePrintedOnce()
{
    QHash<QString, int> sections;
    const QHash<QString, int> lines = printedKeyLines(&sections);
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));

    for (const CommandCard *card : CommandCards::all()) {
        for (const CardButton &button : card->buttons) {
            const QString line = QString::fromLatin1(button.section) + QLatin1Char(' ') +
                                 QString::fromLatin1(button.key);
            QVERIFY2(
                lines.contains(line),
                qPrintable(QStringLiteral("%1 on %2").arg(line, QString::fromUtf8(card->name))));
        }
    }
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
    // The neutral buildings own what no race's cards have; the rogue's
    // shadow meld is the Night Elf's.
    QTest::newRow("[Ashm]") << "[Ashm]"
                            << "nightelf_units";
    QTest::newRow("an item several shops sell") << "[stwp]"
                                                << "neutral_items";
    QTest::newRow("a Tavern hero's skill") << "[ANsq]"
                                           << "neutral_heroes";
    QTest::newRow("a summon's ability") << "[Asdg]"
                                        << "neutral_units";
    QTest::newRow("a camp's select button") << "[Ane2]"
                                            << "neutral_buildings";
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
        if (&race == &Races::orc() || race.commands->kind != CategoryKind::Commands)
            continue;
        for (int box = 0; box < 8; ++box) {
            const BoxRef source = SharedSections::sourceOf(*race.commands, box);
            QCOMPARE(source, (BoxRef{&Categories::commands(), orcBoxes[box]}));
            QCOMPARE(QString::fromUtf8(race.commands->entries[box].label),
                     QString::fromUtf8(Categories::commands().entries[orcBoxes[box]].label));
        }
    }
    // The neutral units' 影遁 (the rogue's) is the Night Elf's 暗影融合, and
    // mirrors nothing else.
    const HotkeyCategory &neutralUnits = *Categories::byId("neutral_units");
    const QList<int> neutralMirrors = SharedSections::mirrors(neutralUnits);
    QCOMPARE(neutralMirrors.size(), 1);
    QCOMPARE(SharedSections::sourceOf(neutralUnits, neutralMirrors.first()).category,
             Categories::byId("nightelf_units"));
    for (const char *id : {"neutral_items", "neutral_heroes", "neutral_buildings"})
        QVERIFY2(SharedSections::mirrors(*Categories::byId(id)).isEmpty(), id);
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
        // The parchment, between the title's band and the bottom bar's.
        const QRect parchment(10, 56, category->size.width - 20, category->size.height - 112);
        QList<QRect> panels;
        for (const EditorPanel &panel : category->panels) {
            const QRect rect(panel.left(), panel.top(), panel.width(), panel.height());
            QVERIFY2(parchment.contains(rect), panel.heading);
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

// Tab walks a painted page as it is read: one panel after another, down
// each panel's rows, and the panels either row by row (left to right, then
// the next row) or column by column (top to bottom, then the next column),
// never back and forth between them.
void TestCategoryTables::tabReadsPanelByPanel()
{
    for (const HotkeyCategory *category : Categories::all()) {
        if (category->panels.size == 0)
            continue;
        QList<const HotkeyEntry *> byTab(category->boxCount);
        for (const HotkeyEntry &entry : category->entries)
            byTab[entry.tabOrder] = &entry;

        QList<int> visited; // panel indexes in the order Tab reaches them
        const HotkeyEntry *previous = nullptr;
        for (const HotkeyEntry *entry : std::as_const(byTab)) {
            const QRect box(entry->left(), entry->top(), kBoxWidth, kBoxHeight);
            int holder = -1;
            for (int p = 0; p < category->panels.size; ++p) {
                const EditorPanel &panel = category->panels[p];
                if (QRect(panel.left(), panel.top(), panel.width(), panel.height()).contains(box))
                    holder = p;
            }
            QVERIFY2(holder >= 0, entry->label);
            const QString where = QStringLiteral("%1: %2").arg(QString::fromLatin1(category->id),
                                                               QString::fromUtf8(entry->label));
            if (!visited.isEmpty() && visited.last() == holder) {
                const bool onward =
                    entry->top() > previous->top() ||
                    (entry->top() == previous->top() && entry->left() > previous->left());
                QVERIFY2(onward, qPrintable(where + QStringLiteral(" goes back up its panel")));
            } else {
                QVERIFY2(!visited.contains(holder),
                         qPrintable(where + QStringLiteral(" comes back to a panel left")));
                visited.append(holder);
            }
            previous = entry;
        }

        const auto order = [category, &visited](bool rowByRow) {
            QList<int> sorted = visited;
            std::sort(sorted.begin(), sorted.end(), [category, rowByRow](int a, int b) {
                const EditorPanel &pa = category->panels[a];
                const EditorPanel &pb = category->panels[b];
                return rowByRow ? std::pair(pa.top(), pa.left()) < std::pair(pb.top(), pb.left())
                                : std::pair(pa.left(), pa.top()) < std::pair(pb.left(), pb.top());
            });
            return sorted;
        };
        QVERIFY2(visited == order(true) || visited == order(false), category->id);
    }
}

namespace {

const CommandCard *cardOf(const QString &owner, const QString &name)
{
    for (const CommandCard *card : CommandCards::all()) {
        if (QLatin1String(card->owner) == owner && QString::fromUtf8(card->name) == name)
            return card;
    }
    return nullptr;
}

} // namespace

// A card goes by the name the screens give it, so that a hint names a unit
// once; a hero's learn card adds the heading of the learn boxes' column, so
// that a hint about a learn box is told from one about its cast box.
void TestCategoryTables::cardLabels_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");

    QTest::newRow("a hero's learn card") << "Hamg"
                                         << "大魔法师 · 学习技能"
                                         << "大魔法师 · 升级";
    QTest::newRow("the Orc's short names") << "Otch"
                                           << "牛头人酋长 · 学习技能"
                                           << "牛头酋长 · 升级";
    QTest::newRow("a Tavern hero's learn card") << "Nbst"
                                                << "驯兽师 · 学习技能"
                                                << "驯兽师 · 升级";
    QTest::newRow("the peon's build menu") << "opeo"
                                           << "苦工 · 建造"
                                           << "农民建造";
    QTest::newRow("the acolyte's build menu") << "uaco"
                                              << "侍僧 · 建造"
                                              << "侍僧建造";
    QTest::newRow("the wisp's build menu") << "ewsp"
                                           << "小精灵 · 建造"
                                           << "小精灵建造";
    QTest::newRow("an uprooted ancient") << "etrp"
                                         << "远古守护者 · 拔根"
                                         << "远古守护者";
    QTest::newRow("a camp by its tileset") << "nmr5"
                                           << "雇佣兵营地"
                                           << "灰谷营地";
    QTest::newRow("a Brewmaster's spirit") << "npn2"
                                           << "风暴"
                                           << "风暴（熊猫酒仙）";
    QTest::newRow("a camp two tilesets share") << "nmr9"
                                               << "雇佣兵营地"
                                               << "城邦·达拉然营地";
}

void TestCategoryTables::cardLabels()
{
    QFETCH(QString, owner);
    QFETCH(QString, name);
    QFETCH(QString, label);
    const CommandCard *card = cardOf(owner, name);
    QVERIFY(card);
    QCOMPARE(QString::fromUtf8(card->label), label);
}

// Each Mercenary Camp is named by the tilesets it stands on, which the game's
// data does not say: what it sells tells them apart. Its panel on 中立建筑
// bears that name and shows the units it is the first camp to sell.
void TestCategoryTables::campPanels_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("panel");

    QTest::newRow("Lordaeron Summer") << "nmer"
                                      << "洛丹伦夏季营地";
    QTest::newRow("Lordaeron Fall") << "nmr2"
                                    << "洛丹伦秋季营地";
    QTest::newRow("Lordaeron Winter") << "nmr3"
                                      << "洛丹伦冬季营地";
    QTest::newRow("Barrens") << "nmr4"
                             << "贫瘠之地营地";
    QTest::newRow("Ashenvale") << "nmr5"
                               << "灰谷营地";
    QTest::newRow("Felwood") << "nmr6"
                             << "费伍德森林营地";
    QTest::newRow("Northrend") << "nmr7"
                               << "诺森德营地";
    QTest::newRow("Cityscape") << "nmr8"
                               << "城邦·达拉然营地";
    QTest::newRow("Dalaran") << "nmr9"
                             << "城邦·达拉然营地";
    QTest::newRow("Village: kobolds and murloc huntsmen") << "nmr0"
                                                          << "村庄营地";
    QTest::newRow("Dungeon") << "nmra"
                             << "地牢·地下营地";
    QTest::newRow("Underground") << "nmrb"
                                 << "地牢·地下营地";
    QTest::newRow("Sunken Ruins") << "nmrc"
                                  << "沉没的遗迹营地";
    QTest::newRow("Icecrown Glacier") << "nmrd"
                                      << "冰冠冰川营地";
    QTest::newRow("Outland") << "nmre"
                             << "外域·黑色城堡营地";
    QTest::newRow("Black Citadel") << "nmrf"
                                   << "外域·黑色城堡营地";
}

void TestCategoryTables::campPanels()
{
    QFETCH(QString, owner);
    QFETCH(QString, panel);
    const QString campName = QStringLiteral("雇佣兵营地");
    const CommandCard *camp = cardOf(owner, campName);
    QVERIFY(camp);
    QCOMPARE(QString::fromUtf8(camp->label), panel);

    // The camp's panel on the page, and the units that page shows there.
    const HotkeyCategory *buildings = Categories::byId("neutral_buildings");
    QVERIFY(buildings);
    bool panelPainted = false;
    for (const EditorPanel &painted : buildings->panels)
        panelPainted = panelPainted || QString::fromUtf8(painted.heading) == panel;
    QVERIFY(panelPainted);
    QHash<QString, QString> panelOf; // a unit's box label -> its panel
    for (const HotkeyEntry &entry : buildings->entries)
        panelOf.insert(QString::fromUtf8(entry.label), QString::fromUtf8(entry.panel));

    // What each camp sells, the camps in the cards' order.
    QList<QPair<const CommandCard *, QSet<QString>>> camps;
    for (const CommandCard *card : CommandCards::all()) {
        if (QString::fromUtf8(card->name) != campName)
            continue;
        QSet<QString> units;
        for (const CardButton &button : card->buttons) {
            if (QLatin1String(button.section) != QLatin1String("[Ane2]"))
                units.insert(QString::fromUtf8(button.name));
        }
        camps.append({card, units});
    }
    QSet<QString> sold;
    for (const auto &[card, units] : std::as_const(camps)) {
        if (card == camp)
            sold = units;
    }
    QVERIFY(!sold.isEmpty());

    // Each unit it sells stands in the panel of the first camp selling it.
    for (const QString &unit : std::as_const(sold)) {
        QVERIFY2(panelOf.contains(unit), qPrintable(unit));
        for (const auto &[card, units] : std::as_const(camps)) {
            if (units.contains(unit)) {
                QCOMPARE(panelOf.value(unit), QString::fromUtf8(card->label));
                break;
            }
        }
    }
    // And the panel shows nothing the camp does not sell.
    for (auto it = panelOf.cbegin(); it != panelOf.cend(); ++it) {
        if (it.value() == panel)
            QVERIFY2(sold.contains(it.key()), qPrintable(it.key()));
    }
}

// Each button's place on its card, as the game's data gives it, or none.
void TestCategoryTables::cardPlaces_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("button"); // "[section] key="
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");

    QTest::newRow("move, top left") << "opeo"
                                    << "苦工"
                                    << "[CmdMove] Hotkey=" << 0 << 0;
    QTest::newRow("gather, right of the middle row") << "opeo"
                                                     << "苦工"
                                                     << "[Ahar] Hotkey=" << 3 << 1;
    QTest::newRow("the quilbeast, bottom row") << "Nbst"
                                               << "驯兽师"
                                               << "[ANsq] Hotkey=" << 1 << 2;
    QTest::newRow("a learn card's top row") << "Nbst"
                                            << "驯兽师 · 学习技能"
                                            << "[ANsq] Researchhotkey=" << 1 << 0;
    QTest::newRow("the Temple's new research") << "utod"
                                               << "诅咒神庙"
                                               << "[Rune] Hotkey=" << 0 << 2;
    QTest::newRow("an item without a place") << "ngme"
                                             << "地精商店"
                                             << "[bspd] Hotkey=" << kNoPlace << kNoPlace;
}

void TestCategoryTables::cardPlaces()
{
    QFETCH(QString, owner);
    QFETCH(QString, name);
    QFETCH(QString, button);
    QFETCH(int, column);
    QFETCH(int, row);
    const CommandCard *card = cardOf(owner, name);
    QVERIFY(card);
    for (const CardButton &b : card->buttons) {
        if (QStringLiteral("%1 %2").arg(QLatin1String(b.section), QLatin1String(b.key)) != button)
            continue;
        QCOMPARE(int(b.column), column);
        QCOMPARE(int(b.row), row);
        return;
    }
    QFAIL("no such button");
}

void TestCategoryTables::heroPagesLearnOnTheirOwnBoxes_data()
{
    QTest::addColumn<QString>("race");
    QTest::addColumn<int>("learnBoxes"); // the skills with a learn and a cast button
    QTest::addColumn<int>("boxes");

    QTest::newRow("兽族") << "orc" << 13 << 29;
    QTest::newRow("人族") << "human" << 13 << 29;
    QTest::newRow("不死族") << "undead" << 13 << 29;
    QTest::newRow("暗夜精灵") << "nightelf" << 13 << 29;
    QTest::newRow("中立英雄") << "neutral" << 30 << 63;
}

namespace {

// The boxes of each key line of the category's recipe, by "[Section] Key=".
QHash<QString, QList<int>> boxesByLine(const HotkeyCategory &category)
{
    QHash<QString, QList<int>> lines;
    QString section;
    for (const RecipeLine &line : category.lineRecipe) {
        if (line.kind == RecipeLine::Kind::Section) {
            section = QString::fromLatin1(line.literal);
            continue;
        }
        QList<int> &boxes = lines[section + QLatin1Char(' ') + QLatin1String(line.literal)];
        for (int k = 0; k < line.boxCount; ++k)
            boxes.append(line.boxes[static_cast<std::size_t>(k)]);
    }
    return lines;
}

QString lineOf(const CardButton &button)
{
    return QLatin1String(button.section) + QLatin1Char(' ') + QLatin1String(button.key);
}

} // namespace

// Checked against the cards: every button of a hero's learn card takes its
// letter from a box that no button of any other card reads, and every skill
// with a cast button too has a learn box that names the box of that cast
// button, in the same row, left of it. A passive skill's box stands in the
// learn column, the Tinker's way back in the cast column. The Tab key reads
// the page row by row, 升级 before 施放.
void TestCategoryTables::heroPagesLearnOnTheirOwnBoxes()
{
    QFETCH(QString, race);
    QFETCH(int, learnBoxes);
    QFETCH(int, boxes);
    const HotkeyCategory &heroes = *Races::byId(race.toLatin1().constData())->heroes;
    QCOMPARE(heroes.boxCount, boxes);
    const QHash<QString, QList<int>> fed = boxesByLine(heroes);

    // The lines the race's cards read: learn lines, and every other.
    QSet<QString> learnLines;
    QSet<QString> otherLines;
    for (const CommandCard *card : CommandCards::all()) {
        for (const CardButton &button : card->buttons) {
            if (qstrcmp(button.key, "Researchhotkey=") == 0)
                learnLines.insert(lineOf(button));
            else
                otherLines.insert(lineOf(button));
        }
    }
    QSet<int> learnBoxesFed;
    QSet<int> otherBoxesFed;
    for (auto it = fed.cbegin(); it != fed.cend(); ++it) {
        for (const int box : it.value()) {
            if (learnLines.contains(it.key()))
                learnBoxesFed.insert(box);
            if (otherLines.contains(it.key()))
                otherBoxesFed.insert(box);
        }
    }

    int found = 0;
    for (const HotkeyEntry &entry : heroes.entries) {
        const QString label = QStringLiteral("%1 box %2").arg(heroes.id).arg(entry.box);
        if (!entry.learnBox()) {
            // A skill learnt and cast from one box has no cast button.
            if (learnBoxesFed.contains(entry.box))
                QVERIFY2(!otherBoxesFed.contains(entry.box), qPrintable(label));
            continue;
        }
        ++found;
        QVERIFY2(entry.box >= heroes.firstLearnBox(), qPrintable(label));
        QVERIFY2(!otherBoxesFed.contains(entry.box), qPrintable(label));
        const HotkeyEntry &cast = heroes.entries[entry.castBox];
        QVERIFY2(!cast.learnBox() && !learnBoxesFed.contains(cast.box), qPrintable(label));
        // The learn box feeds the learn line of the section whose cast line
        // its cast box feeds, and that cast button is on a card.
        QString section;
        for (auto it = fed.cbegin(); it != fed.cend(); ++it) {
            if (it.value().contains(entry.box)) {
                QVERIFY2(section.isEmpty(), qPrintable(label));
                section = it.key().section(QLatin1Char(' '), 0, 0);
                QVERIFY2(it.key().endsWith(QLatin1String(" Researchhotkey=")), qPrintable(label));
                QVERIFY2(learnLines.contains(it.key()), qPrintable(label));
            }
        }
        const QString castLine = section + QLatin1String(" Hotkey=");
        QVERIFY2(fed.value(castLine).contains(cast.box), qPrintable(label));
        QVERIFY2(otherLines.contains(castLine), qPrintable(label));
        // One row: the skill's name and the game's letter, the learn box first.
        QCOMPARE(QString::fromUtf8(entry.label), QString::fromUtf8(cast.label));
        QCOMPARE(QString::fromUtf8(entry.panel), QString::fromUtf8(cast.panel));
        QCOMPARE(entry.defaultLetter, cast.defaultLetter);
        QCOMPARE(entry.top(), cast.top());
        QCOMPARE(entry.left(), cast.left() - kBoxWidth - 9);
    }
    QCOMPARE(found, learnBoxes);

    // Two columns per panel: a passive skill's box in the learn column, a
    // cast-only button's in the cast column.
    QHash<QString, int> learnColumn;
    QHash<QString, int> castColumn;
    for (const HotkeyEntry &entry : heroes.entries) {
        if (entry.learnBox()) {
            learnColumn.insert(QString::fromUtf8(entry.panel), entry.left());
            castColumn.insert(QString::fromUtf8(entry.panel), heroes.entries[entry.castBox].left());
        }
    }
    for (const HotkeyEntry &entry : heroes.entries) {
        const QString panel = QString::fromUtf8(entry.panel);
        const bool onlyLearnt = learnBoxesFed.contains(entry.box) && !entry.learnBox();
        const bool learnt = entry.learnBox() || onlyLearnt;
        QCOMPARE(entry.left(), learnt ? learnColumn.value(panel) : castColumn.value(panel));
    }

    // Panel by panel, each row from the left.
    QList<const HotkeyEntry *> byTab(heroes.boxCount);
    for (const HotkeyEntry &entry : heroes.entries)
        byTab[entry.tabOrder] = &entry;
    QStringList panelsDone;
    for (int i = 1; i < byTab.size(); ++i) {
        const HotkeyEntry &before = *byTab.at(i - 1);
        const HotkeyEntry &next = *byTab.at(i);
        if (qstrcmp(before.panel, next.panel) != 0) {
            panelsDone.append(QString::fromUtf8(before.panel));
            QVERIFY(!panelsDone.contains(QString::fromUtf8(next.panel)));
            continue;
        }
        const bool reading = next.top() > before.top() ||
                             (next.top() == before.top() && next.left() > before.left());
        QVERIFY2(reading, qPrintable(QStringLiteral("%1 tab %2").arg(heroes.id).arg(i)));
    }
}

// Every tooltip names the letter of a key line of the cards, one per level,
// and the Chinese one the Chinese game's letter of that line.
void TestCategoryTables::tooltipsNameKeyLinesOfTheCards()
{
    QHash<QByteArray, char> letters;
    for (const CommandCard *card : CommandCards::all()) {
        for (const CardButton &button : card->buttons)
            letters.insert(QByteArray(button.section) + button.key, button.defaultLetter);
    }
    for (const GameTooltip &row : GameTooltips::all()) {
        const QByteArray line = QByteArray(row.section) + namedKeyLiteral(row.key);
        QVERIFY2(letters.contains(line), line.constData());
        QCOMPARE(row.letter, letters.value(line));
        const QList<QByteArray> chinese = tooltipLevels(row.chinese);
        const QList<QByteArray> english = tooltipLevels(row.english);
        QVERIFY2(chinese.size() == english.size(), line.constData());
        QVERIFY2(!namedLetters(chinese.first()).isEmpty() ||
                     !namedLetters(english.first()).isEmpty(),
                 line.constData());
        for (const QByteArray &level : chinese) {
            const QByteArray named = namedLetters(level).toUpper();
            QVERIFY2(named.isEmpty() || named == QByteArray(1, row.letter), level.constData());
        }
        for (const QByteArray &level : english)
            QVERIFY2(namedLetters(level).size() <= 1, level.constData());
    }
}

void TestCategoryTables::tooltipsFoundBySection()
{
    const Table<GameTooltip> all = GameTooltips::all();
    QVERIFY(all.size > 600);
    for (const GameTooltip &row : all) {
        const QByteArray name = QByteArray(row.section).mid(1).chopped(1);
        for (const QByteArray &asWritten : {name.toLower(), name.toUpper(), '[' + name + ']'}) {
            const Table<GameTooltip> found = GameTooltips::ofSection(asWritten);
            QVERIFY2(std::any_of(found.begin(), found.end(),
                                 [&](const GameTooltip &f) { return &f == &row; }),
                     asWritten.constData());
            for (const GameTooltip &f : found)
                QCOMPARE(compareSections(f.section, row.section), 0);
        }
    }
    QCOMPARE(GameTooltips::ofSection("CmdNothing").size, 0);
    QCOMPARE(GameTooltips::ofSection("AHb").size, 0);
    QCOMPARE(GameTooltips::ofSection("").size, 0);
}

QTEST_GUILESS_MAIN(TestCategoryTables)
#include "TestCategoryTables.moc"
