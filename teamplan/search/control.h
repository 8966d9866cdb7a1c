// Stopping a search from outside, checked at a low rate.
#ifndef TEAMPLAN_SEARCH_CONTROL_H
#define TEAMPLAN_SEARCH_CONTROL_H

#include "mis.h"

// True when the search under `control` (none: never) must stop now.
inline bool timeisup(const searchcontrol *control) {
  if (!control) return false;
  if (control->interrupt && control->interrupt->load(std::memory_order_relaxed))
    return true;
  return std::chrono::steady_clock::now() >= control->deadline;
}

// Raises an atomic to at least v.
inline void raiseto(std::atomic<int> &a, int v) {
  int k = a.load(std::memory_order_relaxed);
  while (k < v && !a.compare_exchange_weak(k, v)) {
  }
}

#endif
