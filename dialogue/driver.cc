// The run loop: load, introduce, select, summarise, and ask to run again.
#include <cstdio>
#include <cstring>
#include <istream>
#include <utility>

#include "console.h"
#include "dialogue.h"
#include "teamdata/cannot.h"
#include "teamdata/guardbuf.h"
#include "teamdata/readdata.h"

// The exit status: 0, or 1 with a message when the output could not be
// written (a user cannot answer questions they were never shown).
static int finish() {
  conout->flush();
  if (!writeerr && conout->fail()) writeerr = -1;
  if (!writeerr) return 0;
  std::fprintf(stderr, "teampick: cannot write output: %s\n",
               writeerr > 0 ? std::strerror(writeerr) : "write error");
  return 1;
}

// The runs, until the user declines or the input ends.
static void runs(void (*load)(void *), void *arg, short *teament) {
  char again = 'y';
  while (again == 'y') {
    load(arg);
    initialize();
    if (!calculate(teament)) return;
    output(teament);
    lineend();
    if (!ask("Run Again? (y or n) ", "Please answer (y or n) ", again)) return;
    lineend();
  }
}

int runloop(void (*load)(void *), void *arg, short *teament) {
  // The console is read through a guard: its first end is final, so one
  // Ctrl+D ends the dialogue at any prompt, and a read error (a closed or
  // unreadable standard input) is that end instead of an exception.
  std::istream *console = conin;
  guardbuf guard(console->rdbuf());
  std::istream in(&guard);
  conin = &in;
  runs(load, arg, teament);
  conin = console;
  return finish();
}

// Loads the table for a run; a data file that could not be read is still
// read as far as it went, as the table's rules say, and one line on the
// error output says so, leaving the dialogue's own output as it is.
static void loadfiles(void *instream) {
  dataerrors why = readdata(*static_cast<std::ifstream *>(instream));
  for (const auto &f : {std::make_pair("numbers.dat", why.numbers),
                        std::make_pair("teams.dat", why.teams)})
    if (f.second)
      std::fprintf(stderr, "teampick: %s\n",
                   cannot("read", f.first, reasonfor(f.second)).c_str());
}

int teampick(std::ifstream &instream) {
  // Picks are always written before they are read in the same run; the
  // zeros only keep a sanitizer from seeing an unset array.
  short teament[6] = {0, 0, 0, 0, 0, 0};
  return runloop(loadfiles, &instream, teament);
}
