// The Chinese wording of file failures: which file, what went wrong, and the
// system's own reason.

#include "FileErrorText.h"

#include <QTest>

class TestFileErrorText : public QObject
{
    Q_OBJECT

private slots:
    void describe_data();
    void describe();
    void severalFailuresOnePerLine();
};

void TestFileErrorText::describe_data()
{
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none") << int(FileResult::Problem::None) << QString() << QString();
    QTest::newRow("read") << int(FileResult::Problem::CannotRead)
                          << QStringLiteral("Permission denied")
                          << QStringLiteral("无法读取文件“x.dat”。（系统原因：Permission denied）");
    QTest::newRow("write") << int(FileResult::Problem::CannotWrite)
                           << QStringLiteral("No space left on device")
                           << QStringLiteral(
                                  "无法写入文件“x.dat”。（系统原因：No space left on device）");
    QTest::newRow("delete without reason") << int(FileResult::Problem::CannotDelete) << QString()
                                           << QStringLiteral("无法删除文件“x.dat”。");
}

void TestFileErrorText::describe()
{
    QFETCH(int, problem);
    QFETCH(QString, reason);
    QFETCH(QString, expected);

    const FileResult result{static_cast<FileResult::Problem>(problem), QStringLiteral("x.dat"),
                            reason};
    QCOMPARE(describeFileError(result), expected);
}

void TestFileErrorText::severalFailuresOnePerLine()
{
    const QString text = describeFileErrors({
        FileResult::failure(FileResult::Problem::CannotWrite, QStringLiteral("yx.dat"), {}),
        FileResult::success(QStringLiteral("dw.dat")),
        FileResult::failure(FileResult::Problem::CannotWrite, QStringLiteral("ml.dat"), {}),
    });
    QCOMPARE(text, QStringLiteral("无法写入文件“yx.dat”。\n无法写入文件“ml.dat”。"));
}

QTEST_GUILESS_MAIN(TestFileErrorText)
#include "TestFileErrorText.moc"
