// How a search is stopped from outside and what it shows while it runs:
// the command line fills one in, the searches check it at a low rate.
#ifndef TEAMPLAN_SEARCH_CONTROL_H
#define TEAMPLAN_SEARCH_CONTROL_H

#include <atomic>
#include <chrono>

namespace search {

// The search stops at the deadline or once `interrupt` is set; it keeps
// found, upper and nodes up to date for a progress display.
struct searchcontrol {
  std::chrono::steady_clock::time_point deadline =
      std::chrono::steady_clock::time_point::max();
  const std::atomic<bool> *interrupt = nullptr;
  std::atomic<int> found{0};                // largest size found so far
  std::atomic<int> upper{0};                // no set has more (0: not known)
  std::atomic<unsigned long long> nodes{0}; // search nodes so far
};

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

} // namespace search

#endif
