#include "HotkeyCategory.h"

#include <QSet>
#include <QTest>

// The tables feed the files, the art and the screens; these checks catch a
// mistyped row that the compile-time checks cannot see.
class TestCategoryTables : public QObject
{
    Q_OBJECT
private slots:
    void records_data();
    void records();
    void tabOrderIsAPermutation();
    void buildingsAltarTabsBottomUp();
    void boxesStayOnTheScreenAndApart();
    void lookupById();
};

void TestCategoryTables::records_data()
{
    QTest::addColumn<const HotkeyCategory *>("category");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("recipeLines");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("savedChoices");
    QTest::addColumn<QByteArray>("defaults");

    QTest::newRow("commands") << &Categories::commands() << "命令"
                              << "兽族命令" << 10 << 23 << "ml.dat"
                              << "mlchange.dat" << QByteArray("MPSHAOYBRU");
    QTest::newRow("heroes") << &Categories::heroes() << "英雄"
                            << "兽族英雄" << 16 << 48 << "yx.dat"
                            << "yxchange.dat" << QByteArray("WRCBCFTEWTEREXWV");
    QTest::newRow("units") << &Categories::units() << "单位"
                           << "兽族单位" << 24 << 56 << "dw.dat"
                           << "dwchange.dat" << QByteArray("GLBWTEEDOCRDCFHBMWASETVB");
    QTest::newRow("buildings") << &Categories::buildings() << "建筑"
                               << "兽族建筑" << 38 << 80 << "jz.dat"
                               << "jzchange.dat"
                               << QByteArray("PBFTHRWKBNEDLTPGTDBRENBDUGBSWTMDRMRASD");
}

void TestCategoryTables::records()
{
    QFETCH(const HotkeyCategory *, category);
    QFETCH(QString, title);
    QFETCH(QString, screen);
    QFETCH(int, boxes);
    QFETCH(int, recipeLines);
    QFETCH(QString, fragment);
    QFETCH(QString, savedChoices);
    QFETCH(QByteArray, defaults);

    QCOMPARE(QString::fromUtf8(category->title), title);
    QCOMPARE(QString::fromUtf8(category->screen), screen);
    QCOMPARE(category->boxCount, boxes);
    QCOMPARE(category->entries.size, boxes);
    QCOMPARE(category->lineRecipe.size, recipeLines);
    QCOMPARE(QString::fromLatin1(category->fragmentFile), fragment);
    QCOMPARE(QString::fromLatin1(category->savedChoicesFile), savedChoices);
    QByteArray letters;
    for (const HotkeyEntry &entry : category->entries) {
        letters += entry.defaultLetter;
        QVERIFY2(qstrlen(entry.label) > 0, "every box has a label");
    }
    QCOMPARE(letters, defaults);
}

void TestCategoryTables::tabOrderIsAPermutation()
{
    for (const HotkeyCategory *category : Categories::all()) {
        QSet<int> orders;
        for (const HotkeyEntry &entry : category->entries)
            orders.insert(entry.tabOrder);
        QCOMPARE(orders.size(), category->boxCount);
        QCOMPARE(*std::min_element(orders.begin(), orders.end()), 0);
        QCOMPARE(*std::max_element(orders.begin(), orders.end()), category->boxCount - 1);
    }
}

void TestCategoryTables::buildingsAltarTabsBottomUp()
{
    const HotkeyCategory &buildings = Categories::buildings();
    QList<int> byTabOrder(buildings.boxCount);
    for (const HotkeyEntry &entry : buildings.entries)
        byTabOrder[entry.tabOrder] = entry.box;
    QCOMPARE(byTabOrder.mid(0, 6), (QList<int>{0, 4, 3, 2, 1, 5}));
    for (int place = 5; place < buildings.boxCount; ++place)
        QCOMPARE(byTabOrder[place], place);
}

void TestCategoryTables::boxesStayOnTheScreenAndApart()
{
    // The editors' client area is 797 x 546, with the bottom bar from y = 504.
    for (const HotkeyCategory *category : Categories::all()) {
        QList<QPair<int, int>> seen;
        for (const HotkeyEntry &entry : category->entries) {
            QCOMPARE(entry.leftTwips % 15, 0);
            QCOMPARE(entry.topTwips % 15, 0);
            QVERIFY(entry.left() >= 0 && entry.left() + kBoxWidth <= 797);
            QVERIFY(entry.top() >= 46 && entry.top() + kBoxHeight <= 504);
            for (const auto &other : seen) {
                const bool apart = qAbs(other.first - entry.left()) >= kBoxWidth ||
                                   qAbs(other.second - entry.top()) >= kBoxHeight;
                QVERIFY2(apart, qPrintable(QStringLiteral("%1 box %2 overlaps another")
                                               .arg(category->id)
                                               .arg(entry.box)));
            }
            seen.append({entry.left(), entry.top()});
        }
    }
}

void TestCategoryTables::lookupById()
{
    for (const HotkeyCategory *category : Categories::all())
        QCOMPARE(Categories::byId(category->id), category);
    QCOMPARE(Categories::byId("orc"), nullptr);
}

QTEST_GUILESS_MAIN(TestCategoryTables)
#include "TestCategoryTables.moc"
