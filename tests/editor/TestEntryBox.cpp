#include "NoticeRecorder.h"
#include "WorkingFolder.h"
#include "editor/EntryBox.h"
#include "editor/EntryBoxGroup.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <algorithm>

#include <memory>

// A bare window with a row of boxes, so the keystroke rule is tested apart
// from any screen.
class BoxRow : public QWidget
{
public:
    explicit BoxRow(int count)
    {
        resize(40 * count + 20, 60);
        for (int i = 0; i < count; ++i) {
            auto *box = new EntryBox(m_group, i, QStringLiteral("格%1").arg(i), this);
            box->move(10 + 40 * i, 20);
            box->setText(QString(QChar(u'M' + i)));
        }
    }

    EntryBox *box(int i) const { return m_group.box(i); }
    EntryBoxGroup &group() { return m_group; }

private:
    EntryBoxGroup m_group;
};

class TestEntryBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void look();
    void keystroke_data();
    void keystroke();
    void letterAlwaysLands_data();
    void letterAlwaysLands();
    void clashMarkShowsWithoutColour_data();
    void clashMarkShowsWithoutColour();
    void restingBoxShowsWhatItHolds_data();
    void restingBoxShowsWhatItHolds();
    void emptyBox();
    void keysWithoutCharacterAreOrdinary();
    void compositionOverSelectedLetter();
    void lettersAreTheBoxTexts();
    void textFromOutside_data();
    void textFromOutside();
    void contextMenuOffersNoWayAroundTheRule();
    void middleClickPastesThroughTheRule();

private:
    // Box i focused with its letter selected, as after activation or typing.
    void focusSelected(int i);
    EntryBox *focusedBox() const;
    // After one character for box 0: a notice only for a refused one, box 0
    // showing `expected`, box 1 untouched, the focus in box `focus`.
    void checkFirstBoxAfterOneCharacter(const QString &expected, int focus);

    std::unique_ptr<WorkingFolder> m_folder;
    std::unique_ptr<NoticeRecorder> m_notices;
    std::unique_ptr<BoxRow> m_row;
};

void TestEntryBox::init()
{
    m_folder = std::make_unique<WorkingFolder>();
    m_notices = std::make_unique<NoticeRecorder>();
    m_row = std::make_unique<BoxRow>(3);
    m_row->show();
    m_row->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_row.get()));
}

void TestEntryBox::cleanup()
{
    m_row.reset();
    m_notices.reset();
    m_folder.reset();
}

void TestEntryBox::focusSelected(int i)
{
    m_row->group().focusAndSelect(i);
    QTRY_COMPARE(focusedBox(), m_row->box(i));
    QTRY_COMPARE(m_row->box(i)->selectedText(), m_row->box(i)->text());
}

void TestEntryBox::checkFirstBoxAfterOneCharacter(const QString &expected, int focus)
{
    const bool accepted = focus != 0;
    QCOMPARE(m_notices->count(), accepted ? 0 : 1);
    QVERIFY(m_notices->onlyLetterNotices());
    QCOMPARE(m_row->box(0)->text(), expected);
    QCOMPARE(m_row->box(1)->text(), QStringLiteral("N"));
    // The focused box ends with its letter selected, ready to be replaced.
    QTRY_COMPARE(focusedBox(), m_row->box(focus));
    QTRY_COMPARE(m_row->box(focus)->selectedText(), m_row->box(focus)->text());
}

EntryBox *TestEntryBox::focusedBox() const
{
    return qobject_cast<EntryBox *>(QApplication::focusWidget());
}

void TestEntryBox::look()
{
    EntryBox *box = m_row->box(0);
    QCOMPARE(box->objectName(), QStringLiteral("Text0"));
    QCOMPARE(box->size(), QSize(25, 18));
    QCOMPARE(box->maxLength(), 1);
    QCOMPARE(box->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(box->accessibleName(), QStringLiteral("格0"));
    QCOMPARE(box->toolTip(), QStringLiteral("格0"));

    // The widest and the tallest letters fit inside the frame.
    const QFontMetrics metrics(box->font());
    for (const QString &letter : {QStringLiteral("W"), QStringLiteral("M"), QStringLiteral("Q")}) {
        const QRect ink = metrics.boundingRect(letter);
        QVERIFY2(ink.width() <= box->width() - 4, qPrintable(letter));
        QVERIFY2(metrics.height() <= box->height() - 2, qPrintable(letter));
    }

    // Light yellow inside a dark frame.
    const QImage image = box->grab().toImage();
    QCOMPARE(image.pixelColor(3, 3), QColor(255, 255, 192));
    QVERIFY(image.pixelColor(0, 9).lightness() < 100);
}

void TestEntryBox::keystroke_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("inputMethod");
    QTest::addColumn<QString>("expected"); // box 0 afterwards, typed into "M" selected
    QTest::addColumn<int>("focus");        // box focused afterwards

    const int none = Qt::NoModifier;
    // clang-format off
    QTest::newRow("a")         << int(Qt::Key_A)           << "a"  << none << false << "A" << 1;
    QTest::newRow("Z")         << int(Qt::Key_Z)           << "Z"  << int(Qt::ShiftModifier) << false << "Z" << 1;
    QTest::newRow("5")         << int(Qt::Key_5)           << "5"  << none << false << "M" << 0;
    QTest::newRow("space")     << int(Qt::Key_Space)       << " "  << none << false << "M" << 0;
    QTest::newRow("at")        << int(Qt::Key_At)          << "@"  << none << false << "M" << 0;
    QTest::newRow("[")         << int(Qt::Key_BracketLeft) << "["  << none << false << "M" << 0;
    QTest::newRow("`")         << int(Qt::Key_QuoteLeft)   << "`"  << none << false << "M" << 0;
    QTest::newRow("{")         << int(Qt::Key_BraceLeft)   << "{"  << none << false << "M" << 0;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace)   << "\b" << none << false << "M" << 0;
    QTest::newRow("Enter")     << int(Qt::Key_Return)      << "\r" << none << false << "M" << 0;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)    << "\r" << int(Qt::KeypadModifier) << false << "M" << 0;
    QTest::newRow("Escape")    << int(Qt::Key_Escape)      << QString(QChar(27)) << none << false << "M" << 0;
    QTest::newRow("Ctrl+C")    << int(Qt::Key_C)           << "c"  << int(Qt::ControlModifier) << false << "M" << 0;
    QTest::newRow("Ctrl+V")    << int(Qt::Key_V)           << QString(QChar(22)) << int(Qt::ControlModifier) << false << "M" << 0;
    QTest::newRow("Ctrl+A")    << int(Qt::Key_A)           << "a"  << int(Qt::ControlModifier) << false << "M" << 0;
    QTest::newRow("Chinese key") << int(Qt::Key_unknown)   << "中" << none << false << "M" << 0;
    QTest::newRow("e acute")   << int(Qt::Key_Eacute)      << "é"  << none << false << "M" << 0;
    QTest::newRow("IME commit Chinese") << 0 << "中" << none << true << "M" << 0;
    QTest::newRow("IME commit two letters") << 0 << "ab" << none << true << "M" << 0;
    QTest::newRow("IME commit letter") << 0 << "q" << none << true << "Q" << 1;
    // clang-format on
}

void TestEntryBox::keystroke()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(bool, inputMethod);
    QFETCH(QString, expected);
    QFETCH(int, focus);

    QApplication::clipboard()->setText(QStringLiteral("Q"));
    focusSelected(0);
    EntryBox *box = m_row->box(0);
    if (inputMethod) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
    } else {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), text,
                            Qt::KeyboardModifiers(modifiers));
    }

    checkFirstBoxAfterOneCharacter(expected, focus);
}

void TestEntryBox::letterAlwaysLands_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("start");        // selected, clicked, caret before/after, empty
    QTest::addColumn<QString>("way");          // key, Shift+Insert, menu paste, input method
    QTest::addColumn<QString>("typed");        // each into the box focused at the time
    QTest::addColumn<QStringList>("expected"); // the three boxes afterwards, from M N O
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("notices");

    // clang-format off
    QTest::newRow("selected, key")        << 0 << "selected"     << "key" << "q" << QStringList{"Q", "N", "O"} << 1 << 0;
    QTest::newRow("clicked, key")         << 1 << "clicked"      << "key" << "q" << QStringList{"M", "Q", "O"} << 2 << 0;
    QTest::newRow("caret before, key")    << 1 << "caret before" << "key" << "q" << QStringList{"M", "Q", "O"} << 2 << 0;
    QTest::newRow("caret after, key")     << 1 << "caret after"  << "key" << "Q" << QStringList{"M", "Q", "O"} << 2 << 0;
    QTest::newRow("empty, key")           << 1 << "empty"        << "key" << "r" << QStringList{"M", "R", "O"} << 2 << 0;
    QTest::newRow("caret, Shift+Insert")  << 1 << "caret after"  << "Shift+Insert" << "w" << QStringList{"M", "W", "O"} << 2 << 0;
    QTest::newRow("caret, menu paste")    << 1 << "caret before" << "menu paste"   << "w" << QStringList{"M", "W", "O"} << 2 << 0;
    QTest::newRow("caret, input method")  << 1 << "clicked"      << "input method" << "z" << QStringList{"M", "Z", "O"} << 2 << 0;
    QTest::newRow("last box, clicked")    << 2 << "clicked"      << "key" << "k" << QStringList{"M", "N", "K"} << 2 << 0;
    QTest::newRow("last box, second letter")       << 2 << "selected" << "key"          << "kj"  << QStringList{"M", "N", "J"} << 2 << 0;
    QTest::newRow("last box, three letters")       << 2 << "clicked"  << "key"          << "abc" << QStringList{"M", "N", "C"} << 2 << 0;
    QTest::newRow("last box, second letter pasted") << 2 << "selected" << "Shift+Insert" << "kj"  << QStringList{"M", "N", "J"} << 2 << 0;
    QTest::newRow("a row typed from a click")      << 0 << "clicked"  << "key"          << "abcd" << QStringList{"A", "B", "D"} << 2 << 0;
    // Refused keys still leave the box as it was, caret or not.
    QTest::newRow("caret, digit")         << 1 << "caret after"  << "key" << "5" << QStringList{"M", "N", "O"} << 1 << 1;
    QTest::newRow("caret, pasted digit")  << 1 << "caret before" << "Shift+Insert" << "5" << QStringList{"M", "N", "O"} << 1 << 1;
    QTest::newRow("last box, letter then digit") << 2 << "selected" << "key" << "k5" << QStringList{"M", "N", "K"} << 2 << 1;
    // clang-format on
}

// An English letter the rule takes replaces the box's letter whatever is
// selected, then the focus walks on; nothing the rule takes is ever dropped.
void TestEntryBox::letterAlwaysLands()
{
    QFETCH(int, box);
    QFETCH(QString, start);
    QFETCH(QString, way);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    QFETCH(int, focus);
    QFETCH(int, notices);

    EntryBox *target = m_row->box(box);
    if (start == QLatin1String("empty"))
        target->clear();
    focusSelected(box);
    if (start == QLatin1String("clicked")) {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(20, 9));
    } else if (start.startsWith(QLatin1String("caret"))) {
        target->deselect();
        target->setCursorPosition(start == QLatin1String("caret before") ? 0 : 1);
    }
    if (start != QLatin1String("selected"))
        QVERIFY(!target->hasSelectedText());

    for (const QChar c : typed) {
        EntryBox *focused = focusedBox();
        QVERIFY(focused);
        if (way == QLatin1String("key")) {
            QTest::keyClick(focused, c.toLatin1());
        } else if (way == QLatin1String("Shift+Insert")) {
            QApplication::clipboard()->setText(QString(c));
            QTest::keyClick(focused, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (way == QLatin1String("menu paste")) {
            QApplication::clipboard()->setText(QString(c));
            std::unique_ptr<QMenu> menu(focused->createContextMenu());
            QAction *paste = menu->actions().at(1);
            QCOMPARE(paste->text(), QStringLiteral("粘贴"));
            paste->trigger();
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(focused, &commit);
        }
        // The next key comes after the selection the rule queued.
        QCoreApplication::processEvents();
    }

    QCOMPARE(m_notices->count(), notices);
    const QStringList texts{m_row->box(0)->text(), m_row->box(1)->text(), m_row->box(2)->text()};
    QCOMPARE(texts, expected);
    QTRY_COMPARE(focusedBox(), m_row->box(focus));
    // Every focus move selects the letter, ready to be replaced again; the
    // last box keeps its caret after taking a letter.
    const bool lastBoxTookLetter = focus == 2 && EntryBoxGroup::isEnglishLetter(typed.right(1));
    if (!lastBoxTookLetter)
        QTRY_COMPARE(m_row->box(focus)->selectedText(), m_row->box(focus)->text());
}

void TestEntryBox::clashMarkShowsWithoutColour_data()
{
    QTest::addColumn<QString>("letter");
    QTest::newRow("W") << "W";
    QTest::newRow("M") << "M";
    QTest::newRow("Q") << "Q";
}

// A colour-blind player, or a greyscale screenshot, still tells a marked box
// from a plain one by its thick frame and its corner, and still reads the
// letter: the mark never touches it.
void TestEntryBox::clashMarkShowsWithoutColour()
{
    QFETCH(QString, letter);
    EntryBox *plain = m_row->box(1);
    EntryBox *marked = m_row->box(2);
    plain->setText(letter);
    marked->setText(letter);
    marked->setClashNotes({QStringLiteral("与 苦工 的 采集 (G) 同键")});
    const QImage before = plain->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    const QImage after = marked->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    QCOMPARE(after.size(), before.size());
    const int w = after.width();
    const int h = after.height();
    const auto dark = [](const QImage &image, int x, int y) {
        return qGray(image.pixel(x, y)) < 128;
    };

    // The frame is two pixels deep all round where the plain one has one.
    for (int x = 1; x < w - 1; ++x) {
        QVERIFY2(dark(after, x, 1) && dark(after, x, h - 2), qPrintable(QString::number(x)));
        QVERIFY(!dark(before, x, 1) && !dark(before, x, h - 2));
    }
    for (int y = 1; y < h - 1; ++y) {
        QVERIFY2(dark(after, 1, y) && dark(after, w - 2, y), qPrintable(QString::number(y)));
        QVERIFY(!dark(before, 1, y) && !dark(before, w - 2, y));
    }
    // A corner inside the frame, top right, is filled.
    QVERIFY(dark(after, w - 4, 3) && !dark(before, w - 4, 3));
    QVERIFY(!dark(after, 3, 3) && !dark(after, 3, h - 4) && !dark(after, w - 4, h - 4));

    // The letter's ink, one pixel round it included, gains no ink from the mark.
    QRect ink;
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            if (qGray(before.pixel(x, y)) < 200)
                ink |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(ink.width() >= 5 && ink.height() >= 5);
    ink.adjust(-1, -1, 1, 1);
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const bool added = qGray(after.pixel(x, y)) < 200 && qGray(before.pixel(x, y)) >= 200;
            QVERIFY2(!added, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }

    // Without notes it is plain again.
    marked->setClashNotes({});
    QCOMPARE(marked->grab().toImage().convertToFormat(QImage::Format_Grayscale8), before);
}

void TestEntryBox::restingBoxShowsWhatItHolds_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("clash");
    QTest::newRow("Q") << "Q" << false;
    QTest::newRow("W") << "W" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("Q, marked") << "Q" << true;
}

// A box without the caret is drawn from a picture shared by the boxes at rest
// that hold the same letter. It must show what a line edit of its make draws
// for what the box holds now, whatever it or another box held before.
void TestEntryBox::restingBoxShowsWhatItHolds()
{
    QFETCH(QString, letter);
    QFETCH(bool, clash);
    EntryBox *box = m_row->box(2);
    focusSelected(0);
    // Another letter and mark first, drawn and so remembered.
    box->setText(letter == QStringLiteral("W") ? QStringLiteral("Q") : QStringLiteral("W"));
    box->setClashNotes(clash ? QStringList() : QStringList{QStringLiteral("同键")});
    box->grab();
    box->setText(letter);
    box->setClashNotes(clash ? QStringList{QStringLiteral("同键")} : QStringList());
    QVERIFY(!box->hasFocus());

    QLineEdit twin(m_row.get());
    twin.setFixedSize(box->size());
    twin.setAlignment(box->alignment());
    twin.setTextMargins(0, 0, 0, 0);
    twin.setFrame(false);
    twin.setPalette(box->palette());
    twin.setFont(box->font());
    twin.setText(letter);
    twin.move(box->x(), box->y() + 25);
    twin.show();

    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = twin.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), drawn.size());
    // Inside the frame and clear of a mark's corner, pixel for pixel.
    for (int y = 3; y < shown.height() - 3; ++y) {
        for (int x = 3; x < shown.width() - 9; ++x)
            QVERIFY2(shown.pixel(x, y) == drawn.pixel(x, y),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
    // The letter is there: some ink, or none in an empty box.
    bool ink = false;
    for (int y = 3; y < shown.height() - 3; ++y) {
        for (int x = 3; x < shown.width() - 9; ++x)
            ink = ink || qGray(shown.pixel(x, y)) < 160;
    }
    QCOMPARE(ink, !letter.isEmpty());
}

void TestEntryBox::emptyBox()
{
    EntryBox *box = m_row->box(0);
    box->clear();
    focusSelected(0);

    // Nothing to go back to: a rejected key leaves the box empty.
    QTest::keyClick(box, Qt::Key_5);
    QCOMPARE(m_notices->count(), 1);
    QCOMPARE(box->text(), QString());
    QTRY_COMPARE(focusedBox(), box);

    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(m_notices->count(), 2);
    QCOMPARE(box->text(), QString());

    // A letter fills it and walks on.
    QTest::keyClick(box, Qt::Key_K);
    QCOMPARE(box->text(), QStringLiteral("K"));
    QTRY_COMPARE(focusedBox(), m_row->box(1));
}

void TestEntryBox::keysWithoutCharacterAreOrdinary()
{
    focusSelected(0);
    EntryBox *box = m_row->box(0);
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_F2}) {
        QTest::keyClick(box, key);
        QCOMPARE(box->text(), QStringLiteral("M"));
    }
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(box->selectedText(), QStringLiteral("M"));

    // Delete is no character: it empties the box without a notice.
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QString());
    QCOMPARE(m_notices->count(), 0);
    QCOMPARE(focusedBox(), box);
}

void TestEntryBox::compositionOverSelectedLetter()
{
    focusSelected(0);
    EntryBox *box = m_row->box(0);

    // An input method composes "zhong", then commits 中.
    QInputMethodEvent preedit(QStringLiteral("zhong"), {});
    QApplication::sendEvent(box, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("中"));
    QApplication::sendEvent(box, &commit);
    QCOMPARE(m_notices->count(), 1);
    QCOMPARE(box->text(), QStringLiteral("M"));
    QTRY_COMPARE(box->selectedText(), QStringLiteral("M"));

    // A composition given up leaves the box as it was, too.
    QInputMethodEvent again(QStringLiteral("wen"), {});
    QApplication::sendEvent(box, &again);
    QInputMethodEvent cancel;
    QApplication::sendEvent(box, &cancel);
    QCOMPARE(m_notices->count(), 1);
    QCOMPARE(box->text(), QStringLiteral("M"));
}

void TestEntryBox::lettersAreTheBoxTexts()
{
    EntryBoxGroup &group = m_row->group();
    QCOMPARE(group.count(), 3);
    QCOMPARE(group.letter(1), QByteArray("N"));

    group.setLetter(1, "xy");
    QCOMPARE(m_row->box(1)->text(), QStringLiteral("x"));
    group.setLetter(1, {});
    QCOMPARE(m_row->box(1)->text(), QString());
    QCOMPARE(group.letter(1), QByteArray());

    // Typing shows up in the letters at once: there is no second copy.
    focusSelected(0);
    QTest::keyClick(m_row->box(0), Qt::Key_B);
    QCOMPARE(group.letter(0), QByteArray("B"));
    m_row->box(2)->setText(QStringLiteral("é"));
    QCOMPARE(group.letter(2), QByteArray("\xe9"));
}

void TestEntryBox::textFromOutside_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("emptyBox"); // box 0 emptied first, else "M" selected
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("focus");

    for (const char *way : {"Shift+Insert", "menu paste", "drop"}) {
        const QString w = QString::fromLatin1(way);
        QTest::addRow("%s a letter", way) << w << "q" << false << "Q" << 1;
        QTest::addRow("%s Chinese", way) << w << "文" << false << "M" << 0;
        QTest::addRow("%s two letters", way) << w << "ab" << false << "M" << 0;
        QTest::addRow("%s a digit", way) << w << "7" << false << "M" << 0;
        QTest::addRow("%s Chinese into an empty box", way) << w << "文" << true << "" << 0;
        QTest::addRow("%s a letter into an empty box", way) << w << "k" << true << "K" << 1;
    }
}

void TestEntryBox::textFromOutside()
{
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(bool, emptyBox);
    QFETCH(QString, expected);
    QFETCH(int, focus);

    EntryBox *box = m_row->box(0);
    if (emptyBox)
        box->clear();
    focusSelected(0);
    QApplication::clipboard()->setText(text);

    if (way == QLatin1String("Shift+Insert")) {
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == QLatin1String("menu paste")) {
        std::unique_ptr<QMenu> menu(box->createContextMenu());
        const QList<QAction *> actions = menu->actions();
        const auto paste = std::find_if(actions.cbegin(), actions.cend(), [](QAction *action) {
            return action->text() == QStringLiteral("粘贴");
        });
        QVERIFY(paste != actions.cend());
        QVERIFY((*paste)->isEnabled());
        (*paste)->trigger();
    } else {
        // Dragged in from another program: it enters the box, then drops.
        QMimeData dragged;
        dragged.setText(text);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(QPoint(12, 9), actions, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(12, 9), actions, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        QCOMPARE(drop.dropAction(), Qt::CopyAction); // the source keeps its text
    }

    checkFirstBoxAfterOneCharacter(expected, focus);
}

void TestEntryBox::contextMenuOffersNoWayAroundTheRule()
{
    focusSelected(1);
    EntryBox *box = m_row->box(1);
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(12, 9),
                              box->mapToGlobal(QPoint(12, 9)));
    QApplication::sendEvent(box, &request);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);

    // Copy, paste through the rule and select all; nothing that cuts,
    // deletes, undoes or inserts behind the rule's back.
    QStringList offered;
    for (const QAction *action : menu->actions()) {
        QVERIFY2(!action->menu(), qPrintable(action->text()));
        if (!action->isSeparator())
            offered.append(action->text());
    }
    QCOMPARE(offered,
             (QStringList{QStringLiteral("复制"), QStringLiteral("粘贴"), QStringLiteral("全选")}));

    // Copy leaves the box as it is.
    menu->actions().first()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("N"));
    QCOMPARE(box->text(), QStringLiteral("N"));
    menu->close();
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(m_notices->count(), 0);
}

void TestEntryBox::middleClickPastesThroughTheRule()
{
    QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard->supportsSelection())
        QSKIP("this platform has no selection to paste with the middle button");
    EntryBox *box = m_row->box(0);
    box->clear();
    focusSelected(0);

    clipboard->setText(QStringLiteral("文"), QClipboard::Selection);
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("文"));
    QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(12, 9));
    QCOMPARE(m_notices->count(), 1);
    QCOMPARE(box->text(), QString());

    clipboard->setText(QStringLiteral("w"), QClipboard::Selection);
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("w"));
    QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(12, 9));
    QCOMPARE(m_notices->count(), 1);
    QCOMPARE(box->text(), QStringLiteral("W"));
    QTRY_COMPARE(focusedBox(), m_row->box(1));
}

QTEST_MAIN(TestEntryBox)
#include "TestEntryBox.moc"
