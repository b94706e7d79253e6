#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QPixmap>
#include <QStringList>

#include <functional>

class QMenu;
class QPainter;

class EntryBoxGroup;

// One single-letter box of an editor screen. Every character typed into it,
// from the keyboard or committed by an input method, goes through the group's
// keystroke rule first; a letter the rule takes then replaces the box's
// letter, selected or not, and anything else leaves the box as it was. Keys
// that produce no character (arrows, Home, End, Delete, function keys) behave
// as in any line edit.
//
// Text that arrives any other way is typed too, through the same rule: a
// paste (Shift+Insert, the context menu, a middle click) and a drop. The
// context menu offers only copy, paste and select all, so no menu item can
// empty a box or put anything but a letter into it.
class EntryBox : public QLineEdit
{
    Q_OBJECT

public:
    EntryBox(EntryBoxGroup &group, int index, const QString &label, QWidget *parent = nullptr);

    int index() const { return m_index; }

    // Marks a box whose letter shares a key with another button of a command
    // card: red letter, a thick red frame with a red triangle in its top-right
    // corner, and the notes under the label in the tooltip, one per line. No
    // notes, no mark.
    void setClashNotes(const QStringList &notes);
    const QStringList &clashNotes() const { return m_clashNotes; }

    // The game's tooltips of the box's buttons naming a letter, as rich text.
    using GameTips = std::function<QStringList(char letter)>;
    void setGameTips(GameTips tips) { m_gameTips = std::move(tips); }

    // What hovering shows: the label, the game's tooltips with the box's
    // letter, then the clash notes. Rich text, made when it is shown.
    QString hint() const;

    // The box's own context menu, which the caller owns and shows.
    QMenu *createContextMenu();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // What typing acts on: the selection, or the caret when nothing is
    // selected, and the text where a composition may have changed it.
    struct Editing
    {
        QString text;
        int selectionStart = -1;
        int selectionLength = 0;
        int cursor = 0;
    };

    // What a box's picture at rest depends on.
    struct LookInputs
    {
        QString text;
        QRgb colour = 0;
        bool clash = false;
        int ratioPercent = 0;

        bool operator==(const LookInputs &other) const
        {
            return colour == other.colour && clash == other.clash &&
                   ratioPercent == other.ratioPercent && text == other.text;
        }
    };

    QPixmap restingLook();
    void paintFrame(QPainter &painter) const;
    void type(const QString &typed);
    void paste(QClipboard::Mode mode);
    Editing captureEditing() const;
    void restoreEditing(const Editing &editing);

    EntryBoxGroup &m_group;
    int m_index;
    QString m_label;
    QStringList m_clashNotes;
    GameTips m_gameTips;
    // The picture the box last drew at rest, and what it showed.
    QPixmap m_look;
    LookInputs m_lookInputs;
    bool m_composing = false;
    Editing m_beforeComposition;
};
