#include "HotkeyCategory.h"
#include "Race.h"
#include "shell/MenuLayout.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

#include <string>
#include <vector>

// Composes each screen the way the program shows it: background clipped to
// the client area, the pictures visible at rest at their places, and the
// light-yellow entry boxes. The previews are written for a person to look
// at; the checks below catch what can be measured.
namespace {

struct Placed
{
    std::string picture;
    QRect rect;
};

struct Screen
{
    std::string preview;
    std::string background;
    QSize clientArea;
    std::vector<Placed> pictures;
    const HotkeyCategory *category;
};

QRect rectOf(const ScreenRect &r)
{
    return QRect(r.left, r.top, r.width, r.height);
}

// The bottom bar and the title of an editor of the category's size, whose
// plate names its screen.
std::vector<Placed> editorPictures(const HotkeyCategory &category)
{
    const EditorSize size = category.size;
    const std::string title = std::string("title_") + category.id + ".gif";
    return {{"restore.jpg", rectOf(editorRestore(size))},
            {"ok.jpg", rectOf(editorOk(size))},
            {"cancel.jpg", rectOf(editorCancel(size))},
            {title, rectOf(editorTitle(size))}};
}

std::vector<Screen> screens()
{
    const std::vector<Placed> mainPictures = {
        {"race_orc.gif", {16, 312, 102, 38}},     {"race_undead.gif", {144, 312, 102, 38}},
        {"race_human.gif", {272, 312, 102, 38}},  {"race_nightelf.gif", {400, 312, 102, 38}},
        {"help.gif", {464, 16, 15, 17}},          {"close.gif", {488, 16, 15, 17}},
        {"race_neutral.gif", {272, 239, 102, 38}}};
    // The pointer over the Night Elves' plate, with help and close lit.
    std::vector<Placed> mainHover = mainPictures;
    mainHover[3] = {"race_nightelf_red.gif", {400, 312, 102, 38}};
    mainHover[4] = {"help_red.gif", {464, 16, 15, 17}};
    mainHover[5] = {"close_red.gif", {488, 16, 15, 17}};

    std::vector<Placed> neutralHover = mainPictures;
    neutralHover[6] = {"race_neutral_red.gif", {272, 239, 102, 38}};

    const std::vector<Placed> categoryPictures = {
        {"category_commands.gif", {88, 40, 102, 38}},
        {"category_heroes_bright.gif", {88, 120, 102, 38}},
        {"category_buildings.gif", {88, 208, 102, 38}},
        {"category_units.gif", {88, 288, 102, 38}},
        {"back.jpg", {480, 336, 80, 34}}};

    std::vector<Screen> all = {
        {"main", "main_background.jpg", {517, 383}, mainPictures, nullptr},
        {"main_hover", "main_background.jpg", {517, 383}, mainHover, nullptr},
        {"main_neutral_hover", "main_background.jpg", {517, 383}, neutralHover, nullptr},
        {"help", "help_background.jpg", {399, 445}, {{"close.gif", {376, 8, 15, 17}}}, nullptr},
    };
    // Each race's menu, then its editors with their titles lit.
    for (const Race &race : Races::all()) {
        const std::string id = race.id;
        std::vector<Placed> menuPictures = categoryPictures;
        menuPictures[0].picture = std::string("category_") + race.commands->kindId() + ".gif";
        all.push_back({id + "_menu",
                       MenuLayouts::raceMenu(race).background,
                       {601, 402},
                       menuPictures,
                       nullptr});
        for (const HotkeyCategory *category : race.menuOrder()) {
            all.push_back({category->id,
                           std::string(category->id) + "_background.jpg",
                           {category->size.width, category->size.height},
                           editorPictures(*category),
                           category});
        }
    }
    return all;
}

QImage art(const std::string &name)
{
    return QImage(QStringLiteral(":/art/") + QString::fromStdString(name));
}

QRect boxRect(const HotkeyEntry &entry)
{
    return QRect(entry.left(), entry.top(), kBoxWidth, kBoxHeight);
}

} // namespace

Q_DECLARE_METATYPE(const HotkeyCategory *)

class TestArtPreviews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void preview_data();
    void preview();
    void boxesStayOnBarePlaces_data();
    void boxesStayOnBarePlaces();
    void buildingsBoxesStandInTheirPanels();
    void tablePanelsHoldTheirRows_data();
    void tablePanelsHoldTheirRows();
    void heroesScreensKeepTheOrcGrid();
};

void TestArtPreviews::initTestCase()
{
    QVERIFY(QDir().mkpath(QStringLiteral(VARNOK_PREVIEW_DIR)));
}

void TestArtPreviews::preview_data()
{
    QTest::addColumn<int>("index");
    const std::vector<Screen> all = screens();
    for (int i = 0; i < int(all.size()); ++i)
        QTest::newRow(all[std::size_t(i)].preview.c_str()) << i;
}

void TestArtPreviews::preview()
{
    QFETCH(int, index);
    const Screen screen = screens()[std::size_t(index)];

    // The window colour shows where the background does not reach.
    QImage image(screen.clientArea, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 240));
    QPainter painter(&image);
    const QImage background = art(screen.background);
    QVERIFY(!background.isNull());
    painter.drawImage(0, 0, background);
    for (const Placed &placed : screen.pictures) {
        const QImage picture = art(placed.picture);
        QVERIFY2(!picture.isNull(), placed.picture.c_str());
        QCOMPARE(picture.size(), placed.rect.size());
        QVERIFY2(QRect(QPoint(0, 0), screen.clientArea).contains(placed.rect),
                 placed.picture.c_str());
        painter.drawImage(placed.rect.topLeft(), picture);
    }
    if (screen.category) {
        QFont font(QStringLiteral("Noto Sans CJK SC"));
        font.setPixelSize(12);
        painter.setFont(font);
        for (const HotkeyEntry &entry : screen.category->entries) {
            const QRect box = boxRect(entry);
            painter.fillRect(box, QColor(255, 255, 192));
            painter.setPen(QColor(128, 128, 128));
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            painter.setPen(Qt::black);
            painter.drawText(box, Qt::AlignCenter, QString(QChar(entry.defaultLetter)));
        }
    }
    painter.end();

    const QString path = QDir(QStringLiteral(VARNOK_PREVIEW_DIR))
                             .filePath(QString::fromStdString(screen.preview) + ".png");
    QVERIFY2(image.save(path), qPrintable(path));
}

void TestArtPreviews::boxesStayOnBarePlaces_data()
{
    QTest::addColumn<int>("index");
    const std::vector<Screen> all = screens();
    for (int i = 0; i < int(all.size()); ++i) {
        if (all[std::size_t(i)].category)
            QTest::newRow(all[std::size_t(i)].preview.c_str()) << i;
    }
}

// Each box must stand inside the visible client area, apart from every
// picture and every other box, on background free of painted ink: a label
// that ran under its box would leave dark strokes there.
void TestArtPreviews::boxesStayOnBarePlaces()
{
    QFETCH(int, index);
    const Screen screen = screens()[std::size_t(index)];
    const QImage background = art(screen.background).convertToFormat(QImage::Format_RGB32);
    const QRect client(QPoint(0, 0), screen.clientArea);

    for (const HotkeyEntry &entry : screen.category->entries) {
        const QRect box = boxRect(entry);
        const QString label = QString::fromUtf8(entry.label);
        QVERIFY2(client.contains(box), qPrintable(label));
        for (const Placed &placed : screen.pictures)
            QVERIFY2(!placed.rect.intersects(box), qPrintable(label));
        for (const HotkeyEntry &other : screen.category->entries) {
            if (other.box != entry.box)
                QVERIFY2(!boxRect(other).intersects(box), qPrintable(label));
        }
        int inked = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (qGray(background.pixel(x, y)) < 90)
                    ++inked;
            }
        }
        QVERIFY2(inked == 0, qPrintable(QStringLiteral("ink under the box of %1").arg(label)));
    }
}

// The buildings screen's eight panels stand on a fixed grid; every box must
// fall inside the panel its table row names, at the column the grid gives.
void TestArtPreviews::buildingsBoxesStandInTheirPanels()
{
    struct Panel
    {
        const char *heading;
        QRect rect;
    };
    const Panel panels[] = {
        {"兽栏", QRect(QPoint(41, 78), QPoint(200, 357))},
        {"牛头图腾", QRect(QPoint(41, 366), QPoint(200, 474))},
        {"兵营", QRect(QPoint(226, 78), QPoint(385, 357))},
        {"地穴", QRect(QPoint(226, 366), QPoint(385, 474))},
        {"大厅", QRect(QPoint(411, 78), QPoint(570, 238))},
        {"灵魂归宿", QRect(QPoint(411, 246), QPoint(570, 474))},
        {"英雄祭坛", QRect(QPoint(596, 78), QPoint(755, 238))},
        {"战争磨房", QRect(QPoint(596, 246), QPoint(755, 474))},
    };
    for (const HotkeyEntry &entry : Categories::buildings().entries) {
        int holders = 0;
        for (const Panel &panel : panels) {
            if (panel.rect.contains(boxRect(entry))) {
                ++holders;
                QCOMPARE(QString::fromUtf8(entry.panel), QString::fromUtf8(panel.heading));
            }
        }
        QVERIFY2(holders == 1, entry.label);
    }
}

void TestArtPreviews::tablePanelsHoldTheirRows_data()
{
    QTest::addColumn<const HotkeyCategory *>("category");
    for (const HotkeyCategory *category : Categories::all()) {
        if (category->panels.size > 0)
            QTest::newRow(category->id) << category;
    }
}

// The art tool paints a row in the panel that holds its box. Each box must
// lie in exactly one panel, the one its row names; the panels must stay on
// the parchment and apart, or headings and rows would be painted over each
// other.
void TestArtPreviews::tablePanelsHoldTheirRows()
{
    QFETCH(const HotkeyCategory *, category);
    const QRect parchment(10, 56, category->size.width - 20, category->size.height - 112);
    const auto rectOf = [](const EditorPanel &panel) {
        return QRect(panel.left(), panel.top(), panel.width(), panel.height());
    };
    for (const EditorPanel &panel : category->panels) {
        QVERIFY2(parchment.contains(rectOf(panel)), panel.heading);
        for (const EditorPanel &other : category->panels) {
            if (&other != &panel)
                QVERIFY2(!rectOf(other).intersects(rectOf(panel)), panel.heading);
        }
    }
    for (const HotkeyEntry &entry : category->entries) {
        int holders = 0;
        for (const EditorPanel &panel : category->panels) {
            if (rectOf(panel).contains(boxRect(entry))) {
                ++holders;
                QCOMPARE(QString::fromUtf8(panel.heading), QString::fromUtf8(entry.panel));
                // Below the heading, which takes the panel's top 34 pixels.
                QVERIFY2(entry.top() >= panel.top() + 34, entry.label);
            }
        }
        QVERIFY2(holders == 1, entry.label);
    }
}

// The heroes painter sets portrait, name and rows on the Orc's two-by-two
// grid; every race's heroes screen keeps its rows, its two columns of boxes
// and its panels there, a learn box in a row beside a cast box as on the
// Orc's. The Tavern's eight heroes stand three to a row on a larger screen.
void TestArtPreviews::heroesScreensKeepTheOrcGrid()
{
    const QRect grid[4] = {QRect(20, 72, 354, 190), QRect(406, 72, 354, 190),
                           QRect(20, 274, 354, 186), QRect(406, 274, 354, 186)};
    const HotkeyCategory &orc = Categories::heroes();
    for (const Race &race : Races::all()) {
        const HotkeyCategory &heroes = *race.heroes;
        if (&race == Races::byId("neutral")) {
            QCOMPARE(heroes.panels.size, 8);
            continue;
        }
        QCOMPARE(heroes.entries.size, orc.entries.size);
        QSet<int> orcColumns;
        for (const HotkeyEntry &entry : orc.entries)
            orcColumns.insert(entry.left());
        QCOMPARE(orcColumns.size(), 4);
        for (int i = 0; i < heroes.entries.size; ++i) {
            const HotkeyEntry &entry = heroes.entries[i];
            QVERIFY2(orcColumns.contains(entry.left()), entry.label);
            // The boxes before the learn boxes are the rows, one each.
            if (!entry.learnBox())
                QCOMPARE(entry.top(), orc.entries[i].top());
        }
        for (int i = 0; i < heroes.panels.size; ++i) {
            const EditorPanel &panel = heroes.panels[i];
            QCOMPARE(QRect(panel.left(), panel.top(), panel.width(), panel.height()), grid[i]);
        }
    }
}

QTEST_MAIN(TestArtPreviews)
#include "TestArtPreviews.moc"
