// Running the dialogue in the test process, on a season folder's files.
#ifndef ROBUST_INPROCESS_H
#define ROBUST_INPROCESS_H

#include <istream>
#include <ostream>
#include <string>

// The prompts after which the dialogue reads console input.
extern const char *const prompts[];
extern const int nprompts;

// Length of the prompt that text ends with, or 0 when it ends with none.
size_t endsinprompt(const std::string &text);

// Runs the dialogue as a fresh process would (table all zero), loading
// dir/numbers.dat and dir/teams.dat every run, with the console on in and
// out; the exit status.
int runinprocess(const std::string &dir, std::istream &in, std::ostream &out);

// The same with load(arg) refilling the table at the start of every run.
int runinprocess(void (*load)(void *), void *arg, std::istream &in,
                 std::ostream &out);

#endif
