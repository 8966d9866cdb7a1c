// What differs between the platforms the program runs on.
#ifndef DIALOGUE_PLATFORM_H
#define DIALOGUE_PLATFORM_H

// Prepares the process's console streams before the dialogue starts.
void platforminit();

// Whether the console window stays open, marked inactive, once the
// dialogue has ended: only when no other process shares the console (it
// was opened for this program, as by a double-click, and closes with it)
// and the dialogue ran in it, with neither standard input nor standard
// output redirected. processes is the number of processes attached to the
// console (0 when there is none).
bool keepwindow(unsigned long processes, bool inconsole, bool outconsole);

// Called once the dialogue has ended, before the process exits: on Windows
// a console window of the program's own (see keepwindow) gets a title that
// marks it inactive and stays, with nothing more written, until the user
// closes it; everywhere else it returns at once.
void platformend();

#endif
