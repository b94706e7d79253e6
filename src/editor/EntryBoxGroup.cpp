#include "EntryBoxGroup.h"

#include "EntryBox.h"
#include "MessageBox.h"

#include <QLineEdit>
#include <QPointer>

EntryBoxGroup::EntryBoxGroup(QObject *parent) : QObject(parent) {}

EntryBoxGroup::~EntryBoxGroup() = default;

QLineEdit &EntryBoxGroup::stamp()
{
    if (!m_stamp) {
        m_stamp = std::make_unique<QLineEdit>();
        m_stamp->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return *m_stamp;
}

void EntryBoxGroup::add(EntryBox *box)
{
    m_boxes.append(box);
}

QByteArray EntryBoxGroup::letter(int box) const
{
    const QString text = m_boxes.at(box)->text();
    if (text.isEmpty())
        return {};
    return QByteArray(1, text.at(0).toLatin1());
}

void EntryBoxGroup::setLetter(int box, const QByteArray &letter)
{
    EntryBox *target = m_boxes.at(box);
    // A box whose letter is selected keeps it selected, so that the next
    // letter typed still replaces it (restore defaults runs under the user's
    // fingers).
    const bool selected = target->hasSelectedText() && target->selectedText() == target->text();
    target->setText(letter.isEmpty() ? QString() : QString(QLatin1Char(letter.at(0))));
    if (selected)
        target->selectAll();
}

bool EntryBoxGroup::isEnglishLetter(const QString &typed)
{
    if (typed.size() != 1)
        return false;
    const char16_t c = typed.at(0).unicode();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

QString EntryBoxGroup::keystroke(int index, const QString &typed)
{
    EntryBox *box = m_boxes.at(index);
    m_previousLetter = box->text().left(1);

    if (isEnglishLetter(typed)) {
        // The focus walks by box number, whatever the Tab order says.
        if (index < count() - 1) {
            m_boxes.at(index + 1)->setFocus(Qt::OtherFocusReason);
            selectAllLater();
        }
        return typed.toUpper();
    }

    QPointer<EntryBoxGroup> self(this);
    QPointer<EntryBox> guard(box);
    MessageBox::information(box->window(), QStringLiteral("注意!"),
                            QStringLiteral("请填入英文字母"));
    // The screen may have gone while the notice was open.
    if (!self || !guard)
        return {};
    box->setFocus(Qt::OtherFocusReason);
    selectAllLater();
    return m_previousLetter;
}

void EntryBoxGroup::focusAndSelect(int index)
{
    m_boxes.at(index)->setFocus(Qt::OtherFocusReason);
    selectAllLater();
}

void EntryBoxGroup::selectAllLater()
{
    // Queued behind the key being handled, like the Home and Shift+End a
    // classic box would post, and applied to whichever box then has the focus.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_boxes.isEmpty())
                return;
            if (auto *box = qobject_cast<EntryBox *>(m_boxes.first()->window()->focusWidget()))
                box->selectAll();
        },
        Qt::QueuedConnection);
}
