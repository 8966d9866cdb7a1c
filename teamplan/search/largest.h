// The largest-set search: the largest sets of teams no two of which meet,
// proven, counted exactly and the first of them listed.
#ifndef TEAMPLAN_SEARCH_LARGEST_H
#define TEAMPLAN_SEARCH_LARGEST_H

#include <cstddef>
#include <vector>

#include "bigcount.h"
#include "control.h"
#include "graph.h"

namespace search {

// What the search is asked for.
enum class largestmode {
  count,  // every largest set counted, the first `limit` kept
  oneset, // the largest size proven and one largest set, no count
};

// One largest-set search.
struct largestrequest {
  std::vector<int> with;  // teams every set holds (those meeting: no set)
  std::size_t limit = 20; // count mode: the sets kept, first in order
  largestmode mode = largestmode::count;
  searchcontrol *control = nullptr; // stop and progress (none: to the end)
  int threads = 0; // workers for a big search (0: searchthreads())
  unsigned long long alonenodes = 2000; // nodes alone before workers start
};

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

// Finds the largest size of a set of mutually non-meeting teams of g that
// holds every team of request.with. Counting, it counts every set of that
// size and keeps the first `limit` in lexicographic order of their
// ascending team lists; in one-set mode count stays 0 and sets holds one
// largest set. A `with` that meets itself or names no team gives size 0
// and count 0. A search its control stops returns with proven false.
largestresult findlargest(const graph &g, const largestrequest &request);

// Workers for a big search: one per CPU this process may use (its
// affinity mask and cgroup CPU quota), or TEAMPLAN_THREADS's number up to
// one per core.
int searchthreads();

} // namespace search

#endif
