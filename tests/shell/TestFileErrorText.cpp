// The Chinese wording of file failures: which file, what went wrong, and why
// in a few Chinese words.

#include "FileCommit.h"
#include "FileErrorText.h"
#include "SaveStepText.h"

#include <QRegularExpression>
#include <QTest>

// The typed columns of the tables below and QFETCH handle values by meta type, so these enums are
// declared as such. The macro has to stand at global scope and ahead of the first use of the type.
Q_DECLARE_METATYPE(FileResult::Problem)
Q_DECLARE_METATYPE(FileResult::Cause)

class TestFileErrorText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot
    // of the same name, which then runs once per row, so a pair must keep matching names.
    void describe_data();
    void describe();
    void anotherCopySaving();
    void everyCauseInChinese_data();
    void everyCauseInChinese();
    void severalFailuresOnePerLine();
    void advice_data();
    void advice();
    void saveStepSaysWhereEveryFileStands_data();
    void saveStepSaysWhereEveryFileStands();
    void outsideTheGameFolder_data();
    void outsideTheGameFolder();
};

// The table gives the whole sentence expected for one result about x.dat. It is compared exactly,
// so a changed bracket or full stop fails the row.
void TestFileErrorText::describe_data()
{
    using Problem = FileResult::Problem;
    using Cause = FileResult::Cause;
    // The values streamed into a row must follow the order and types of these columns. Qt Test
    // checks them at run time, not when compiling.
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<Cause>("cause");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");

    // No problem means no text. QString() compares equal to any empty string, so null and empty
    // results both pass.
    QTest::newRow("none") << Problem::None << Cause::None << 0 << QString();
    QTest::newRow("read") << Problem::CannotRead << Cause::NotRegularFile << 0
                          << QStringLiteral("无法读取文件“x.dat”：它不是普通文件。");
    // The code 28 is absent from the expected sentence: a cause that has its own words is told in
    // those words alone.
    QTest::newRow("write") << Problem::CannotWrite << Cause::NoSpace << 28
                           << QStringLiteral("无法写入文件“x.dat”：磁盘空间不足。");
    // Without a cause the sentence ends right after the file name, with no colon left hanging.
    QTest::newRow("delete without cause")
        << Problem::CannotDelete << Cause::None << 0 << QStringLiteral("无法删除文件“x.dat”。");
    // An unknown cause is the case where the number matters, so 1117 appears in brackets. With
    // code 0, as in the next row, there is nothing to quote and the wording changes to 原因不明 rather
    // than showing a zero.
    QTest::newRow("unknown, with its code")
        << Problem::CannotWrite << Cause::Unknown << 1117
        << QStringLiteral("无法写入文件“x.dat”：未知错误（代码 1117）。");
    QTest::newRow("unknown, no code") << Problem::CannotRead << Cause::Unknown << 0
                                      << QStringLiteral("无法读取文件“x.dat”：原因不明。");
    // A record of an unfinished save that was dropped, and why.
    QTest::newRow("abandoned, damaged")
        << Problem::Abandoned << Cause::Damaged << 0
        << QStringLiteral("上次有一次保存没有完成，但记录它的文件“x.dat”已损坏，或不是本程序写的，"
                          "本程序没有照它改动任何文件，已把它删掉。");
    // For an abandoned record the cause stands in brackets inside a longer sentence, and code 13
    // is left out. Damage, in the row above, is worked into the sentence without brackets.
    QTest::newRow("abandoned, unreadable")
        << Problem::Abandoned << Cause::PermissionDenied << 13
        << QStringLiteral("上次有一次保存没有完成，但记录它的文件“x.dat”无法读取（没有权限），"
                          "本程序没有照它改动任何文件，已把它删掉。");
}

void TestFileErrorText::describe()
{
    // QFETCH looks the column up by the variable's name, so these names must equal the strings
    // given to addColumn.
    QFETCH(FileResult::Problem, problem);
    QFETCH(FileResult::Cause, cause);
    QFETCH(int, code);
    QFETCH(QString, expected);

    QCOMPARE(describeFileError(FileResult::failure(problem, QStringLiteral("x.dat"), cause, code)),
             expected);
}

// Another copy's save under way: an OK that could not save says which file
// it could not write; a start that left the save to its owner wrote nothing,
// and says so.
void TestFileErrorText::anotherCopySaving()
{
    using Cause = FileResult::Cause;
    // The code argument is left out here, so failure() falls back on its default.
    QCOMPARE(describeFileError(FileResult::failure(FileResult::Problem::CannotWrite,
                                                   QStringLiteral("mlchange.dat"),
                                                   Cause::OtherCopySaving)),
             QStringLiteral("无法写入文件“mlchange.dat”：另一个正在运行的本程序正在保存文件。"));
    // Problem and cause are the same as above; the record file's name alone selects the other
    // sentence. The expected text spells that name out, so changing FileCommit::kRecordFile fails
    // this check too.
    QCOMPARE(describeFileError(FileResult::failure(FileResult::Problem::CannotWrite,
                                                   QString::fromLatin1(FileCommit::kRecordFile),
                                                   Cause::OtherCopySaving)),
             QStringLiteral("另一个正在运行的本程序正在保存文件（记录在“varnok-commit.dat”里），"
                            "本程序没有改动它要保存的任何文件。"));
}

// These are the bare words for a cause, without a full stop, because describeFileError() sets them
// after a colon and closes the sentence itself. Cause::AlreadyExists is checked within a whole
// sentence in outsideTheGameFolder_data().
void TestFileErrorText::everyCauseInChinese_data()
{
    using Cause = FileResult::Cause;
    QTest::addColumn<Cause>("cause");
    QTest::addColumn<QString>("words");

    QTest::newRow("permission denied") << Cause::PermissionDenied << QStringLiteral("没有权限");
    QTest::newRow("no space") << Cause::NoSpace << QStringLiteral("磁盘空间不足");
    QTest::newRow("read-only") << Cause::ReadOnlyFileSystem << QStringLiteral("磁盘是只读的");
    QTest::newRow("folder") << Cause::IsDirectory << QStringLiteral("同名的是一个文件夹");
    QTest::newRow("not regular") << Cause::NotRegularFile << QStringLiteral("它不是普通文件");
    QTest::newRow("no such file") << Cause::NoSuchFile
                                  << QStringLiteral("找不到该文件或所在的文件夹");
    QTest::newRow("in use") << Cause::InUse << QStringLiteral("文件正被别的程序使用");
    QTest::newRow("not permitted") << Cause::NotPermitted << QStringLiteral("系统不允许这个操作");
    QTest::newRow("too large") << Cause::TooLarge << QStringLiteral("文件太大");
    QTest::newRow("read-only file") << Cause::ReadOnlyFile << QStringLiteral("文件设成了只读");
    QTest::newRow("disk error") << Cause::DiskError << QStringLiteral("读写磁盘时出错");
    QTest::newRow("not the program's")
        << Cause::NotProgramsFile << QStringLiteral("里面不是本程序保存的字母");
    QTest::newRow("damaged") << Cause::Damaged << QStringLiteral("内容已损坏，或不是本程序写的");
    QTest::newRow("another copy saving")
        << Cause::OtherCopySaving << QStringLiteral("另一个正在运行的本程序正在保存文件");
    QTest::newRow("temporary file gone")
        << Cause::TemporaryFileGone << QStringLiteral("本程序刚写好的临时文件被删掉了");
    // describeCause() gets a cause and a code but no link target, so the wording stays general.
    // The sentence that names the target is checked in outsideTheGameFolder_data().
    QTest::newRow("a link to nothing")
        << Cause::DanglingLink << QStringLiteral("它是一个链接，指向的文件不存在");
    QTest::newRow("unknown") << Cause::Unknown << QStringLiteral("未知错误（代码 42）");
}

void TestFileErrorText::everyCauseInChinese()
{
    QFETCH(FileResult::Cause, cause);
    QFETCH(QString, words);

    // The same code 42 goes in with each cause. Since the comparison is exact, a cause other than
    // Unknown that printed the number would fail.
    const QString text = describeCause(cause, 42);
    // Once this has passed, text and words are equal, so the letter check below also guards the
    // table: a Latin letter typed into an expected entry fails as well. Digits are allowed, as 代码
    // 42 needs them.
    QCOMPARE(text, words);
    // No system words in a foreign language slip through.
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(text));
}

void TestFileErrorText::severalFailuresOnePerLine()
{
    // The success for dw.dat stands between two failures on purpose: it must add neither a
    // sentence nor a blank line. The failures keep their order, and codes 32 and 13 stay out of
    // the text.
    const QString text = describeFileErrors({
        FileResult::failure(FileResult::Problem::CannotWrite, QStringLiteral("yx.dat"),
                            FileResult::Cause::InUse, 32),
        FileResult::success(QStringLiteral("dw.dat")),
        FileResult::failure(FileResult::Problem::CannotWrite, QStringLiteral("ml.dat"),
                            FileResult::Cause::PermissionDenied, 13),
    });
    // The line break separates the two sentences; none follows the last one.
    QCOMPARE(text, QStringLiteral("无法写入文件“yx.dat”：文件正被别的程序使用。\n"
                                  "无法写入文件“ml.dat”：没有权限。"));
}

Q_DECLARE_METATYPE(AdvicePlatform)

void TestFileErrorText::advice_data()
{
    using Cause = FileResult::Cause;
    // The causes travel as ints, since QList<int> needs no declaration of its own as a meta type.
    // advice() casts them back to FileResult::Cause.
    QTest::addColumn<QList<int>>("causes"); // of failed writes to ml.dat, yx.dat, ...
    QTest::addColumn<AdvicePlatform>("platform");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("neverSays");

    // These fragments are shared by the rows: what one cause must say, another must not. A
    // rewording in adviceFor() has to be repeated here, or the neverSays checks would go on
    // passing without testing anything.
    const QString copy = QStringLiteral("请把本程序拷贝到魔兽的目录下运行");
    const QString admin = QStringLiteral("以管理员身份运行");
    const QString programFiles = QStringLiteral("Program Files");
    const QString folderInTheWay = QStringLiteral("名为“ml.dat”的文件夹挡住了同名的文件");

    // Write permission is where the platform matters: Windows gets the hints about the
    // administrator and Program Files, which the next row forbids elsewhere. Copying the program
    // is advised on both.
    QTest::newRow("permission, Windows")
        << QList<int>{int(Cause::PermissionDenied)} << AdvicePlatform::Windows
        << QStringList{copy, admin, programFiles} << QStringList{};
    QTest::newRow("permission, elsewhere")
        << QList<int>{int(Cause::PermissionDenied)} << AdvicePlatform::Other
        << QStringList{copy, QStringLiteral("请确认你有权在这个文件夹里写文件")}
        << QStringList{admin, programFiles};
    QTest::newRow("a folder in the way")
        << QList<int>{int(Cause::IsDirectory)} << AdvicePlatform::Windows
        << QStringList{folderInTheWay} << QStringList{copy, admin};
    QTest::newRow("a pipe in the way")
        << QList<int>{int(Cause::NotRegularFile)} << AdvicePlatform::Other
        << QStringList{QStringLiteral("名为“ml.dat”的不是普通文件")} << QStringList{copy};
    QTest::newRow("in use") << QList<int>{int(Cause::InUse)} << AdvicePlatform::Windows
                            << QStringList{QStringLiteral("请关闭正在使用该文件的程序")}
                            << QStringList{copy, admin};
    QTest::newRow("disk full") << QList<int>{int(Cause::NoSpace)} << AdvicePlatform::Other
                               << QStringList{QStringLiteral("请腾出磁盘空间")}
                               << QStringList{copy};
    // The flag is the player's own: clearing it helps, running elsewhere or as
    // administrator does not.
    QTest::newRow("read-only file, Windows")
        << QList<int>{int(Cause::ReadOnlyFile)} << AdvicePlatform::Windows
        << QStringList{QStringLiteral("右键点“ml.dat”，选“属性”，去掉“只读”前面的勾")}
        << QStringList{copy, admin, QStringLiteral("chmod")};
    QTest::newRow("read-only file, elsewhere")
        << QList<int>{int(Cause::ReadOnlyFile)} << AdvicePlatform::Other
        << QStringList{QStringLiteral("请给“ml.dat”加上写权限"), QStringLiteral("chmod u+w")}
        << QStringList{copy, admin, QStringLiteral("去掉“只读”")};
    // A failing disk is no matter of the folder or the program's place.
    QTest::newRow("disk error") << QList<int>{int(Cause::DiskError)} << AdvicePlatform::Windows
                                << QStringList{QStringLiteral("磁盘可能出了故障")}
                                << QStringList{copy, admin};
    // A missing folder does call for copying the program, but more rights would not help, so the
    // administrator hint is excluded.
    QTest::newRow("folder gone") << QList<int>{int(Cause::NoSuchFile)} << AdvicePlatform::Other
                                 << QStringList{copy} << QStringList{admin};
    // Neither is a matter of the folder the program runs from.
    QTest::newRow("another copy saving")
        << QList<int>{int(Cause::OtherCopySaving)} << AdvicePlatform::Windows
        << QStringList{QStringLiteral("请等它保存完，或把它关掉，然后再试")}
        << QStringList{copy, admin};
    QTest::newRow("a temporary file removed by something else")
        << QList<int>{int(Cause::TemporaryFileGone)} << AdvicePlatform::Other
        << QStringList{QStringLiteral("在改名前被别的程序（例如杀毒软件）删掉了"),
                       QStringLiteral("请再试一次")}
        << QStringList{copy, admin};
    // By position, ml.dat is blocked by a folder while yx.dat and dw.dat lack permission. The two
    // permission failures must yield one copy hint and one administrator hint, not two of each.
    QTest::newRow("folders and permission, each said once")
        << QList<int>{int(Cause::IsDirectory), int(Cause::PermissionDenied),
                      int(Cause::PermissionDenied)}
        << AdvicePlatform::Windows << QStringList{folderInTheWay, copy, admin} << QStringList{};
    // With no causes the list holds just the success that advice() puts in, and the empty says
    // column demands an empty text.
    QTest::newRow("nothing failed")
        << QList<int>{} << AdvicePlatform::Windows << QStringList{} << QStringList{copy, admin};
}

void TestFileErrorText::advice()
{
    QFETCH(QList<int>, causes);
    QFETCH(AdvicePlatform, platform);
    QFETCH(QStringList, says);
    QFETCH(QStringList, neverSays);

    // Cause number i is paired with file number i, so a row may list at most three causes. A
    // longer row needs more names here, or files.at(i) runs out of range.
    const QStringList files{QStringLiteral("ml.dat"), QStringLiteral("yx.dat"),
                            QStringLiteral("dw.dat")};
    // Every row starts with a success, which adviceFor() has to pass over. The platform is an
    // argument, so both wordings are tested on whatever system runs the tests.
    QList<FileResult> results{FileResult::success(QStringLiteral("jz.dat"))};
    for (int i = 0; i < causes.size(); ++i)
        results.append(FileResult::failure(FileResult::Problem::CannotWrite, files.at(i),
                                           FileResult::Cause(causes.at(i)), 5));
    const QString text = adviceFor(results, platform);
    for (const QString &words : says) {
        // This check comes first because its failure prints the whole text; the count after it is
        // the stricter one and rejects advice given twice.
        QVERIFY2(text.contains(words), qPrintable(text));
        QCOMPARE(text.count(words), 1);
    }
    for (const QString &words : neverSays)
        QVERIFY2(!text.contains(words), qPrintable(text));
    // This works in both directions: a row that expects words needs a non-empty text, and a row
    // that expects none fails on any stray advice.
    QCOMPARE(text.isEmpty(), says.isEmpty());
}

// The rows cross three outcomes with the two places a save can start from, the editor and the
// grid. The failing file is mlchange.dat throughout; what differs is what the player is told about
// the files and the choice.
void TestFileErrorText::saveStepSaysWhereEveryFileStands_data()
{
    QTest::addColumn<bool>("grid");   // a 网格 choice, else an editor's OK
    QTest::addColumn<int>("outcome"); // FileCommit::Outcome
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("neverSays");

    using Outcome = FileCommit::Outcome;
    // The grid has no page, no typed letters and no 确定 of its own.
    const QStringList editorsWords{QStringLiteral("本页"), QStringLiteral("填好的字母"),
                                   QStringLiteral("确定")};
    // Nothing waits for the next start here, so all three files are named as unchanged and the
    // next start must not be mentioned.
    QTest::newRow("nothing changed")
        << false << int(Outcome::Old)
        << QStringList{QStringLiteral("这次的修改没有保存，ml.dat、mlchange.dat 和 rzmlchange.dat "
                                      "都没有改动"),
                       QStringLiteral("按“取消”则放弃")}
        << QStringList{QStringLiteral("下次启动")};
    // mlchange.dat still has to be put back, so it is taken out of the unchanged list, leaving
    // ml.dat and rzmlchange.dat.
    QTest::newRow("put back at the next start")
        << false << int(Outcome::OldAtNextStart)
        << QStringList{QStringLiteral("这次的修改没有保存：mlchange.dat 暂时还原不了"),
                       QStringLiteral("ml.dat 和 rzmlchange.dat 都没有改动")}
        << QStringList{QStringLiteral("已经确认")};
    // Here the change stands and will be completed later. Saying it was not saved, or offering 取消,
    // would be untrue.
    QTest::newRow("finished at the next start")
        << false << int(Outcome::NewAtNextStart)
        << QStringList{QStringLiteral("本页的字母已经确认，但 mlchange.dat 暂时改写不了")}
        << QStringList{QStringLiteral("没有保存"), QStringLiteral("按“取消”")};
    QTest::newRow("grid, nothing changed")
        << true << int(Outcome::Old)
        << QStringList{QStringLiteral("这次网格的选择没有保存，所有文件都没有改动，"
                                      "每个按钮仍是原来的字母。"),
                       QStringLiteral("之后可以再选一次；选“取消”则什么都不改。")}
        << editorsWords;
    // The sentence that every button keeps its old letter belongs to the Old outcome. While
    // mlchange.dat is not yet restored it would be false, so it joins the forbidden words.
    QTest::newRow("grid, put back at the next start")
        << true << int(Outcome::OldAtNextStart)
        << QStringList{QStringLiteral("这次网格的选择没有保存：mlchange.dat 暂时还原不了"),
                       QStringLiteral("其余的文件都没有改动")}
        << editorsWords + QStringList{QStringLiteral("每个按钮仍是原来的字母")};
    QTest::newRow("grid, finished at the next start")
        << true << int(Outcome::NewAtNextStart)
        << QStringList{QStringLiteral("这次网格的选择已经确认，但 mlchange.dat 暂时改写不了")}
        << editorsWords + QStringList{QStringLiteral("没有保存")};
}

// Whatever becomes of an OK that fails half-way, the message says of each
// file what is true of it.
void TestFileErrorText::saveStepSaysWhereEveryFileStands()
{
    QFETCH(bool, grid);
    QFETCH(int, outcome);
    QFETCH(QStringList, says);
    QFETCH(QStringList, neverSays);
    // The step is filled in by hand instead of by a failing save, so the wording is tested without
    // touching a file.
    CategoryConfirm step;
    step.outcome = FileCommit::Outcome(outcome);
    step.files = QStringList{QStringLiteral("ml.dat"), QStringLiteral("mlchange.dat"),
                             QStringLiteral("rzmlchange.dat")};
    step.failure = FileResult::failure(FileResult::Problem::CannotWrite,
                                       QStringLiteral("mlchange.dat"), FileResult::Cause::InUse);
    // waiting lists the files left for the next start. Under Outcome::Old there are none, so the
    // list stays empty; under the other two outcomes it holds mlchange.dat.
    if (step.outcome != FileCommit::Outcome::Old)
        step.waiting = QStringList{QStringLiteral("mlchange.dat")};
    const QString text = grid ? gridStepText(step) : saveStepText(step);
    // Whatever the outcome, the message opens with the sentence describeFileError() gives for this
    // failure, and the next check wants the advice for a file in use as well.
    QVERIFY2(text.startsWith(QStringLiteral("无法写入文件“mlchange.dat”：文件正被别的程序使用。")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("请关闭正在使用该文件的程序")), qPrintable(text));
    for (const QString &words : says)
        QVERIFY2(text.contains(words), qPrintable(text));
    for (const QString &words : neverSays)
        QVERIFY2(!text.contains(words), qPrintable(text));
}

void TestFileErrorText::outsideTheGameFolder_data()
{
    using Problem = FileResult::Problem;
    using Cause = FileResult::Cause;
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Cause>("cause");
    // Left empty in the rows whose cause is not a link.
    QTest::addColumn<QString>("linkTarget");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("neverSays");

    const QString folder = QStringLiteral("/home/p/Documents/Warcraft III/CustomKeyBindings");
    const QString file = folder + QStringLiteral("/CustomKeys.txt");
    // This is shorter than the phrase in advice_data(), so it also catches the copy hint in other
    // surroundings.
    const QString copy = QStringLiteral("拷贝到魔兽的目录下");
    const QString here = QStringLiteral("当前文件夹");

    // Running the program from the game's folder, or as administrator,
    // changes nothing for a folder in the player's documents.
    QTest::newRow("folder not allowed")
        << Problem::CannotMakeFolder << folder << Cause::PermissionDenied << QString()
        << QStringLiteral("无法建立文件夹“%1”：没有权限。").arg(folder)
        << QStringList{QStringLiteral("请确认你有权在这个文件夹里写文件")}
        << QStringList{copy, QStringLiteral("管理员"), here};
    // The description says all there is to say, so says is empty and the advice must be empty on
    // both platforms.
    QTest::newRow("a file where the folder goes")
        << Problem::CannotMakeFolder << folder << Cause::AlreadyExists << QString()
        << QStringLiteral("无法建立文件夹“%1”：同名的文件已经存在。").arg(folder) << QStringList{}
        << QStringList{copy};
    QTest::newRow("a folder where the file goes")
        << Problem::CannotWrite << file << Cause::IsDirectory << QString()
        << QStringLiteral("无法写入文件“%1”：同名的是一个文件夹。").arg(file)
        << QStringList{QStringLiteral("有名为“%1”的文件夹挡住了同名的文件").arg(file)}
        << QStringList{copy, here};
    // The player's link and where it points are both named; running the
    // program elsewhere does not bring the file back.
    const QString gone = QStringLiteral("/home/p/keys/mine.txt");
    // Unlike the general words of describeCause(), this sentence quotes the target, because the
    // result carries one.
    QTest::newRow("a link to nothing")
        << Problem::CannotWrite << file << Cause::DanglingLink << gone
        << QStringLiteral("无法写入文件“%1”：它是一个链接，指向的“%2”不存在。").arg(file, gone)
        << QStringList{QStringLiteral("本程序不替换你的链接“%1”，也不在它指向的地方新建文件")
                           .arg(file),
                       QStringLiteral("或删除这个链接，然后再试")}
        << QStringList{copy, here, QStringLiteral("管理员")};
}

void TestFileErrorText::outsideTheGameFolder()
{
    QFETCH(FileResult::Problem, problem);
    QFETCH(QString, fileName);
    QFETCH(FileResult::Cause, cause);
    QFETCH(QString, linkTarget);
    QFETCH(QString, expected);
    QFETCH(QStringList, says);
    QFETCH(QStringList, neverSays);

    // failure() takes no link target, so the field is set afterwards, before the result is
    // described. Code 13 appears in none of the expected sentences.
    FileResult failure = FileResult::failure(problem, fileName, cause, 13);
    failure.linkTarget = linkTarget;
    QCOMPARE(describeFileError(failure), expected);
    // Both platforms must meet the same expectations: for a folder the program may not create,
    // even the Windows text has to leave out the administrator hint.
    for (const AdvicePlatform platform : {AdvicePlatform::Windows, AdvicePlatform::Other}) {
        const QString text = adviceFor({failure}, platform);
        for (const QString &words : says)
            QVERIFY2(text.contains(words), qPrintable(text));
        for (const QString &words : neverSays)
            QVERIFY2(!text.contains(words), qPrintable(text));
        QCOMPARE(text.isEmpty(), says.isEmpty());
    }
}

// The guiless main creates a QCoreApplication, which is enough for text functions and needs no
// display. Because the class with Q_OBJECT lives in this source file, the generated moc code is
// included after it.
QTEST_GUILESS_MAIN(TestFileErrorText)
#include "TestFileErrorText.moc"
