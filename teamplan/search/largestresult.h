// What a largest-set search found: the size, the count and the first
// sets, proven or the best known when it was stopped.
#ifndef TEAMPLAN_SEARCH_LARGESTRESULT_H
#define TEAMPLAN_SEARCH_LARGESTRESULT_H

#include <vector>

#include "bigcount.h"

namespace search {

// What the search found.
struct largestresult {
  int size = 0;                       // largest size of a set
  bigcount count;                     // how many sets have that size
  std::vector<std::vector<int>> sets; // the first `limit` of them
  unsigned long long nodes = 0;       // search nodes visited (benchmarks)
  // Partial sets the closed count of divisions extended (benchmarks).
  unsigned long long closedsteps = 0;
  int start = 0; // size the local search found before the exact search
  // False when the search was stopped before its proof: size is then the
  // largest found, sets the largest sets found (count is how many of them
  // the search met) and upper the best bound known.
  bool proven = true;
  int upper = 0; // no set has more teams (size when proven)
};

} // namespace search

#endif
