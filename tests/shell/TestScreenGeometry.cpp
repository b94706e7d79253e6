// Every menu screen's window and pictures at the sizes and places of the
// layout (in pixels), and where screens appear on the display.

#include "ShellFixture.h"

#include "HotkeyCategory.h"
#include "Race.h"

#include <QScreen>

class TestScreenGeometry : public QObject
{
    Q_OBJECT

private slots:
    void screens_data();
    void screens();
    void editorScreensHaveTheirClientSize();
    void firstShowCentresLaterShowsKeepThePlace();
    void growingKeepsWhatTheWindowShows();
    void backgroundDrawnUnscaledFromTheTopLeft();
    void onlyTheMainMenuCarriesTheProgramIcon();
    void picturesAreDrawnOverTheBackground();
};

namespace {

struct Placed
{
    int number;
    QRect rect;
};

} // namespace

Q_DECLARE_METATYPE(QList<Placed>)

void TestScreenGeometry::screens_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QList<Placed>>("pictures");

    QTest::newRow("main menu") << ScreenNames::mainMenu() << QSize(517, 383)
                               << QList<Placed>{
                                      {1, {16, 312, 102, 38}},   {5, {16, 312, 102, 38}},
                                      {2, {144, 312, 102, 38}},  {6, {144, 312, 102, 38}},
                                      {4, {272, 312, 102, 38}},  {7, {272, 312, 102, 38}},
                                      {3, {400, 312, 102, 38}},  {8, {400, 312, 102, 38}},
                                      {11, {464, 16, 15, 17}},   {12, {464, 16, 15, 17}},
                                      {9, {488, 16, 15, 17}},    {10, {488, 16, 15, 17}},
                                      {16, {272, 239, 102, 38}}, {17, {272, 239, 102, 38}},
                                      {18, {400, 239, 102, 38}}, {19, {400, 239, 102, 38}},
                                  };
    // Every race's category menu has the Orc's layout.
    const QList<Placed> categoryMenu{
        {1, {88, 40, 102, 38}},   {2, {88, 40, 102, 38}},  {3, {88, 120, 102, 38}},
        {4, {88, 120, 102, 38}},  {5, {88, 208, 102, 38}}, {6, {88, 208, 102, 38}},
        {7, {88, 288, 102, 38}},  {8, {88, 288, 102, 38}}, {9, {480, 336, 80, 34}},
        {10, {480, 336, 80, 34}},
    };
    for (const char *menu : {"副菜单", "人族菜单", "不死族菜单", "暗夜精灵菜单", "中立菜单"})
        QTest::newRow(menu) << QString::fromUtf8(menu) << QSize(601, 402) << categoryMenu;
    QTest::newRow("help") << ScreenNames::help() << QSize(399, 445)
                          << QList<Placed>{{1, {376, 8, 15, 17}}, {2, {376, 8, 15, 17}}};
    // Five choices and 取消, each a normal picture and its twin.
    QList<Placed> grid;
    for (int i = 0; i < 6; ++i) {
        const QRect place(24, i < 5 ? 84 + 36 * i : 270, 200, 32);
        grid << Placed{2 * i + 1, place} << Placed{2 * i + 2, place};
    }
    QTest::newRow("grid") << ScreenNames::grid() << QSize(360, 316) << grid;
}

void TestScreenGeometry::screens()
{
    QFETCH(QString, name);
    QFETCH(QSize, clientSize);
    QFETCH(QList<Placed>, pictures);

    ShellFixture run;
    QVERIFY(run.start());
    if (name != ScreenNames::mainMenu())
        run.screens().hide(ScreenNames::mainMenu());
    SkinnedScreen *screen = run.screens().show(name);
    QVERIFY(screen);
    QVERIFY(QTest::qWaitForWindowExposed(screen));

    QCOMPARE(screen->objectName(), name);
    QCOMPARE(screen->windowTitle(), name);
    QCOMPARE(screen->size(), clientSize);
    // The window it is shown in is frameless, takes its title and shows
    // exactly the screen's own rectangle.
    const QWidget *window = screen->window();
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window->windowTitle(), name);
    QCOMPARE(window->mask(), QRegion(QRect(screen->mapTo(window, QPoint(0, 0)), clientSize)));
    QCOMPARE(screen->minimumSize(), clientSize);
    QCOMPARE(screen->maximumSize(), clientSize);

    QCOMPARE(screen->findChildren<Picture *>().size(), pictures.size());
    for (const Placed &placed : pictures) {
        const QString image = QStringLiteral("Image%1").arg(placed.number);
        const auto *picture = screen->findChild<Picture *>(image);
        QVERIFY2(picture, qPrintable(image));
        QCOMPARE(picture->geometry(), placed.rect);
        QVERIFY2(!picture->pixmap().isNull(), qPrintable(image));
        // Pictures are shown at their own size, never scaled.
        QCOMPARE(picture->pixmap().size(), placed.rect.size());
    }
}

void TestScreenGeometry::editorScreensHaveTheirClientSize()
{
    ShellFixture run;
    QVERIFY(run.start());
    // The Orc's are loaded at start-up, the other races' when shown.
    for (const HotkeyCategory *category : Categories::all()) {
        const QString name = QString::fromUtf8(category->screen);
        const SkinnedScreen *editor = run.screens().load(name);
        QVERIFY2(editor, qPrintable(name));
        // Every race's 797 x 546; the neutral heroes, units and buildings
        // larger, for their boxes.
        const bool race = &Races::of(*category) != Races::byId("neutral");
        const QSize size(category->size.width, category->size.height);
        QCOMPARE(editor->size(), size);
        if (race || category->kind == CategoryKind::Items)
            QCOMPARE(size, QSize(797, 546));
        else
            QCOMPARE(size, QSize(1024, 700));
    }
}

namespace {

// Where the screen is on the display, off the centre of the available area.
QPoint offCentre(const SkinnedScreen *screen)
{
    const QRect onDisplay(screen->mapToGlobal(QPoint(0, 0)), screen->size());
    return onDisplay.center() - screen->screen()->availableGeometry().center();
}

bool centred(const SkinnedScreen *screen)
{
    const QPoint offset = offCentre(screen);
    return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
}

} // namespace

void TestScreenGeometry::firstShowCentresLaterShowsKeepThePlace()
{
    ShellFixture run;
    SkinnedScreen *menu = run.start();
    QVERIFY(menu);
    QVERIFY2(centred(menu), qPrintable(QStringLiteral("off centre by %1, %2")
                                           .arg(offCentre(menu).x())
                                           .arg(offCentre(menu).y())));

    // Orc, then back: the category menu was centred, then comes back where it
    // was, even though the window was moved (as a window manager might).
    SkinnedScreen *categories = run.screens().screen(ScreenNames::categoryMenu());
    Pointer::press(menu, Pointer::centreOf(menu, 1));
    QVERIFY(categories->isVisible());
    QVERIFY(centred(categories));
    QWidget *window = run.screens().window();
    window->move(window->pos() + QPoint(30, 20));
    const QPoint moved = categories->mapToGlobal(QPoint(0, 0));
    Pointer::press(categories, Pointer::centreOf(categories, 9));
    Pointer::press(menu, Pointer::centreOf(menu, 1));
    QVERIFY(categories->isVisible());
    QCOMPARE(categories->mapToGlobal(QPoint(0, 0)), moved);

    // An editor's first show is centred again.
    Pointer::press(categories, Pointer::centreOf(categories, 1));
    const SkinnedScreen *commands = run.screens().screen(ScreenNames::commands());
    QVERIFY(commands && commands->isVisible());
    QVERIFY(centred(commands));
}

void TestScreenGeometry::growingKeepsWhatTheWindowShows()
{
    // The window grows to the largest screen while the main menu is up, and
    // readies the rest of its image then: the menu must be whole in it, as
    // the display is handed it, not painted over.
    ShellFixture run;
    SkinnedScreen *menu = run.start();
    QVERIFY(menu);
    QWidget *window = run.screens().window();
    QCOMPARE(window->size(), menu->size());
    run.screens().makeRoomFor(QSize(1024, 700));
    QCOMPARE(window->size(), QSize(1024, 700));
    QVERIFY(centred(menu));

    const QImage image = window->screen()
                             ->grabWindow(window->winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(1024, 700));
    const QImage own = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.copy(menu->geometry()), own);
}

void TestScreenGeometry::backgroundDrawnUnscaledFromTheTopLeft()
{
    // A 4 x 3 picture on a 6 x 5 screen: copied pixel for pixel at the top
    // left, the window colour elsewhere.
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(QColor(200, 10, 10));
    picture.setPixel(3, 2, qRgb(10, 200, 10));
    const QString file = QDir::temp().filePath(QStringLiteral("varnok_background_test.png"));
    QVERIFY(picture.save(file));

    SkinnedScreen screen(QStringLiteral("background"), QSize(6, 5), file);
    const QImage drawn = screen.grab().toImage();
    QFile::remove(file);
    QCOMPARE(drawn.size(), QSize(6, 5));
    QCOMPARE(drawn.pixelColor(0, 0), QColor(200, 10, 10));
    QCOMPARE(drawn.pixelColor(3, 2), QColor(10, 200, 10));
    const QColor window = screen.palette().color(QPalette::Window);
    QCOMPARE(drawn.pixelColor(4, 0), window);
    QCOMPARE(drawn.pixelColor(0, 3), window);
}

void TestScreenGeometry::onlyTheMainMenuCarriesTheProgramIcon()
{
    ShellFixture run;
    SkinnedScreen *menu = run.start();
    QVERIFY(menu);
    // Read a moment after the first frame.
    QTRY_VERIFY(menu->testAttribute(Qt::WA_SetWindowIcon));
    QCOMPARE(menu->windowIcon().pixmap(QSize(76, 80)).size(), QSize(76, 80));

    const QString others[] = {ScreenNames::categoryMenu(), ScreenNames::help(),
                              ScreenNames::commands(),     ScreenNames::heroes(),
                              ScreenNames::units(),        ScreenNames::buildings()};
    for (const QString &name : others) {
        const SkinnedScreen *screen = run.screens().screen(name);
        QVERIFY2(screen, qPrintable(name));
        QVERIFY2(!screen->testAttribute(Qt::WA_SetWindowIcon), qPrintable(name));
    }

    // The window shows the icon while the main menu is up, and only then.
    const QWidget *window = menu->window();
    QCOMPARE(window->windowIcon().pixmap(QSize(76, 80)).size(), QSize(76, 80));
    SkinnedScreen *help = run.screens().screen(ScreenNames::help());
    Pointer::press(menu, Pointer::centreOf(menu, 11));
    QVERIFY(help->isVisible());
    QVERIFY(window->windowIcon().isNull());
    Pointer::press(help, Pointer::centreOf(help, 1));
    QVERIFY(menu->isVisible());
    QCOMPARE(window->windowIcon().pixmap(QSize(76, 80)).size(), QSize(76, 80));
}

void TestScreenGeometry::picturesAreDrawnOverTheBackground()
{
    // What the player sees: each visible picture's own pixels where it is
    // opaque, the background through its transparent ends, and nothing of
    // the hidden twin beneath.
    ShellFixture fixture;
    SkinnedScreen *menu = fixture.start();
    QVERIFY(menu);
    const QImage seen = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage background =
        QImage(":/art/main_background.jpg").convertToFormat(QImage::Format_RGB32);
    const QImage orc = QImage(":/art/race_orc.gif").convertToFormat(QImage::Format_ARGB32);
    const QImage orcRed = QImage(":/art/race_orc_red.gif").convertToFormat(QImage::Format_ARGB32);
    const QPoint origin(16, 312); // Image1 and its twin Image5

    int opaque = 0;
    int transparent = 0;
    int unlikeTwin = 0;
    for (int y = 0; y < orc.height(); ++y) {
        for (int x = 0; x < orc.width(); ++x) {
            const QRgb drawn = seen.pixel(origin + QPoint(x, y));
            const QRgb own = orc.pixel(x, y);
            if (qAlpha(own) == 255) {
                QCOMPARE(drawn, own | 0xff000000u);
                ++opaque;
                if (orcRed.pixel(x, y) != own)
                    ++unlikeTwin;
            } else if (qAlpha(own) == 0) {
                QCOMPARE(drawn, background.pixel(origin + QPoint(x, y)));
                ++transparent;
            }
        }
    }
    QVERIFY(opaque > 1000);
    QVERIFY(transparent > 0);
    QVERIFY(unlikeTwin > 100);
}

QTEST_MAIN(TestScreenGeometry)
#include "TestScreenGeometry.moc"
