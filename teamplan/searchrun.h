// What best and fewest share on the command line: how they search, the
// stop by a time limit or Ctrl+C, and how a set is written.
#ifndef TEAMPLAN_SEARCHRUN_H
#define TEAMPLAN_SEARCHRUN_H

#include <csignal>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "league/league.h"
#include "search/bigcount.h"
#include "search/control.h"
#include "search/largestrequest.h"
#include "search/stop.h"

// How a search runs and what it writes.
struct searchoptions {
  // Sets shown: by default the sets a largest-set search keeps, which is
  // also --limit's default in the command table.
  std::size_t limit = search::largestrequest{}.limit;
  bool countonly = false; // just the one line of two numbers
  bool one = false;       // best: the size proven and one set, no count
  double seconds = -1;    // stop the search after this long (< 0: never)
  bool progress = false;  // a progress line on the error output meanwhile
};

// While it lives, the first SIGINT interrupts `stop`, whose handler it
// sets; a second SIGINT ends the process. The previous handler is put
// back at its end; a SIGINT that was ignored stays ignored.
struct stopguard {
  explicit stopguard(search::searchstop &stop);
  ~stopguard();
  stopguard(const stopguard &) = delete;
  stopguard &operator=(const stopguard &) = delete;

  void (*previous)(int); // the SIGINT handler before, or SIG_ERR
};

// The most sets held at once for a league of n teams, about 16 MiB of
// them: best's and fewest's searches keep that many, and more are listed
// after their proof in batches of that many, each set written as it is
// found, so that memory stays flat in --limit.
std::size_t keptsets(int n);

// "3 7 12": 0-based teams as their 1-based numbers.
std::string teamnumbers(const std::vector<int> &teams);

// One set as best and fewest list it: " " and each number right-aligned
// to the width of lg's largest, two spaces, the names ("-" for an empty
// one) separated by spaces.
std::string setline(const league &lg, const std::vector<int> &set);

// True when `shown` sets are all a listing of at most `limit` of `count`
// sets could show: a stop that came after them cut nothing off.
bool listedall(std::size_t shown, std::size_t limit,
               const search::bigcount &count);

// Writes the first `shown` of sets to out, each as `line` makes it, asking
// control's stop while they are written (as search::givewatch does): cut
// says it came before they were all written. Gives how many were.
std::size_t
writesets(const std::vector<std::vector<int>> &sets, std::size_t shown,
          const search::searchcontrol &control,
          const std::function<std::string(const std::vector<int> &)> &line,
          std::ostream &out, bool &cut);

#endif
