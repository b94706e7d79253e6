#pragma once

#include "FileResult.h"

#include <QList>

class QWidget;

// Tells the user, in one message box, about files a screen load could not
// read or write, with what they can do about the ones it could not write
// (run the program from the game's folder, as administrator, move a folder
// out of the way...).
void tellFileProblems(QWidget *parent, const QList<FileResult> &problems);
