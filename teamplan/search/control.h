// How a search is stopped from outside and what it shows while it runs:
// the command line fills one in, the searches ask its stop.
#ifndef TEAMPLAN_SEARCH_CONTROL_H
#define TEAMPLAN_SEARCH_CONTROL_H

#include <atomic>
#include <cstddef>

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
// relaxed load of its stop's flag. Four places ask it, each at its own
// one rate: the exact search (searchstate::halt), the start of a search
// (startwatch), the fewest search's walks and counts (walkwatch), and
// the sets given out below (givewatch).
inline bool stopraised(const searchcontrol *control) {
  return control && control->stop && control->stop->raised();
}

// The stop asked while sets are given out, written or listed: once every
// 1024 sets, so that a long list stops soon and a short one is written
// whole; a piece of a listing, which may give no set, counts as 1024.
class givewatch {
public:
  explicit givewatch(const searchcontrol *c) : control(c) {}

  static const std::size_t piece = 1024;

  // After `sets` more were given: whether the stop came.
  bool over(std::size_t sets) {
    given += sets;
    if (given < piece) return false;
    given = 0;
    return stopraised(control);
  }

private:
  const searchcontrol *control;
  std::size_t given = 0;
};

// Raises an atomic to at least v.
inline void raiseto(std::atomic<int> &a, int v) {
  int k = a.load(std::memory_order_relaxed);
  while (k < v && !a.compare_exchange_weak(k, v)) {
  }
}

} // namespace search

#endif
