// The phases of one run and the driver that repeats them.
#ifndef DIALOGUE_DIALOGUE_H
#define DIALOGUE_DIALOGUE_H

#include <fstream>

// The last answer to the fifth-team offer; 'n' when no offer was made.
extern char response;

// Writes the introduction and the three-column list of all 30 teams.
void initialize();

// Runs the selection dialogue, storing picks in teament[1..5]; false when
// the console input ended (or output failed) before it was complete.
bool calculate(short *teament);

// Writes the chosen teams' names, the fifth only when response is 'y'.
void output(short *teament);

// Runs one run after another until the user declines, calling load(arg)
// at the start of every run to refill the table; picks go to teament[1..5].
// conin is read through a guardbuf, never again after its first end or
// read error. Returns the exit status.
int runloop(void (*load)(void *), void *arg, short *teament);

// runloop with the data files "numbers.dat" and "teams.dat" read on
// instream; the exit status.
int teampick(std::ifstream &instream);

#endif
