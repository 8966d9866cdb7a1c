// Whether the command line's output and error streams are terminals. One
// of terminal-posix.cc and terminal-win32.cc is built.
#ifndef TEAMPLAN_TERMINAL_H
#define TEAMPLAN_TERMINAL_H

// True when standard output is a terminal (a console on Windows).
bool outputisterminal();

// True when standard error is a terminal (a console on Windows).
bool erroristerminal();

#endif
