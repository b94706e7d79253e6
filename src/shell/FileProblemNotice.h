#pragma once

#include "FileResult.h"

#include <QList>

class QWidget;

// Tells the user, in one message box, about files a screen load could not
// read or write. When a file could not be written, the working folder is most
// likely not the game's folder, so the message says where to run the program.
void tellFileProblems(QWidget *parent, const QList<FileResult> &problems);
