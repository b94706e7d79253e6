/*
 * Loads each screen through a ScreenManager and compares the geometry of its numbered pictures
 * with the rectangles in the art tool's ScreenLayout. Each data row holds a screen name, a list of
 * picture numbers and a list of places, matched by position. Every row starts with a new working
 * folder and a new manager, so no screen carries over to the next row.
 */
#include "../../art/tool/ScreenLayout.h"

#include "Race.h"
#include "editor/EditorPictures.h"

#include "Picture.h"
#include "ScreenManager.h"
#include "ScreenNames.h"
#include "Screens.h"
#include "SkinnedScreen.h"
#include "WorkingFolder.h"

#include <QTest>

// The art tool keeps painted text clear of the places where the screens put
// their pictures. Both must name the same places, or a button would land on
// painted text; this holds the tool's copy to the real screens.
class TestArtPlacement : public QObject
{
    Q_OBJECT
private slots:
    void picturesLandWhereTheArtExpects_data();
    void picturesLandWhereTheArtExpects();
};

void TestArtPlacement::picturesLandWhereTheArtExpects_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QList<int>>("pictures");
    QTest::addColumn<QList<QRect>>("places");

    using namespace ScreenLayout;
    // Picture 4 comes before 3 because it belongs to kRaceButtons[2] and 3 to kRaceButtons[3];
    // reordering one list alone would compare the wrong pairs.
    QTest::newRow("main menu") << ScreenNames::mainMenu() << QList<int>{1, 2, 4, 3, 16, 11, 9}
                               << QList<QRect>{kRaceButtons[0], kRaceButtons[1], kRaceButtons[2],
                                               kRaceButtons[3], kNeutralButton,  kMainHelp,
                                               kMainClose};
    QTest::newRow("help") << ScreenNames::help() << QList<int>{1} << QList<QRect>{kHelpClose};
    for (const Race &race : Races::all()) {
        QTest::newRow(race.menuScreen)
            << QString::fromUtf8(race.menuScreen) << QList<int>{1, 3, 5, 7, 9}
            << QList<QRect>{kCategoryButtons[0], kCategoryButtons[1], kCategoryButtons[2],
                            kCategoryButtons[3], kBack};
        for (const HotkeyCategory *category : race.menuOrder()) {
            // The numbers of restore, ok and cancel are looked up per category, while the title
            // has one number in all editors. The places depend on the category's size.
            const EditorPictures &numbers = editorPictures(*category);
            QTest::newRow(category->screen)
                << QString::fromUtf8(category->screen)
                << QList<int>{EditorGeometry::kTitlePicture, numbers.restore, numbers.ok,
                              numbers.cancel}
                << QList<QRect>{rectOf(editorTitle(category->size)).toRect(),
                                rectOf(editorRestore(category->size)).toRect(),
                                rectOf(editorOk(category->size)).toRect(),
                                rectOf(editorCancel(category->size)).toRect()};
        }
    }
}

void TestArtPlacement::picturesLandWhereTheArtExpects()
{
    QFETCH(QString, screen);
    QFETCH(QList<int>, pictures);
    QFETCH(QList<QRect>, places);

    // Declared before the manager so that it is destroyed after it, and the old working directory
    // returns only once the manager is gone.
    WorkingFolder folder;
    ScreenManager screens;
    registerScreens(screens);
    SkinnedScreen *loaded = screens.load(screen);
    QVERIFY(loaded);
    // Runs over the picture numbers and indexes places alike, so a row needs at least as many
    // places as pictures.
    for (int i = 0; i < pictures.size(); ++i) {
        const Picture *picture = loaded->picture(pictures[i]);
        QVERIFY2(picture, qPrintable(QStringLiteral("Image%1").arg(pictures[i])));
        QCOMPARE(picture->geometry(), places[i]);
    }
    screens.unloadAll();
}

QTEST_MAIN(TestArtPlacement)
#include "TestArtPlacement.moc"
