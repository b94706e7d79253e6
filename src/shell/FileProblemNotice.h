#pragma once

#include "FileResult.h"

#include <QList>
#include <QStringList>

class QWidget;

// Tells the user, in one message box, about files a screen load could not
// read or write, with what they can do about the ones it could not write
// (run the program from the game's folder, as administrator, move a folder
// out of the way...).
void tellFileProblems(QWidget *parent, const QList<FileResult> &problems);

// Says that the letters of these files were not used; no end mark, so the
// sentence can go on.
QString unusedLettersText(const QStringList &files);
