#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The committed pictures must be exactly what the art tool draws from the
// current sources: a label changed in the category tables, or a drawing
// changed in the tool, must not leave stale pictures behind.
class TestArtRegenerates : public QObject
{
    Q_OBJECT

private slots:
    void committedPicturesMatchTheTool();
};

void TestArtRegenerates::committedPicturesMatchTheTool()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());

    QProcess tool;
    tool.start(QStringLiteral(VARNOK_ART_TOOL), {out.path()});
    QVERIFY(tool.waitForFinished(60000));
    QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
             tool.readAllStandardError().constData());

    const QDir committed(QStringLiteral(VARNOK_ART_DIR));
    const QStringList drawn = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    // The tool draws every committed picture and nothing else.
    const QStringList pictures =
        committed.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.gif"),
                             QStringLiteral("*.png"), QStringLiteral("*.ico")},
                            QDir::Files, QDir::Name);
    QCOMPARE(drawn, pictures);
    for (const QString &name : drawn) {
        QFile fresh(QDir(out.path()).filePath(name));
        QFile kept(committed.filePath(name));
        QVERIFY(fresh.open(QIODevice::ReadOnly));
        QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(name + " is not committed"));
        QVERIFY2(fresh.readAll() == kept.readAll(),
                 qPrintable(name + " differs from the tool's drawing; run the 'art' target"));
    }
}

QTEST_MAIN(TestArtRegenerates)
#include "TestArtRegenerates.moc"
