// The console: line ends, the team-number prompt and the yes/no question.
#ifndef DIALOGUE_CONSOLE_H
#define DIALOGUE_CONSOLE_H

#include <istream>
#include <ostream>

// Where the dialogue reads and writes; std::cin and std::cout by default.
extern std::istream *conin;
extern std::ostream *conout;

// errno of the first failed console write, or -1 when the cause is
// unknown; 0 while every write has succeeded.
extern int writeerr;

// Writes text with no line end.
void put(const char *text);

// Ends the line: writes a newline and flushes.
void lineend();

// Prompts "Enter team n: " until a team number 0..30 is typed and stores
// it in slot; false, after one line end, when the console input ended.
bool getteam(int n, short &slot);

// Writes question and reads one answer character into answer until it is
// y or n, writing retry before each new try; false when the input ended.
bool ask(const char *question, const char *retry, char &answer);

#endif
