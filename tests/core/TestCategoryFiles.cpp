/*
 * Checks that each category in startupOrder() has as many entries as its boxCount states, stopping
 * at the first mismatch.
 */
#include "HotkeyCategory.h"

#include <QTest>

class TestCategoryFiles : public QObject
{
    Q_OBJECT
private slots:
    void countsMatchRecords();
};

void TestCategoryFiles::countsMatchRecords()
{
    for (const HotkeyCategory *c : Categories::startupOrder())
        QCOMPARE(c->entries.size, c->boxCount);
}

QTEST_GUILESS_MAIN(TestCategoryFiles)
#include "TestCategoryFiles.moc"
