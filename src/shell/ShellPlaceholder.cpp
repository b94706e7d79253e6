// Screens arrive with the shell.
