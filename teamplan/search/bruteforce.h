// For the tests: the largest sets of a small league by trying every subset.
#ifndef TEAMPLAN_SEARCH_BRUTEFORCE_H
#define TEAMPLAN_SEARCH_BRUTEFORCE_H

#include <algorithm>
#include <cstdint>
#include <vector>

#include "mis.h"

// Every largest set holding `with`, ascending lists in ascending order,
// by trying all subsets of at most 20 teams.
inline bestsets brute(const graph &g, const std::vector<int> &with) {
  std::vector<uint32_t> adj(static_cast<size_t>(g.n), 0);
  for (int a = 0; a < g.n; a++)
    for (int b = 0; b < g.n; b++)
      if (meets(g, a, b)) adj[static_cast<size_t>(a)] |= 1u << b;
  uint32_t need = 0;
  for (int t : with) need |= 1u << t;
  uint32_t all = g.n == 32 ? ~0u : (1u << g.n) - 1;
  std::vector<char> ok(size_t{1} << g.n, 0);
  bestsets out;
  ok[0] = 1;
  for (uint32_t m = 0;; m++) {
    if (m) {
      int low = __builtin_ctz(m);
      uint32_t rest = m & (m - 1);
      ok[m] = ok[rest] && !(adj[static_cast<size_t>(low)] & rest);
    }
    if (ok[m] && (m & need) == need) {
      int size = __builtin_popcount(m);
      if (size > out.size || out.count == 0) {
        out.size = size;
        out.count = 0;
        out.sets.clear();
      }
      if (size == out.size) {
        out.count++;
        std::vector<int> set;
        for (int v = 0; v < g.n; v++)
          if (m >> v & 1) set.push_back(v);
        out.sets.push_back(set);
      }
    }
    if (m == all) break;
  }
  std::sort(out.sets.begin(), out.sets.end());
  return out;
}

inline bool independent(const graph &g, const std::vector<int> &set) {
  for (int a : set)
    for (int b : set)
      if (meets(g, a, b)) return false;
  return true;
}

#endif
