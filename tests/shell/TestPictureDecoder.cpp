// The workers that decode pictures ahead of their first draw: what they hand
// over is what a decode on the spot gives, whoever gets to a file first, and
// the "ready" calls keep their promise.
#include "PictureDecoder.h"

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QtTest>

#include <memory>

class TestPictureDecoder : public QObject
{
    Q_OBJECT

private slots:
    void handsOverWhatADirectDecodeGives_data();
    void handsOverWhatADirectDecodeGives();
    void readyMeansEveryFileIsDecoded_data();
    void readyMeansEveryFileIsDecoded();
    void readyIsDroppedWithItsContext();
    void takesAFileTheBackgroundHasNotFinished();
    void missingFileGivesNoPicture();
};

namespace {

QImage direct(const QString &file)
{
    return QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage handedOver(const QString &file)
{
    return PictureDecoder::pixmap(file).toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
}

} // namespace

void TestPictureDecoder::handsOverWhatADirectDecodeGives_data()
{
    QTest::addColumn<QString>("file");
    // A background JPEG, and a GIF whose transparent ends must stay so.
    QTest::newRow("jpeg") << QStringLiteral(":/art/main_background.jpg");
    QTest::newRow("gif, transparent") << QStringLiteral(":/art/category_units.gif");
    QTest::newRow("large jpeg") << QStringLiteral(":/art/neutral_buildings_background.jpg");
}

void TestPictureDecoder::handsOverWhatADirectDecodeGives()
{
    QFETCH(QString, file);
    bool ready = false;
    QObject context;
    PictureDecoder::decodeWhenIdle({file}, &context, [&ready] { ready = true; });
    QVERIFY(!ready); // never before the event loop runs
    QTRY_VERIFY(ready);
    QVERIFY(PictureDecoder::isReady(file));

    const QPixmap first = PictureDecoder::pixmap(file);
    QVERIFY(!first.isNull());
    QCOMPARE(handedOver(file), direct(file));
    // Every later picture of the file shares the one decoded copy.
    QCOMPARE(PictureDecoder::pixmap(file).cacheKey(), first.cacheKey());
    QVERIFY(PictureDecoder::isReady(file));
}

void TestPictureDecoder::readyMeansEveryFileIsDecoded_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("forAShowFirst");
    // Asked for a show first, the files are the first worker's; asked for a
    // show second, the first worker takes over those the background worker
    // has not started. Either way the background call must not report ready
    // before the other worker is done with them.
    QTest::newRow("queued for a show before")
        << QStringList{QStringLiteral(":/art/heroes_background.jpg"),
                       QStringLiteral(":/art/human_heroes_background.jpg"),
                       QStringLiteral(":/art/back.jpg")}
        << true;
    QTest::newRow("taken over for a show")
        << QStringList{QStringLiteral(":/art/neutral_heroes_background.jpg"),
                       QStringLiteral(":/art/neutral_items_background.jpg"),
                       QStringLiteral(":/art/neutral_menu_background.jpg")}
        << false;
}

void TestPictureDecoder::readyMeansEveryFileIsDecoded()
{
    QFETCH(QStringList, files);
    QFETCH(bool, forAShowFirst);
    if (forAShowFirst)
        PictureDecoder::decodeAhead(files);
    QStringList notReady;
    bool ready = false;
    QObject context;
    PictureDecoder::decodeWhenIdle(files.mid(1), &context, [&] {
        ready = true;
        for (const QString &file : files.mid(1)) {
            if (!PictureDecoder::isReady(file))
                notReady.append(file);
        }
    });
    if (!forAShowFirst)
        PictureDecoder::decodeAhead(files);
    QTRY_VERIFY(ready);
    QCOMPARE(notReady, QStringList());
    for (const QString &file : files)
        QCOMPARE(handedOver(file), direct(file));
}

void TestPictureDecoder::readyIsDroppedWithItsContext()
{
    auto gone = std::make_unique<QObject>();
    bool droppedRan = false;
    PictureDecoder::decodeWhenIdle({QStringLiteral(":/art/undead_units_background.jpg")},
                                   gone.get(), [&droppedRan] { droppedRan = true; });
    gone.reset();
    // A later call's ready runs after the dropped one would have.
    bool laterRan = false;
    QObject context;
    PictureDecoder::decodeWhenIdle({}, &context, [&laterRan] { laterRan = true; });
    QTRY_VERIFY(laterRan);
    QVERIFY(!droppedRan);
}

void TestPictureDecoder::takesAFileTheBackgroundHasNotFinished()
{
    // The GUI thread asks at once for the first of a queue, which the
    // background worker is likely decoding, and for the last, which it has
    // not reached: it gets the right pictures, decoded on the spot, and the
    // worker, finishing or reaching a file later, leaves it alone.
    const QStringList files{QStringLiteral(":/art/nightelf_buildings_background.jpg"),
                            QStringLiteral(":/art/nightelf_units_background.jpg"),
                            QStringLiteral(":/art/category_heroes_bright.gif")};
    bool ready = false;
    QObject context;
    PictureDecoder::decodeWhenIdle(files, &context, [&ready] { ready = true; });
    const QPixmap first = PictureDecoder::pixmap(files.first());
    const QPixmap last = PictureDecoder::pixmap(files.last());
    QCOMPARE(handedOver(files.first()), direct(files.first()));
    QCOMPARE(handedOver(files.last()), direct(files.last()));
    QTRY_VERIFY(ready);
    QCOMPARE(PictureDecoder::pixmap(files.first()).cacheKey(), first.cacheKey());
    QCOMPARE(PictureDecoder::pixmap(files.last()).cacheKey(), last.cacheKey());
    for (const QString &file : files)
        QCOMPARE(handedOver(file), direct(file));
}

void TestPictureDecoder::missingFileGivesNoPicture()
{
    const QString missing = QStringLiteral(":/art/no_such_picture.gif");
    bool ready = false;
    QObject context;
    PictureDecoder::decodeWhenIdle({missing}, &context, [&ready] { ready = true; });
    QTRY_VERIFY(ready);
    QVERIFY(PictureDecoder::pixmap(missing).isNull());
    QVERIFY(!PictureDecoder::isReady(missing));
}

QTEST_MAIN(TestPictureDecoder)
#include "TestPictureDecoder.moc"
