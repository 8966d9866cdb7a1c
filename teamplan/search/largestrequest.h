// What a largest-set search is asked for: the teams every set holds, how
// many sets to keep, count or one set, its stop and its workers.
#ifndef TEAMPLAN_SEARCH_LARGESTREQUEST_H
#define TEAMPLAN_SEARCH_LARGESTREQUEST_H

#include <cstddef>
#include <vector>

#include "control.h"

namespace search {

// What the search is asked for.
enum class largestmode {
  count,  // every largest set counted, the first `limit` kept
  oneset, // the largest size proven and one largest set, no count
};

// One largest-set search.
struct largestrequest {
  std::vector<int> with; // teams every set holds (those meeting: no set)
  // Count mode: the sets kept, first in order; by default as many as best
  // and fewest show.
  std::size_t limit = 20;
  largestmode mode = largestmode::count;
  searchcontrol *control = nullptr; // stop and progress (none: to the end)
  int threads = 0; // workers for a big search (0: searchthreads())
  unsigned long long alonenodes = 2000; // nodes alone before workers start
};

} // namespace search

#endif
