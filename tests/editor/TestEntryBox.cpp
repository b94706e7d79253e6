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
    void lastBoxKeepsFocusAndRefusesSecondLetter();
    void clickedBoxKeepsItsLetter();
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

void TestEntryBox::lastBoxKeepsFocusAndRefusesSecondLetter()
{
    focusSelected(2);
    EntryBox *last = m_row->box(2);
    QTest::keyClick(last, Qt::Key_K);
    QCOMPARE(last->text(), QStringLiteral("K"));
    QCOMPARE(focusedBox(), last);
    QTest::qWait(20);
    QVERIFY(!last->hasSelectedText());

    // Straight after, with nothing selected: no notice, the full box refuses.
    QTest::keyClick(last, Qt::Key_J);
    QCOMPARE(m_notices->count(), 0);
    QCOMPARE(last->text(), QStringLiteral("K"));
    QCOMPARE(focusedBox(), last);

    // Selected again, it takes the next letter.
    last->selectAll();
    QTest::keyClick(last, Qt::Key_J);
    QCOMPARE(last->text(), QStringLiteral("J"));
}

void TestEntryBox::clickedBoxKeepsItsLetter()
{
    focusSelected(0);
    EntryBox *clicked = m_row->box(1);
    QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, QPoint(20, 9));
    QTRY_COMPARE(focusedBox(), clicked);
    QVERIFY(!clicked->hasSelectedText());

    QTest::keyClick(clicked, Qt::Key_Q);
    QCOMPARE(clicked->text(), QStringLiteral("N"));
    QCOMPARE(m_notices->count(), 0);
    QTRY_COMPARE(focusedBox(), m_row->box(2));
    QTRY_COMPARE(m_row->box(2)->selectedText(), QStringLiteral("O"));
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
