#include "HotkeyCategory.h"

#include <QTest>

class TestCategoryTables : public QObject
{
    Q_OBJECT
private slots:
    void countsMatchRecords();
};

void TestCategoryTables::countsMatchRecords()
{
    for (const HotkeyCategory *c : Categories::startupOrder())
        QCOMPARE(c->entries.size, c->boxCount);
}

QTEST_GUILESS_MAIN(TestCategoryTables)
#include "TestCategoryTables.moc"
