// The application set-up that main() runs: message boxes speak Chinese from
// the translation built into the executable, not from a system folder.

#include "MessageBox.h"
#include "ProgramSetup.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

class TestProgramSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void translationIsBuiltIn();
    void messageBoxButtonsAreChinese_data();
    void messageBoxButtonsAreChinese();
};

void TestProgramSetup::initTestCase()
{
    setUpApplication();
    QVERIFY(!QApplication::quitOnLastWindowClosed());
    // Qt's texts come with the first message box, whenever it comes.
    MessageBox::setTestHook([](const MessageBox::Shown &) { return QMessageBox::Ok; });
    MessageBox::information(nullptr, QStringLiteral("Varnok"), QStringLiteral("注意"));
    MessageBox::setTestHook({});
}

void TestProgramSetup::translationIsBuiltIn()
{
    QFile embedded(QStringLiteral(":/translations/qtbase_zh_CN.qm"));
    QVERIFY(embedded.open(QIODevice::ReadOnly));
    QVERIFY(embedded.size() > 1000);
}

void TestProgramSetup::messageBoxButtonsAreChinese_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");

    QTest::newRow("OK") << int(QMessageBox::Ok) << QStringLiteral("确定");
    QTest::newRow("Retry") << int(QMessageBox::Retry) << QStringLiteral("重试");
    QTest::newRow("Abort") << int(QMessageBox::Abort) << QStringLiteral("中止");
}

void TestProgramSetup::messageBoxButtonsAreChinese()
{
    QFETCH(int, button);
    QFETCH(QString, text);

    QMessageBox box;
    box.setStandardButtons(QMessageBox::StandardButton(button));
    QAbstractButton *shown = box.button(QMessageBox::StandardButton(button));
    QVERIFY(shown);
    // Accelerators such as "&R" are not part of what the player reads.
    QCOMPARE(shown->text().remove(QRegularExpression(QStringLiteral("\\(?&\\w\\)?"))), text);
}

QTEST_MAIN(TestProgramSetup)
#include "TestProgramSetup.moc"
