// The worker that decodes pictures ahead of their first draw: what it hands
// over is what a decode on the spot gives, whoever gets to a file first, and
// its "ready" calls keep their promise.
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
    void readyMeansEveryFileIsDecoded();
    void readyIsDroppedWithItsContext();
    void takesAFileTheWorkerHasNotReached();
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
    PictureDecoder::decodeAhead({file}, &context, [&ready] { ready = true; });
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

void TestPictureDecoder::readyMeansEveryFileIsDecoded()
{
    // The first call queues the files; the second asks for some of the same,
    // which it must not report ready before the first call's worker is done.
    const QStringList files{QStringLiteral(":/art/heroes_background.jpg"),
                            QStringLiteral(":/art/human_heroes_background.jpg"),
                            QStringLiteral(":/art/back.jpg")};
    PictureDecoder::decodeAhead(files);
    QStringList notReady;
    bool ready = false;
    QObject context;
    PictureDecoder::decodeAhead(files.mid(1), &context, [&] {
        ready = true;
        for (const QString &file : files) {
            if (!PictureDecoder::isReady(file))
                notReady.append(file);
        }
    });
    QTRY_VERIFY(ready);
    QCOMPARE(notReady, QStringList());
}

void TestPictureDecoder::readyIsDroppedWithItsContext()
{
    auto gone = std::make_unique<QObject>();
    bool droppedRan = false;
    PictureDecoder::decodeAhead({QStringLiteral(":/art/undead_units_background.jpg")}, gone.get(),
                                [&droppedRan] { droppedRan = true; });
    gone.reset();
    // A later call's ready runs after the dropped one would have.
    bool laterRan = false;
    QObject context;
    PictureDecoder::decodeAhead({}, &context, [&laterRan] { laterRan = true; });
    QTRY_VERIFY(laterRan);
    QVERIFY(!droppedRan);
}

void TestPictureDecoder::takesAFileTheWorkerHasNotReached()
{
    // The GUI thread asks for the last of a queue at once: it gets the right
    // picture, decoded on the spot or by the worker, and the worker, reaching
    // the file later, leaves it alone.
    const QStringList files{QStringLiteral(":/art/nightelf_buildings_background.jpg"),
                            QStringLiteral(":/art/nightelf_units_background.jpg"),
                            QStringLiteral(":/art/category_heroes_bright.gif")};
    bool ready = false;
    QObject context;
    PictureDecoder::decodeAhead(files, &context, [&ready] { ready = true; });
    const QPixmap taken = PictureDecoder::pixmap(files.last());
    QCOMPARE(handedOver(files.last()), direct(files.last()));
    QTRY_VERIFY(ready);
    QCOMPARE(PictureDecoder::pixmap(files.last()).cacheKey(), taken.cacheKey());
    for (const QString &file : files)
        QCOMPARE(handedOver(file), direct(file));
}

void TestPictureDecoder::missingFileGivesNoPicture()
{
    const QString missing = QStringLiteral(":/art/no_such_picture.gif");
    bool ready = false;
    QObject context;
    PictureDecoder::decodeAhead({missing}, &context, [&ready] { ready = true; });
    QTRY_VERIFY(ready);
    QVERIFY(PictureDecoder::pixmap(missing).isNull());
    QVERIFY(!PictureDecoder::isReady(missing));
}

QTEST_MAIN(TestPictureDecoder)
#include "TestPictureDecoder.moc"
