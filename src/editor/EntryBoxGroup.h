#pragma once

#include "CategoryLetters.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class EntryBox;
class QLineEdit;

// The numbered boxes of one editor screen. They hold the category's current
// letters themselves (there is no second copy), and the group applies the
// keystroke rule that every typed character passes through.
class EntryBoxGroup : public QObject, public CategoryLetters
{
    Q_OBJECT

public:
    explicit EntryBoxGroup(QObject *parent = nullptr);
    ~EntryBoxGroup() override;

    // Boxes are numbered in the order they are added, 0 first.
    void add(EntryBox *box);
    EntryBox *box(int index) const { return m_boxes.at(index); }

    int count() const override { return static_cast<int>(m_boxes.size()); }
    QByteArray letter(int box) const override;
    void setLetter(int box, const QByteArray &letter) override;

    // Judges one typed character for box `index` and returns what the box
    // should receive instead: the upper-case letter, or the box's previous
    // letter after a rejected character (empty when the box was empty).
    // Moves the focus on after a letter and back after anything else.
    QString keystroke(int index, const QString &typed);

    // Focuses the box and selects its text once the events already queued
    // have been handled.
    void focusAndSelect(int index);

    static bool isEnglishLetter(const QString &typed);

    // A line edit never shown, which draws the boxes' looks at rest.
    QLineEdit &stamp();

private:
    void selectAllLater();

    QList<EntryBox *> m_boxes;
    std::unique_ptr<QLineEdit> m_stamp;
    QString m_previousLetter; // scratch: box's first character at the last key
};
