// The counts of finished subtrees, looked up by their candidates: where
// different sets so far leave the same candidates (matchings: any two
// pairs of pairs over the same four teams), the sets that complete them
// are counted once.
#ifndef TEAMPLAN_SEARCH_INNER_SUBCOUNTS_H
#define TEAMPLAN_SEARCH_INNER_SUBCOUNTS_H

#include <cstddef>
#include <vector>

#include "bits.h"

namespace search {

// A table from (candidates, teams still needed) to the number of sets of
// that many candidates no two of which meet, when the candidates hold no
// larger one. It starts small and grows while it is busy, up to a fixed
// size; then a slot goes to the last subtree that hashes to it.
struct subcounts {
  bool on = false; // counting with no sets to keep
  int w = 0;
  std::size_t slots = 0;                  // a power of two, 0 before use
  std::size_t stored = 0;                 // since the table last grew
  std::vector<bitword> keys;              // w words a slot
  std::vector<int> needed;                // per slot: teams needed, 0 empty
  std::vector<unsigned long long> counts; // per slot
};

// True when the table holds the count of r-sets of p (into `count`).
bool findsubcount(const subcounts &t, const bitword *p, int r,
                  unsigned long long &count);

// Notes that p holds `count` sets of r teams and none of more.
void keepsubcount(subcounts &t, const bitword *p, int r,
                  unsigned long long count);

} // namespace search

#endif
