// Exact search for the largest sets of teams no two of which meet.
#ifndef TEAMPLAN_SEARCH_MIS_H
#define TEAMPLAN_SEARCH_MIS_H

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bigcount.h"

// A league's conflict graph over teams 0..n-1: bit u of row v is set when
// v and u meet. Kept symmetric by addedge.
struct graph {
  int n = 0;                  // number of teams
  int words = 0;              // 64-bit words per row
  std::vector<uint64_t> bits; // n rows of `words` words
};

// An empty graph of n teams.
graph makegraph(int n);

// Records that a and b meet (both rows); a == b is ignored.
void addedge(graph &g, int a, int b);

// True when a and b meet.
bool meets(const graph &g, int a, int b);

// Team v's row: bit u set when v and u meet.
const uint64_t *graphrow(const graph &g, int v);

// The result of findbest.
struct bestsets {
  int size = 0;                       // largest size of a set
  bigcount count;                     // how many sets have that size
  std::vector<std::vector<int>> sets; // the first `limit` of them
  unsigned long long nodes = 0;       // search nodes visited (benchmarks)
  int start = 0; // size the local search found before the exact search
  // False when the search was stopped before its proof: size is then the
  // largest found, sets the largest sets found (count is how many of them
  // the search met) and upper the best bound known.
  bool proven = true;
  int upper = 0; // no set has more teams (size when proven)
};

// How a search may be stopped from outside, and what it shows while it
// runs. The search stops at the deadline or once `interrupt` is set; it
// keeps found, upper and nodes up to date for a progress display.
struct searchcontrol {
  std::chrono::steady_clock::time_point deadline =
      std::chrono::steady_clock::time_point::max();
  const std::atomic<bool> *interrupt = nullptr;
  std::atomic<int> found{0};                // largest size found so far
  std::atomic<int> upper{0};                // no set has more (0: not known)
  std::atomic<unsigned long long> nodes{0}; // search nodes so far
};

// Finds the largest size of a set of mutually non-meeting teams that holds
// every team in `with` (which must not meet each other), counts every set
// of that size, and keeps the first `limit` sets in lexicographic order of
// their ascending team lists. A `with` that meets itself or names no team
// gives size 0 and count 0.
bestsets findbest(const graph &g, const std::vector<int> &with,
                  std::size_t limit);

// Like findbest but proves the largest size only: count stays 0 and sets
// holds one largest set.
bestsets findsize(const graph &g, const std::vector<int> &with);

// findbest (counting) or findsize under `control`: a search it stops
// returns with proven false.
bestsets findbest(const graph &g, const std::vector<int> &with,
                  std::size_t limit, bool counting, searchcontrol &control);

#endif
