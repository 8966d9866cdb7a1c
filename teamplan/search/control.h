// How a search is stopped from outside and what it shows while it runs:
// the command line fills one in, the searches ask its stop.
#ifndef TEAMPLAN_SEARCH_CONTROL_H
#define TEAMPLAN_SEARCH_CONTROL_H

#include <atomic>

#include "stop.h"

namespace search {

// The search stops once `stop` is raised; it keeps found and upper up to
// date for a progress display, and counts its nodes on the stop.
struct searchcontrol {
  searchstop *stop = nullptr; // none: never stopped, nothing counted
  std::atomic<int> found{0};  // largest size found so far
  std::atomic<int> upper{0};  // no set has more (0: not known)

  // Counts n search nodes on the stop.
  void count(unsigned long long n) {
    if (stop) stop->count(n);
  }
};

// Whether the search under `control` (none: never) must stop now: one
// relaxed load of its stop's flag, cheap at any rate.
inline bool stopraised(const searchcontrol *control) {
  return control && control->stop && control->stop->raised();
}

// Raises an atomic to at least v.
inline void raiseto(std::atomic<int> &a, int v) {
  int k = a.load(std::memory_order_relaxed);
  while (k < v && !a.compare_exchange_weak(k, v)) {
  }
}

} // namespace search

#endif
