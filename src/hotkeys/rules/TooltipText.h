#pragma once

#include <QByteArray>
#include <QList>

// The text of one tooltip line, as the game's data and CustomKeys.txt write
// it: one text per level of the button, separated by commas, quoted where a
// text holds a comma. A text names its button's key between |cffffcc00 and
// |r (the game's gold), "暴风雪(|cffffcc00B|r)" or, in English,
// "|cffffcc00B|rlizzard". Texts are handled as bytes: in a local code page
// only the ASCII letter, and the colour codes around it, ever change.

// The value's texts, one per level: split at the commas outside quotes, each
// with its own quotes and spaces, so that joining them with commas gives the
// value back byte for byte.
QList<QByteArray> tooltipLevels(const QByteArray &value);

// The letters a level's text names, in its order, as written.
QByteArray namedLetters(const QByteArray &level);

// True when every byte is ASCII: an English text, whose letters may move
// within a word. Any other byte may belong to a local code page's character.
bool isAsciiText(const QByteArray &text);

// True when some level of the value names a letter.
bool namesALetter(const QByteArray &value);

// The level's text naming `to` wherever it named `from` (in either case; any
// letter when `from` is 0).
//
// A letter that stands apart, "(|cffffcc00B|r)", is replaced in place, in
// the case it had. A letter inside a word of an English text
// ("|cffffcc00W|rind Walk") marks the name the word belongs to: the words
// around it up to a bracket, a quote, a colour or " - ", without the verbs
// the English game puts before a name ("Learn", "Summon", "Upgrade to"
// and a few more) unless the letter stood in them. The new letter is
// marked where the name first holds it, in either case, keeping the case the
// name has it in; a name without it is followed by the letter in brackets,
// "Wind Walk (|cffffcc00Q|r)", as the English game does.
QByteArray withNamedLetter(const QByteArray &level, char from, char to);

// The value with each level naming its letter of `letters` wherever it names
// one; a level past the letters takes the last.
QByteArray valueNaming(const QByteArray &value, const QByteArray &letters);

// True when `value` is `game` naming letters of its own: the game's words,
// whatever letters they name. A level of the game's that names a letter must
// name one in `value` too.
bool isGameWords(const QByteArray &value, const QByteArray &game);
