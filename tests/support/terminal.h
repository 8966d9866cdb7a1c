// For the tests: teamplan run with its error output on a pseudo-terminal,
// interrupted by SIGINT as a user's Ctrl+C would.
#ifndef SUPPORT_TERMINAL_H
#define SUPPORT_TERMINAL_H

#include <string>
#include <vector>

// What a run with its error output on a terminal left behind.
struct ranterminal {
  int status = -1;    // exit status, -1 when it did not exit normally
  int signal = 0;     // the signal that ended it, 0 when none did
  std::string out;    // standard output
  std::string seen;   // what the terminal got from its error output
  double seconds = 0; // from the start to its end
};

// Where a run's standard output goes.
enum class standardout {
  file,     // a file of its own, returned as `out`
  terminal, // the terminal too, so it is part of `seen`
  held      // the terminal too, held (as by Ctrl+S) after `after` seconds
};

// Runs teamplan with args in folder cwd, its standard error on a new
// pseudo-terminal and standard input from /dev/null. After `after` seconds
// sends it SIGINT `interrupts` times, 0.3 seconds apart. With
// standardout::held the terminal's output is held after `after` seconds,
// so that writing blocks, and the SIGINTs start 0.3 seconds later. A run
// still going after guardof(60) seconds is killed.
ranterminal runonterminal(const std::vector<std::string> &args,
                          const std::string &cwd, int interrupts = 0,
                          double after = 0,
                          standardout out = standardout::file);

#endif
