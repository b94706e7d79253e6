#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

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

    const auto add = [](const char *name, int w, int h, const char *format) {
        QTest::newRow(name) << QString::fromLatin1(name) << QSize(w, h) << QByteArray(format);
    };
    add("main_background.jpg", 517, 384, "jpeg");
    add("category_background.jpg", 602, 403, "jpeg");
    add("help_background.jpg", 400, 444, "jpeg");
    for (const char *editor : {"commands_background.jpg", "heroes_background.jpg",
                               "units_background.jpg", "buildings_background.jpg"})
        add(editor, 800, 551, "jpeg");
    for (const char *plate :
         {"race_orc.gif", "race_orc_red.gif", "race_undead.gif", "race_undead_red.gif",
          "race_human.gif", "race_human_red.gif", "race_nightelf.gif", "race_nightelf_red.gif",
          "category_commands.gif", "category_commands_bright.gif", "category_heroes.gif",
          "category_heroes_bright.gif", "category_buildings.gif", "category_buildings_bright.gif",
          "category_units.gif", "category_units_bright.gif"})
        add(plate, 102, 38, "gif");
    add("sketch_undead.jpg", 206, 298, "jpeg");
    add("sketch_human.jpg", 206, 297, "jpeg");
    add("sketch_nightelf.jpg", 206, 298, "jpeg");
    for (const char *small : {"help.gif", "help_red.gif", "close.gif", "close_red.gif"})
        add(small, 15, 17, "gif");
    for (const char *button : {"back.jpg", "back_bright.jpg", "ok.jpg", "ok_bright.jpg",
                               "cancel.jpg", "cancel_bright.jpg"})
        add(button, 80, 34, "jpeg");
    add("restore.jpg", 97, 34, "jpeg");
    add("restore_bright.jpg", 97, 34, "jpeg");
    add("varnok.png", 76, 80, "png");
}

void TestArtFiles::pictureHasSizeAndFormat()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);

    QImageReader reader(QStringLiteral(":/art/") + name);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void TestArtFiles::platesHaveTransparentEnds_data()
{
    QTest::addColumn<QString>("name");
    for (const char *plate :
         {"race_orc.gif", "race_orc_red.gif", "race_undead.gif", "race_undead_red.gif",
          "race_human.gif", "race_human_red.gif", "race_nightelf.gif", "race_nightelf_red.gif",
          "category_commands.gif", "category_commands_bright.gif", "category_heroes.gif",
          "category_heroes_bright.gif", "category_buildings.gif", "category_buildings_bright.gif",
          "category_units.gif", "category_units_bright.gif"})
        QTest::newRow(plate) << QString::fromLatin1(plate);
}

void TestArtFiles::platesHaveTransparentEnds()
{
    QFETCH(QString, name);
    const QImage image =
        QImage(QStringLiteral(":/art/") + name).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    QVERIFY(image.hasAlphaChannel());

    // The four corners show the screen behind the plate.
    const int right = image.width() - 1;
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
    const auto add = [](const char *normal, const char *twin) {
        QTest::newRow(normal) << QString::fromLatin1(normal) << QString::fromLatin1(twin);
    };
    add("race_orc.gif", "race_orc_red.gif");
    add("race_undead.gif", "race_undead_red.gif");
    add("race_human.gif", "race_human_red.gif");
    add("race_nightelf.gif", "race_nightelf_red.gif");
    add("help.gif", "help_red.gif");
    add("close.gif", "close_red.gif");
    add("category_commands.gif", "category_commands_bright.gif");
    add("category_heroes.gif", "category_heroes_bright.gif");
    add("category_buildings.gif", "category_buildings_bright.gif");
    add("category_units.gif", "category_units_bright.gif");
    add("back.jpg", "back_bright.jpg");
    add("restore.jpg", "restore_bright.jpg");
    add("ok.jpg", "ok_bright.jpg");
    add("cancel.jpg", "cancel_bright.jpg");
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
    QCOMPARE(a.size(), b.size());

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
    const QByteArray header = file.read(26);
    QCOMPARE(int(header.at(24)), 8);
    QCOMPARE(int(header.at(25)), 2);

    QImageReader ico(QStringLiteral(":/art/varnok.ico"));
    QCOMPARE(ico.format(), QByteArray("ico"));
    QVERIFY(!ico.read().isNull());
}

QTEST_MAIN(TestArtFiles)
#include "TestArtFiles.moc"
