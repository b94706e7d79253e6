#pragma once

#include "CategoryFiles.h"

#include <QString>

// What the player is told when a step that saves letters could not be made
// whole: which file failed and why, what became of every file of the step,
// and what to do next. Empty for a step that was saved whole.

// For an OK of an editor's page.
QString saveStepText(const CategoryConfirm &step);

// For a 网格 choice, which has no page of letters and no OK of its own.
QString gridStepText(const CategoryConfirm &step);
