// For the tests: the support library's brute-force oracle on a graph, and
// a check that a set holds no two teams that meet.
#ifndef TEAMPLAN_SEARCH_BRUTEFORCE_H
#define TEAMPLAN_SEARCH_BRUTEFORCE_H

#include <vector>

#include "mis.h"
#include "support/oracle.h"

// Every largest set of g holding `with`, ascending lists in ascending
// order, as the oracle finds them by visiting every set.
inline bestsets brute(const graph &g, const std::vector<int> &with) {
  std::vector<std::vector<bool>> meet(
      static_cast<size_t>(g.n), std::vector<bool>(static_cast<size_t>(g.n)));
  for (int a = 0; a < g.n; a++)
    for (int b = 0; b < g.n; b++)
      meet[static_cast<size_t>(a)][static_cast<size_t>(b)] = meets(g, a, b);
  largest found = largestsets(meet, with);
  bestsets out;
  out.size = found.size;
  out.count = found.count;
  out.sets = std::move(found.sets);
  return out;
}

// True when no two teams of set meet in g.
inline bool independent(const graph &g, const std::vector<int> &set) {
  for (int a : set)
    for (int b : set)
      if (meets(g, a, b)) return false;
  return true;
}

#endif
