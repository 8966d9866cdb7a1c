// The fewest-games search's public face: the sets of K teams that play the
// fewest games among themselves, found exactly and counted.
#ifndef TEAMPLAN_SEARCH_FEWESTGAMES_H
#define TEAMPLAN_SEARCH_FEWESTGAMES_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bigcount.h"
#include "fewestcontrol.h"
#include "gamestable.h"

namespace search {

// What a fewest search counts.
enum class fewestcounting {
  every,    // every set that plays the fewest games
  proofonly // none: the fewest games are proven and one such set kept
};

// What to search for: the fewest games that k teams holding every team of
// `with` (0-based, no repeats) play among themselves.
struct fewestrequest {
  int k = 0;
  std::vector<int> with;
  // How many sets to keep, the first in lexicographic order of their
  // ascending team lists (with proofonly: at most one, not the first).
  std::size_t limit = 0;
  fewestcounting counting = fewestcounting::every;
  fewestcontrol *control = nullptr; // none: never stopped from outside
  // Workers for the first pass: 0 for one a core (fewer when the
  // environment's TEAMPLAN_THREADS says).
  int threads = 0;
};

// What findfewest found.
struct fewestresult {
  bool possible = false; // false when no set fits (with holds more than k)
  uint64_t games = 0;    // the fewest games among the k teams of a set
  bigcount count;        // how many sets play that few (proofonly: 0)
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

// Finds the fewest games the request asks for, counts the sets that play
// that few and keeps the first of them; a search its control stops returns
// with proven false (or stopped, when only the count or listing was cut).
fewestresult findfewest(const gamestable &t, const fewestrequest &request);

} // namespace search

#endif
