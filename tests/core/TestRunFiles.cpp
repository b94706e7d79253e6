/*
 * Checks that each category in start-up order has as many entries as its box count says.
 */
#include "HotkeyCategory.h"

#include <QTest>

class TestRunFiles : public QObject
{
    Q_OBJECT
private slots:
    void countsMatchRecords();
};

void TestRunFiles::countsMatchRecords()
{
    for (const HotkeyCategory *c : Categories::startupOrder())
        QCOMPARE(c->entries.size, c->boxCount);
}

QTEST_GUILESS_MAIN(TestRunFiles)
#include "TestRunFiles.moc"
