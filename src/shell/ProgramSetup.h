#pragma once

// What the program sets up on the application before its first screen: its
// name, that hiding the last screen does not end the run, and Qt's own
// Chinese texts (message box buttons), built into the executable. main() and
// the start-up benchmark both call it, so the benchmark measures what the
// program does.
void setUpApplication();
