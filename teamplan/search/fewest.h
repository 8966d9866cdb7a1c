// Exact search for the sets of K teams that play the fewest games among
// themselves, with every such set counted.
#ifndef TEAMPLAN_SEARCH_FEWEST_H
#define TEAMPLAN_SEARCH_FEWEST_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "bigcount.h"
#include "control.h"

// The shared pieces live in namespace search; this search is not in it yet.
using search::bigcount;
using search::choose;
using search::searchcontrol;
using search::timeisup;

// How many games each two of n teams play: games[a * n + b], the same both
// ways, 0 on the diagonal.
struct gamestable {
  int n = 0;                   // number of teams
  std::vector<uint32_t> games; // n * n counts
};

// An n-team table with no games.
gamestable makegamestable(int n);

// Sets the games between a and b (both ways); a == b is ignored.
void setgames(gamestable &t, int a, int b, uint32_t games);

// The games between a and b.
uint32_t gamesof(const gamestable &t, int a, int b);

// What findfewest found.
struct fewestsets {
  bool possible = false; // false when no set fits (with holds more than k)
  uint64_t games = 0;    // the fewest games among the k teams of a set
  bigcount count;        // how many sets play that few
  std::vector<std::vector<int>> sets; // the first `limit`, ascending
  unsigned long long nodes = 0;       // search nodes visited (benchmarks)
  // False when the search was stopped before its proof: games is then the
  // fewest found, sets the sets found that play that few (at least one;
  // count is not known) and lower the best bound known.
  bool proven = true;
  uint64_t lower = 0; // no set plays fewer games (games when proven)
  // True when stopped before the end, proven or not: sets are then the
  // sets met of the fewest games (with proven, those listed first).
  bool stopped = false;
};

// How a fewest search may be stopped from outside, and what it shows while
// it runs: it stops at stop's deadline or once stop's interrupt is set,
// and keeps stop.nodes, found and lower up to date for a progress line.
struct fewestcontrol {
  searchcontrol stop; // deadline, interrupt and nodes (found, upper unused)
  std::atomic<uint64_t> found{UINT64_MAX}; // fewest games found (max: none)
  std::atomic<uint64_t> lower{0};          // no set plays fewer
};

// Finds the fewest games that k teams holding every team of `with`
// (0-based, no repeats) play among themselves, counts the sets that play
// that few, and keeps the first `limit` of them in lexicographic order of
// their ascending team lists.
fewestsets findfewest(const gamestable &t, int k, const std::vector<int> &with,
                      std::size_t limit);

// findfewest under `control`: a search it stops returns with proven false.
fewestsets findfewest(const gamestable &t, int k, const std::vector<int> &with,
                      std::size_t limit, fewestcontrol &control);

#endif
