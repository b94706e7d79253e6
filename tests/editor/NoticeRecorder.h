#pragma once

#include "MessageBox.h"

#include <QList>

// Answers every message box with OK instead of showing it, and keeps what
// would have been shown, so tests never wait on a real modal loop.
class NoticeRecorder
{
public:
    NoticeRecorder()
    {
        MessageBox::setTestHook([this](const MessageBox::Shown &shown) {
            m_shown.append(shown);
            return QMessageBox::Ok;
        });
    }
    ~NoticeRecorder() { MessageBox::setTestHook({}); }
    NoticeRecorder(const NoticeRecorder &) = delete;
    NoticeRecorder &operator=(const NoticeRecorder &) = delete;

    const QList<MessageBox::Shown> &shown() const { return m_shown; }
    int count() const { return static_cast<int>(m_shown.size()); }
    void clear() { m_shown.clear(); }

    // The entry box's notice for anything but an English letter.
    bool onlyLetterNotices() const
    {
        for (const MessageBox::Shown &shown : m_shown) {
            if (shown.title != QStringLiteral("注意!") ||
                shown.text != QStringLiteral("请填入英文字母") ||
                shown.buttons != QMessageBox::Ok || shown.icon != QMessageBox::Information)
                return false;
        }
        return true;
    }

private:
    QList<MessageBox::Shown> m_shown;
};
