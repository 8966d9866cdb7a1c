// For the search's tests: the support library's brute-force oracle on a
// graph, a check that a set holds no two teams that meet, and the
// generated leagues of testdata/ read from their edge lists.
#ifndef TEAMPLAN_SEARCH_BRUTEFORCE_H
#define TEAMPLAN_SEARCH_BRUTEFORCE_H

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

// Reads an edge list: "n m", then m lines "a b" of teams from 0; a pair
// outside the n teams is left out (and fails the test through the read).
inline graph edgefile(const std::string &path) {
  std::ifstream in(path);
  int n = 0, m = 0;
  in >> n >> m;
  graph g = makegraph(n);
  for (int i = 0; i < m; i++) {
    int a = -1, b = -1;
    in >> a >> b;
    if (a >= 0 && b >= 0 && a < n && b < n) addedge(g, a, b);
  }
  EXPECT_TRUE(in) << path;
  return g;
}

#endif
