// teamplan best: the largest sets of teams no two of which meet.
#ifndef TEAMPLAN_BEST_H
#define TEAMPLAN_BEST_H

#include <cstddef>
#include <ostream>
#include <vector>

#include "league.h"

// How best searches and what it writes.
struct bestoptions {
  std::size_t limit = 20; // sets shown
  bool countonly = false; // just "SIZE COUNT"
  double seconds = -1;    // stop the search after this long (< 0: never)
  bool progress = false;  // a progress line on `err` while searching
};

// Writes the largest size, the first `limit` largest sets that hold every
// team of `with` (0-based, no repeats) and how many there are; with
// `countonly`, just "SIZE COUNT". When teams of `with` meet each other,
// says which (only "0 0" with countonly) and returns 1. When the search is
// stopped (by the time limit or SIGINT) before its proof, writes the
// largest size found, its bound and the largest sets found (with
// countonly, that line on `err` only) and returns 3. Else 0.
int runbest(const league &lg, const std::vector<int> &with,
            const bestoptions &options, std::ostream &out, std::ostream &err);

// runbest with no time limit and no progress line.
int runbest(const league &lg, const std::vector<int> &with, std::size_t limit,
            bool countonly, std::ostream &out);

#endif
