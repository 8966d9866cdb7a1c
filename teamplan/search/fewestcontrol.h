// How a fewest-games search is stopped from outside and what it shows
// while it runs.
#ifndef TEAMPLAN_SEARCH_FEWESTCONTROL_H
#define TEAMPLAN_SEARCH_FEWESTCONTROL_H

#include <atomic>
#include <cstdint>

#include "control.h"

namespace search {

// How a fewest search may be stopped from outside, and what it shows while
// it runs: it stops once stop's stop is raised, and keeps found and lower
// up to date for a progress line (the nodes are counted on the stop).
struct fewestcontrol {
  searchcontrol stop;                      // the stop (found, upper unused)
  std::atomic<uint64_t> found{UINT64_MAX}; // fewest games found (max: none)
  std::atomic<uint64_t> lower{0};          // no set plays fewer
};

} // namespace search

#endif
