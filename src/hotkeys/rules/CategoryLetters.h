#pragma once

#include <QByteArray>
#include <QList>

struct HotkeyCategory;

// One English letter, in either case: all a letter of the program's may be.
inline bool isEnglishLetter(const QByteArray &text)
{
    if (text.size() != 1)
        return false;
    const char c = text.at(0);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A letter as the program saves it: one English letter, or nothing for an
// emptied box.
inline bool isSavedLetter(const QByteArray &text)
{
    return text.isEmpty() || isEnglishLetter(text);
}

// The category's current letters, one per box, each empty or a single byte.
// The editor screen's entry boxes implement this so that they are the letters
// themselves; tests and the screenless start-up use PlainLetters.
class CategoryLetters
{
public:
    virtual ~CategoryLetters() = default;

    virtual int count() const = 0;
    virtual QByteArray letter(int box) const = 0;
    // Keeps only the first byte of a longer text, like an entry box does.
    virtual void setLetter(int box, const QByteArray &letter) = 0;

    QList<QByteArray> all() const;
    void setAll(const QList<QByteArray> &letters);
};

class PlainLetters : public CategoryLetters
{
public:
    // Starts from the category's design-time letters.
    explicit PlainLetters(const HotkeyCategory &category);

    int count() const override { return static_cast<int>(m_letters.size()); }
    QByteArray letter(int box) const override { return m_letters.at(box); }
    void setLetter(int box, const QByteArray &letter) override { m_letters[box] = letter.left(1); }

private:
    QList<QByteArray> m_letters;
};

// A category's letters as a confirmation saved them, or as a grid choice
// sets them.
struct ConfirmedLetters
{
    const HotkeyCategory *category;
    QList<QByteArray> letters;
};
