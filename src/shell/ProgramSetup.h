#pragma once

// What the program sets up on the application before its first screen: its
// name, and that hiding the last screen does not end the run. main() and the
// start-up benchmark both call it, so the benchmark measures what the
// program does.
void setUpApplication();

// Qt's own Chinese texts (message box buttons, a box's edit menu), built into
// the executable. Installed once, when first needed: a moment after the main
// menu's first frame, or by a message box that comes before it. Loading them
// costs the first frame nothing then.
void installQtTranslation();
