// Replaced by the windows of the shell.
