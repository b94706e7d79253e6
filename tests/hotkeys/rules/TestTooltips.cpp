// The tooltips follow the letters: the exit's tooltip lines name the keys the
// key lines give, in the Chinese game's words, the English game's in a file
// of English tooltips, or the player's own words with only the letter moved.

#include "TooltipLines.h"
#include "TooltipText.h"

#include <QTest>

namespace {

// Every brace is replaced and there is no escape, so a sample text cannot hold a literal brace,
// and each opening one needs its closing one or the colour runs on.
QByteArray tip(const char *value)
{
    return QByteArray(value).replace("{", "|cffffcc00").replace("}", "|r");
}

} // namespace

// Each test slot is fed by the slot of the same name ending in _data, if there is one: Qt Test
// runs it first, then calls the test once per row.
class TestTooltips : public QObject
{
    Q_OBJECT

private slots:
    void letterInALevel_data();
    void letterInALevel();
    void levelsSplitOutsideQuotes();
    void exitStep_data();
    void exitStep();
};

// `{Q}` stands for the gold highlight |cffffcc00Q|r.
void TestTooltips::letterInALevel_data()
{
    // One comma-separated part of a tooltip value, not the whole line; from is the key its words
    // should name so far and to is the key they must name afterwards.
    QTest::addColumn<QByteArray>("level");
    QTest::addColumn<char>("from");
    QTest::addColumn<char>("to");
    QTest::addColumn<QByteArray>("expected");

    // Two highlights stand in this text, but only the one holding the key letter changes; the
    // level number keeps its own.
    QTest::newRow("in brackets") << tip("暴风雪({B}) - [{等级 1}]") << 'B' << 'Q'
                                 << tip("暴风雪({Q}) - [{等级 1}]");
    // The text has a small e while from is a capital E: the match ignores case, and the new letter
    // takes the case of the one it replaces.
    QTest::newRow("in brackets, the case kept")
        << tip("({e})医疗气雾") << 'E' << 'Q' << tip("({q})医疗气雾");
    QTest::newRow("another letter stays") << tip("暴风雪({X})") << 'B' << 'Q' << tip("暴风雪({X})");
    // The letter was part of the name, so its highlight is taken off W and put on the first a of
    // Wind Walk, in the case the name has there.
    QTest::newRow("in the name") << tip("{W}ind Walk - [{Level 1}]") << 'W' << 'A'
                                 << tip("Wind W{a}lk - [{Level 1}]");
    // Wind Walk has no q, so the letter is added in brackets, after the name and before the dash
    // that starts the level.
    QTest::newRow("not in the name")
        << tip("{W}ind Walk - [{Level 1}]") << 'W' << 'Q' << tip("Wind Walk ({Q}) - [{Level 1}]");
    // Level does contain a v, but it lies past the colour code that ends the name; the small v
    // given as the key is added as a capital.
    QTest::newRow("the name ends at a colour")
        << tip("Mana {B}urn{Level}") << 'B' << 'v' << tip("Mana Burn ({V}){Level}");
    // The search covers the name from its start, not just the part after the old letter.
    QTest::newRow("the name before the letter")
        << tip("Mana {B}urn") << 'B' << 'M' << tip("{M}ana Burn");
    // Learn has an e, but the verb is not part of the name, and Blizzard has none, so the brackets
    // are used.
    QTest::newRow("not in the verb")
        << tip("Learn {B}lizzard") << 'B' << 'E' << tip("Learn Blizzard ({E})");
    // Unlike the spaced dash before a level, this one does not end the name, so the m of magic is
    // still found.
    QTest::newRow("a dash within a word")
        << tip("A{n}ti-magic Shell") << 'N' << 'M' << tip("Anti-{m}agic Shell");
    // Commas inside the quotes belong to the name, and the closing quote stays last.
    QTest::newRow("quoted, with a comma")
        << tip("\"Storm, {E}arth, And Fire\"") << 'E' << 'F' << tip("\"Storm, Earth, And {F}ire\"");
    // A local code page's second byte may be an ASCII letter: a text with
    // any such byte only ever has its letter replaced.
    QTest::newRow("code page bytes")
        << "\x81\x42" + tip("{B}") << 'B' << 'Q' << "\x81\x42" + tip("{Q}");
    // Spelt out by hand because tip writes the codes in lower case; their case must survive the
    // change.
    QTest::newRow("colour codes in upper case")
        << QByteArray("(|CFFFFCC00B|R)") << 'B' << 'Q' << QByteArray("(|CFFFFCC00Q|R)");
}

void TestTooltips::letterInALevel()
{
    QFETCH(QByteArray, level);
    QFETCH(char, from);
    QFETCH(char, to);
    QFETCH(QByteArray, expected);
    QCOMPARE(withNamedLetter(level, from, to), expected);
}

void TestTooltips::levelsSplitOutsideQuotes()
{
    // Four commas, of which two lie inside quotes, so three levels come out.
    const QByteArray value = tip("\"Storm, {E}arth\",Two, \"3,\"");
    const QList<QByteArray> levels = tooltipLevels(value);
    QCOMPARE(levels, (QList<QByteArray>{tip("\"Storm, {E}arth\""), "Two", " \"3,\""}));
    // Quotes and the space after a comma stay in the parts, so joining them with commas gives back
    // the same bytes.
    QCOMPARE(levels.join(','), value);
}

void TestTooltips::exitStep_data()
{
    // The file before the exit; withKeys is that file with the new key lines already in it, own is
    // the program's key lines alone, and changes lists the moves made in a player's words.
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("withKeys");
    QTest::addColumn<QByteArray>("own");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QStringList>("changes");

    const QByteArray berserk("[Absk]\r\nHotkey=Q\r\n");
    // A line the program adds itself is not reported as a change.
    QTest::newRow("one level") << QByteArray() << berserk << berserk
                               << berserk + tip("Tip=\"狂战士({Q})\"\r\n") << QStringList();
    const QByteArray melee("[Rome]\r\nHotkey=Q,W,E\r\n");
    // Letters and levels pair up by position: Q, W and E go to the first, second and third text.
    QTest::newRow("three-level research")
        << QByteArray() << melee << melee
        << melee + tip("Tip=升级到钢铁近战武器({Q}),升级到金属近战武器({W}),"
                       "升级到终极近战武器({E})\r\n")
        << QStringList();
    const QByteArray blizzard("[AHbz]\r\nHotkey=Q\r\nResearchhotkey=Q\r\n");
    // One letter serves all three levels of Tip, while Researchhotkey gives a single text that
    // keeps its %d.
    QTest::newRow("hero skill and its learn line")
        << QByteArray() << blizzard << blizzard
        << blizzard + tip("Tip=暴风雪({Q}) - [{等级 1}],暴风雪({Q}) - [{等级 2}],"
                          "暴风雪({Q}) - [{等级 3}]\r\n"
                          "Researchtip=\"学习暴风雪({Q}) - [{等级 %d}]\"\r\n")
        << QStringList();
    const QByteArray hero("[Obla]\r\nHotkey=Q\r\n");
    // A single Hotkey leads to three lines here, since the revive and awaken texts name the same
    // key.
    QTest::newRow("hero revived") << QByteArray() << hero << hero
                                  << hero + tip("Tip=召唤剑圣({Q})\r\nRevivetip=复活剑圣({Q})\r\n"
                                                "Awakentip=复活剑圣({Q})\r\n")
                                  << QStringList();
    const QByteArray bloodlust("[Ablo]\r\nHotkey=Q\r\nUnhotkey=Q\r\n");
    QTest::newRow("autocast hint names no letter")
        << QByteArray() << bloodlust << bloodlust << bloodlust + tip("Tip=嗜血术({Q})\r\n")
        << QStringList();
    QTest::newRow("game's letter needs none")
        << QByteArray() << QByteArray("[Absk]\r\nHotkey=B\r\n")
        << QByteArray("[Absk]\r\nHotkey=B\r\n") << QByteArray("[Absk]\r\nHotkey=B\r\n")
        << QStringList();

    // The file as the exit before wrote it, and the letter set back.
    const QByteArray written = berserk + tip("Tip=\"狂战士({Q})\"\r\n");
    // The Tip is word for word what the program writes for Q, so it counts as the program's own
    // and goes once the key is B again.
    QTest::newRow("back at the game's")
        << written << tip("[Absk]\r\nHotkey=B\r\nTip=\"狂战士({Q})\"\r\n")
        << QByteArray("[Absk]\r\nHotkey=B\r\n") << QByteArray("[Absk]\r\nHotkey=B\r\n")
        << QStringList();
    const QByteArray gameWords = tip("[Absk]\r\nHotkey=B\r\nTip=\"狂战士({B})\"\r\n");
    // The same key as above, but this Tip already names B, so it is left alone.
    QTest::newRow("the game's own text stays")
        << gameWords << gameWords << QByteArray("[Absk]\r\nHotkey=B\r\n") << gameWords
        << QStringList();
    QTest::newRow("written again")
        << written << tip("[Absk]\r\nHotkey=W\r\nTip=\"狂战士({Q})\"\r\n")
        << QByteArray("[Absk]\r\nHotkey=W\r\n")
        << tip("[Absk]\r\nHotkey=W\r\nTip=\"狂战士({W})\"\r\n") << QStringList();

    // A player's own words: only the letter that named the earlier key moves.
    const QByteArray players = tip("[absk]\nHotkey=B\nTip=我的狂战士 ({B})\n\n// end\n");
    // The section is matched whatever its case, and the file's own spelling and bare LF line ends
    // are kept.
    QTest::newRow("player's Chinese")
        << players << tip("[absk]\nHotkey=Q\nTip=我的狂战士 ({B})\n\n// end\n") << berserk
        << tip("[absk]\nHotkey=Q\nTip=我的狂战士 ({Q})\n\n// end\n")
        << QStringList{"[absk] Tip: B -> Q"};
    // X never named the earlier key B, so there is nothing to move and nothing to report.
    QTest::newRow("player's naming another letter")
        << tip("[Absk]\r\nHotkey=B\r\nTip=狂战士({X})\r\n")
        << tip("[Absk]\r\nHotkey=Q\r\nTip=狂战士({X})\r\n") << berserk
        << tip("[Absk]\r\nHotkey=Q\r\nTip=狂战士({X})\r\n") << QStringList();
    // English words: the letter goes into the name, and new lines are English.
    const QByteArray windWalk = tip("[AOwk]\r\nHotkey=W\r\nResearchhotkey=W\r\n"
                                    "Tip={W}indwalk 1,{W}indwalk 2,{W}indwalk 3\r\n");
    // The replacement hits both Hotkey=W and Researchhotkey=W, as each ends in key=W and a CR, but
    // not the Tip line.
    QTest::newRow("player's English")
        << windWalk << QByteArray(windWalk).replace("key=W\r", "key=A\r")
        << QByteArray("[AOwk]\r\nHotkey=A\r\nResearchhotkey=A\r\n")
        << tip("[AOwk]\r\nHotkey=A\r\nResearchhotkey=A\r\n"
               "Tip=Windw{a}lk 1,Windw{a}lk 2,Windw{a}lk 3\r\n"
               "Researchtip=\"Learn Wind W{a}lk - [{Level %d}]\"\r\n")
        << QStringList{"[AOwk] Tip: W,W,W -> A,A,A"};

    // Sections the program does not write keep every line.
    const QByteArray paladin("[Hpal]\r\nHotkey=Q\r\nTip=圣骑士({T})\r\n");
    // Hpal is not among the program's own sections, so its T stays although its Hotkey is Q.
    QTest::newRow("other sections")
        << paladin << paladin + berserk << berserk
        << paladin + berserk + tip("Tip=\"狂战士({Q})\"\r\n") << QStringList();
}

void TestTooltips::exitStep()
{
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, withKeys);
    QFETCH(QByteArray, own);
    QFETCH(QByteArray, expected);
    QFETCH(QStringList, changes);

    const TooltipLines result = withTooltips(old, withKeys, own);
    QCOMPARE(result.text, expected);
    QStringList found;
    // Flattened to strings so that a mismatch prints readably; the order of the changes counts
    // too.
    for (const KeyLineChange &change : result.changes)
        found.append(QString::fromUtf8("[" + change.section + "] " + change.key + ": " +
                                       change.oldValue + " -> " + change.newValue));
    QCOMPARE(found, changes);
}

// No application object is created, which is enough for functions that work on byte arrays.
QTEST_APPLESS_MAIN(TestTooltips)
#include "TestTooltips.moc"
