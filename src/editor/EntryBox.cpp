#include "EntryBox.h"

#include "EntryBoxGroup.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QToolTip>

namespace {

constexpr QChar kBackspace(8);
constexpr QChar kEnter(13);
constexpr QChar kEscape(27);
constexpr QChar kDelete(127);

const QColor kFrame(60, 44, 20);
const QColor kClash(204, 0, 0);
constexpr int kClashFrame = 2;  // width of a clashing box's frame
constexpr int kClashCorner = 5; // legs of its corner triangle

// The character a key press types, or an empty string for keys that type
// none (arrows, Home, End, Delete, function keys, Ctrl+arrow...), which the
// line edit handles as usual. Backspace, Enter and Escape count as the
// control characters they are in a classic text box, and so does Ctrl with a
// letter (codes 1 to 26, Ctrl+C and Ctrl+V included): the rule rejects them
// all instead of letting them edit or clear the box.
QString typedCharacter(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return QString(kBackspace);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(kEnter);
    case Qt::Key_Escape:
        return QString(kEscape);
    case Qt::Key_Delete:
        return {};
    default:
        break;
    }

    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (ctrl && !alt && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return QString(QChar(event.key() - Qt::Key_A + 1));
    // Ctrl or Alt chords type nothing; Ctrl+Alt together is AltGr on Windows,
    // which types the character of its key.
    if (ctrl != alt || modifiers.testFlag(Qt::MetaModifier))
        return {};

    const QString text = event.text();
    if (text.isEmpty() || text.at(0) == kDelete)
        return {};
    return text;
}

// Text may be dropped, as a copy, never moved: wherever it came from keeps it.
void acceptTextDrag(QDropEvent *event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace

EntryBox::EntryBox(EntryBoxGroup &group, int index, const QString &label, QWidget *parent)
    : QLineEdit(parent), m_group(group), m_index(index), m_label(label)
{
    setObjectName(QStringLiteral("Text%1").arg(index));
    setFixedSize(25, 18);
    setMaxLength(1);
    setAlignment(Qt::AlignCenter);
    setTextMargins(0, 0, 0, 0);
    setAccessibleName(label);
    setToolTip(label);

    // A palette and a frame drawn by the box itself rather than a style sheet:
    // the look is the same on every style, and 88 boxes built at start-up do
    // not each parse a sheet. No native frame and no margins leave the whole
    // 25 x 18 for the letter.
    setFrame(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(255, 255, 192));
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::Highlight, QColor(40, 70, 140));
    colours.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(colours);
    QFont letterFont = font();
    letterFont.setPixelSize(11);
    letterFont.setBold(true);
    setFont(letterFont);

    m_group.add(this);
}

// A box at rest (no caret, nothing selected) looks like every other box at
// rest that holds the same letter with the same mark: an editor of 59 boxes
// then draws 59 copies of a few small pictures instead of laying out 59
// texts and frames. The letter is drawn by a line edit of the same make that
// is never shown, so the picture is what the box itself would draw.
QPixmap EntryBox::restingLook()
{
    const qreal ratio = devicePixelRatioF();
    const LookInputs inputs{text(), palette().color(QPalette::Text).rgba(), !m_clashNotes.isEmpty(),
                            qRound(ratio * 100)};
    // Compared as they are: building the cache's key on every draw was a
    // tenth of the work of opening a large editor.
    if (inputs == m_lookInputs && !m_look.isNull())
        return m_look;
    m_lookInputs = inputs;
    const QString key = QStringLiteral("varnok-box:") + inputs.text + QLatin1Char(':') +
                        QString::number(inputs.colour, 16) +
                        (inputs.clash ? QLatin1String(":clash:") : QLatin1String(":")) +
                        QString::number(inputs.ratioPercent);
    if (QPixmapCache::find(key, &m_look))
        return m_look;
    QLineEdit &stamp = m_group.stamp();
    stamp.setFixedSize(size());
    stamp.setAlignment(alignment());
    stamp.setTextMargins(textMargins());
    stamp.setFrame(hasFrame());
    stamp.setPalette(palette());
    stamp.setFont(font());
    stamp.setText(text());
    m_look = QPixmap(size() * ratio);
    m_look.setDevicePixelRatio(ratio);
    m_look.fill(Qt::transparent);
    stamp.render(&m_look, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    QPainter painter(&m_look);
    paintFrame(painter);
    painter.end();
    QPixmapCache::insert(key, m_look);
    return m_look;
}

void EntryBox::paintEvent(QPaintEvent *event)
{
    if (!hasFocus() && !hasSelectedText()) {
        QPainter(this).drawPixmap(0, 0, restingLook());
        return;
    }
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    paintFrame(painter);
}

void EntryBox::paintFrame(QPainter &painter) const
{
    const int w = width();
    const int h = height();
    if (m_clashNotes.isEmpty()) {
        painter.setPen(kFrame);
        painter.drawRect(0, 0, w - 1, h - 1);
        return;
    }
    // A clash shows by shape too, for a player who cannot tell red from brown
    // and on a greyscale screenshot: a frame twice as thick and a triangle in
    // the top-right corner, both clear of the centred letter.
    painter.fillRect(0, 0, w, kClashFrame, kClash);
    painter.fillRect(0, h - kClashFrame, w, kClashFrame, kClash);
    painter.fillRect(0, 0, kClashFrame, h, kClash);
    painter.fillRect(w - kClashFrame, 0, kClashFrame, h, kClash);
    const int right = w - kClashFrame;
    const QPoint corner[] = {{right - kClashCorner, kClashFrame},
                             {right, kClashFrame},
                             {right, kClashFrame + kClashCorner}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(kClash);
    painter.drawPolygon(corner, 3);
}

void EntryBox::setClashNotes(const QStringList &notes)
{
    if (notes == m_clashNotes)
        return;
    m_clashNotes = notes;
    QPalette colours = palette();
    colours.setColor(QPalette::Text, notes.isEmpty() ? QColor(Qt::black) : kClash);
    setPalette(colours);
    setToolTip(notes.isEmpty() ? m_label
                               : m_label + QLatin1Char('\n') + notes.join(QLatin1Char('\n')));
    setAccessibleDescription(notes.join(QLatin1Char('\n')));
    update();
}

QString EntryBox::hint() const
{
    QStringList lines{m_label.toHtmlEscaped()};
    const QString letter = text();
    if (m_gameTips && letter.size() == 1 && EntryBoxGroup::isEnglishLetter(letter))
        lines += m_gameTips(letter.at(0).toLatin1());
    for (const QString &note : m_clashNotes)
        lines.append(note.toHtmlEscaped());
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>")
        .arg(lines.join(QStringLiteral("<br>")));
}

bool EntryBox::event(QEvent *event)
{
    // The hint names the letter the box holds when it is shown.
    if (event->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), hint(), this);
        return true;
    }
    return QLineEdit::event(event);
}

void EntryBox::keyPressEvent(QKeyEvent *event)
{
    const QString typed = typedCharacter(*event);
    if (!typed.isEmpty()) {
        event->accept();
        type(typed);
        return;
    }
    // Shift+Insert and the Paste key paste without typing a character;
    // Ctrl+V is the control character the rule already refuses.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        paste(QClipboard::Clipboard);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QMenu *EntryBox::createContextMenu()
{
    auto *menu = new QMenu(this);
    QAction *copyAction = menu->addAction(QStringLiteral("复制"), this, &QLineEdit::copy);
    copyAction->setEnabled(hasSelectedText());
    QAction *pasteAction =
        menu->addAction(QStringLiteral("粘贴"), this, [this] { paste(QClipboard::Clipboard); });
    pasteAction->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    menu->addSeparator();
    QAction *selectAllAction = menu->addAction(QStringLiteral("全选"), this, &QLineEdit::selectAll);
    selectAllAction->setEnabled(!text().isEmpty());
    return menu;
}

void EntryBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void EntryBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A middle click pastes the selection where the system has one.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        if (QGuiApplication::clipboard()->supportsSelection())
            paste(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EntryBox::dragEnterEvent(QDragEnterEvent *event)
{
    acceptTextDrag(event);
}

void EntryBox::dragMoveEvent(QDragMoveEvent *event)
{
    acceptTextDrag(event);
}

void EntryBox::dropEvent(QDropEvent *event)
{
    const QString dropped = event->mimeData()->text();
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (dropped.isEmpty())
        return;
    // A letter dropped on a box is meant for it: it replaces the letter there.
    setFocus(Qt::MouseFocusReason);
    selectAll();
    type(dropped);
}

void EntryBox::inputMethodEvent(QInputMethodEvent *event)
{
    const bool composing = !event->preeditString().isEmpty();
    // A composition that starts over a selected letter makes the line edit
    // remove the letter at once; remember the box as it was, so a rejected
    // or cancelled composition leaves it unchanged.
    if (composing && !m_composing) {
        m_beforeComposition = captureEditing();
        m_beforeComposition.text = text();
        m_composing = true;
    }

    const QString committed = event->commitString();
    if (committed.isEmpty() && composing) {
        QLineEdit::inputMethodEvent(event);
        return;
    }

    // The composition is over, committed or cancelled: let the line edit clear
    // its preview, put the box back as it was, then judge the committed text.
    QInputMethodEvent preeditOnly(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preeditOnly);
    event->accept();
    if (m_composing) {
        m_composing = false;
        setText(m_beforeComposition.text);
        restoreEditing(m_beforeComposition);
    }
    if (!committed.isEmpty())
        type(committed);
}

EntryBox::Editing EntryBox::captureEditing() const
{
    return {{}, selectionStart(), static_cast<int>(selectedText().size()), cursorPosition()};
}

void EntryBox::restoreEditing(const Editing &editing)
{
    if (editing.selectionStart >= 0)
        setSelection(editing.selectionStart, editing.selectionLength);
    else
        setCursorPosition(editing.cursor);
}

void EntryBox::paste(QClipboard::Mode mode)
{
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (!pasted.isEmpty())
        type(pasted);
}

void EntryBox::type(const QString &typed)
{
    // The rule may move the focus away, which clears this box's selection,
    // yet the character still reaches the box as it stood when it was typed.
    const Editing before = captureEditing();
    const bool letter = EntryBoxGroup::isEnglishLetter(typed);
    QPointer<EntryBox> self(this);
    const QString received = m_group.keystroke(m_index, typed);
    if (!self || received.isEmpty())
        return;
    // A letter the rule takes always replaces the box's one letter, whether
    // or not it was selected: the focus has already moved on as if it had.
    // After anything else the box gets its own letter back over the selection
    // it had, which leaves it as it was.
    if (letter)
        selectAll();
    else
        restoreEditing(before);
    insert(received);
}
