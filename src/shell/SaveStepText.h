#pragma once

#include "CategoryFiles.h"

#include <QString>

// What the player is told when a step that saves letters (an OK) could not
// be made whole: which file failed and why, what became of every file of
// the step, and what to do next. Empty for a step that was saved whole.
QString saveStepText(const CategoryConfirm &step);
