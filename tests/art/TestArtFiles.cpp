/*
 * Opens the embedded pictures under :/art/ and checks size, file format, transparency and hover
 * twins, one table row per picture or pair. QtTest runs each _data slot first and then calls the
 * slot of the same name once per row, so a failure names the picture concerned. Expected sizes
 * come from the menu layouts and the editor geometry where these give one, and many file names are
 * built from race ids, so a change in those tables changes what is demanded here. The slots share
 * no state.
 */
#include "HotkeyCategory.h"
#include "Race.h"
#include "editor/EditorPictures.h"
#include "shell/MenuLayout.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QTest>

namespace {

// The plates of the main menu and of the race menus, each with its twin.
QStringList plates()
{
    // A race with the id "orc" must bring race_orc.gif and race_orc_red.gif, so a race added to
    // Races::all() fails here until both plates are embedded.
    QStringList names;
    for (const Race &race : Races::all()) {
        const QString plate = QStringLiteral("race_") + QString::fromLatin1(race.id);
        names << plate + ".gif" << plate + "_red.gif";
    }
    // The four kinds are listed again in twinsDiffer_data(); a new kind has to be added in both
    // places.
    for (const char *kind : {"commands", "heroes", "buildings", "units"}) {
        const QString plate = QStringLiteral("category_") + QString::fromLatin1(kind);
        names << plate + ".gif" << plate + "_bright.gif";
    }
    return names;
}

} // namespace

// Every picture the screens load must be embedded, have exactly the size its
// place on the screen needs, and come in the format the screen expects.
class TestArtFiles : public QObject
{
    Q_OBJECT

private slots:
    void pictureHasSizeAndFormat_data();
    void pictureHasSizeAndFormat();
    void platesHaveTransparentEnds_data();
    void platesHaveTransparentEnds();
    void twinsDiffer_data();
    void twinsDiffer();
    void iconIsOpaqueRgb();
};

void TestArtFiles::pictureHasSizeAndFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");

    // Every picture once, with the size of the place the screens give it.
    QMap<QString, QSize> sizes;
    // The map is keyed by file name, so a picture used by several menus gives one row, and the
    // size inserted last is the one checked.
    const auto menu = [&sizes](const MenuLayout &layout, QSize background) {
        sizes.insert(QString::fromLatin1(layout.background), background);
        for (const LayoutPicture &picture : layout.pictures) {
            // Dividing a QSize rounds to the nearest whole pixel instead of cutting off.
            sizes.insert(QString::fromLatin1(picture.resource),
                         QSize(picture.widthTwips, picture.heightTwips) / kTwipsPerPixel);
        }
    };
    menu(MenuLayouts::mainMenu(), QSize(517, 384));
    menu(MenuLayouts::help(), QSize(400, 444));
    // Cuts the six characters of the prefix by length, turning ":/art/ok.jpg" into "ok.jpg",
    // because the keys are bare names and the test slot puts the prefix back.
    const auto art = [](const QString &path) { return path.mid(QStringLiteral(":/art/").size()); };
    for (const Race &race : Races::all()) {
        menu(MenuLayouts::raceMenu(race), QSize(602, 403));
        for (const HotkeyCategory *category : race.menuOrder()) {
            // 3 pixels wider and 5 taller than the screen, as the Orc's.
            sizes.insert(art(editorBackground(*category)),
                         EditorGeometry::clientSize(*category) + QSize(3, 5));
            sizes.insert(art(editorTitleImage(*category)), EditorGeometry::title(*category).size());
        }
    }
    // Only the sizes of these rectangles count here. The bright twin must have the same size, as
    // it is shown in the same place.
    const struct
    {
        const char *name;
        QRect place;
    } bar[] = {{"restore", EditorGeometry::kRestore},
               {"ok", EditorGeometry::kOk},
               {"cancel", EditorGeometry::kCancel}};
    for (const auto &button : bar) {
        sizes.insert(QString::fromLatin1(button.name) + ".jpg", button.place.size());
        sizes.insert(QString::fromLatin1(button.name) + "_bright.jpg", button.place.size());
    }
    // No layout above names the program's icon, so its size is given by hand.
    sizes.insert(QStringLiteral("varnok.png"), QSize(76, 80));

    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
        const QString suffix = QFileInfo(it.key()).suffix();
        // Qt calls the format of a .jpg file "jpeg", while the other suffixes used here equal Qt's
        // names: "ok.jpg" expects "jpeg", "varnok.png" expects "png".
        const QByteArray format = suffix == QLatin1String("jpg") ? "jpeg" : suffix.toLatin1();
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value() << format;
    }
}

void TestArtFiles::pictureHasSizeAndFormat()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);

    QImageReader reader(QStringLiteral(":/art/") + name);
    // Has to come before read(), since the reader reports the format only until the image is read.
    // A missing file gives an empty format and fails here, and so does a GIF renamed to .jpg.
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void TestArtFiles::platesHaveTransparentEnds_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &plate : plates())
        QTest::newRow(qPrintable(plate)) << plate;
}

void TestArtFiles::platesHaveTransparentEnds()
{
    QFETCH(QString, name);
    // The conversion gives each pixel an explicit alpha value whatever palette the file has. A
    // plate without transparency becomes 255 throughout and fails at the first corner.
    const QImage image =
        QImage(QStringLiteral(":/art/") + name).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    QVERIFY(image.hasAlphaChannel());

    // The four corners show the screen behind the plate.
    const int right = image.width() - 1;
    // For a plate of 102 by 38, right is 101 and bottom is 37. Clear points then include (1, 1)
    // and (100, 36), and the solid ones are (51, 19), (51, 1), (51, 36), (20, 19) and (81, 19).
    const int bottom = image.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom),
                                QPoint(right, bottom), QPoint(1, 1), QPoint(right - 1, bottom - 1)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    // The face and the middle of the outer edges are solid.
    for (const QPoint solid :
         {QPoint(image.width() / 2, image.height() / 2), QPoint(image.width() / 2, 1),
          QPoint(image.width() / 2, bottom - 1), QPoint(20, image.height() / 2),
          QPoint(right - 20, image.height() / 2)})
        QCOMPARE(qAlpha(image.pixel(solid)), 255);
}

void TestArtFiles::twinsDiffer_data()
{
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("twin");
    const auto add = [](const QString &normal, const QString &twin) {
        QTest::newRow(qPrintable(normal)) << normal << twin;
    };
    for (const Race &race : Races::all()) {
        const QString plate = QStringLiteral("race_") + QString::fromLatin1(race.id);
        add(plate + ".gif", plate + "_red.gif");
    }
    for (const char *kind : {"commands", "heroes", "buildings", "units"}) {
        const QString plate = QStringLiteral("category_") + QString::fromLatin1(kind);
        add(plate + ".gif", plate + "_bright.gif");
    }
    // These buttons are not derived from any table, so a new one is compared with its twin only
    // once it is named here.
    for (const char *name : {"help", "close"})
        add(QString::fromLatin1(name) + ".gif", QString::fromLatin1(name) + "_red.gif");
    for (const char *name : {"back", "restore", "ok", "cancel"})
        add(QString::fromLatin1(name) + ".jpg", QString::fromLatin1(name) + "_bright.jpg");
}

// A hover twin that looked like its normal picture would give the player
// no sign that the button reacts. The highlighted twin is the brighter one.
void TestArtFiles::twinsDiffer()
{
    QFETCH(QString, normal);
    QFETCH(QString, twin);
    const QImage a =
        QImage(QStringLiteral(":/art/") + normal).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(QStringLiteral(":/art/") + twin).convertToFormat(QImage::Format_ARGB32);
    // Must hold before the loop, which reads both images at the same coordinates. Two missing
    // pictures are both 0 by 0 and pass this line, but then fail below because 0 is not greater
    // than 0.
    QCOMPARE(a.size(), b.size());

    // Sums absolute differences, so lighter and darker pixels cannot cancel out; alpha is not
    // counted. A plate of 102 by 38 has 3876 pixels and needs more than 23256, which is an average
    // above 2 levels in each of the three channels.
    qint64 difference = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            difference +=
                qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    // On average at least a few levels per channel and pixel.
    QVERIFY2(difference > qint64(a.width()) * a.height() * 6,
             qPrintable(QStringLiteral("%1 and %2 look the same").arg(normal, twin)));
}

void TestArtFiles::iconIsOpaqueRgb()
{
    QImageReader reader(QStringLiteral(":/art/varnok.png"));
    const QImage icon = reader.read();
    QCOMPARE(icon.size(), QSize(76, 80));
    QVERIFY(!icon.hasAlphaChannel());
    // PNG header: 8 bits per sample, colour type 2 (RGB without alpha).
    QFile file(QStringLiteral(":/art/varnok.png"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The PNG signature takes 8 bytes, the chunk length and type 8, width and height 8 more, so
    // bit depth is byte 24 and colour type byte 25. Reading them raw tests the file as stored, not
    // Qt's decoded image.
    const QByteArray header = file.read(26);
    QCOMPARE(int(header.at(24)), 8);
    QCOMPARE(int(header.at(25)), 2);

    // The .ico file has no row in the size table, so its format and readability are checked here.
    QImageReader ico(QStringLiteral(":/art/varnok.ico"));
    QCOMPARE(ico.format(), QByteArray("ico"));
    QVERIFY(!ico.read().isNull());
}

QTEST_MAIN(TestArtFiles)
#include "TestArtFiles.moc"
