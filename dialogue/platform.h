// What differs between the platforms the program runs on.
#ifndef DIALOGUE_PLATFORM_H
#define DIALOGUE_PLATFORM_H

// Prepares the process's console streams before the dialogue starts.
void platforminit();

#endif
