// For the largest-set search's tests: the brute-force oracle on a graph,
// a check that a set holds no two teams that meet, the generated leagues
// of the search's testdata/ read from their edge lists, and the search
// asked the two ways the tests ask it most.
#ifndef SUPPORT_BRUTEFORCE_H
#define SUPPORT_BRUTEFORCE_H

#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "oracle.h"
#include "search/largest.h"

// Every largest set of g holding `with`, ascending lists in ascending
// order, as the oracle finds them by visiting every set.
inline search::largestresult brute(const search::graph &g,
                                   const std::vector<int> &with) {
  std::vector<std::vector<bool>> meet(
      static_cast<size_t>(g.n), std::vector<bool>(static_cast<size_t>(g.n)));
  for (int a = 0; a < g.n; a++)
    for (int b = 0; b < g.n; b++)
      meet[static_cast<size_t>(a)][static_cast<size_t>(b)] =
          search::meets(g, a, b);
  largest found = largestsets(meet, with);
  search::largestresult out;
  out.size = found.size;
  out.count = found.count;
  out.sets = std::move(found.sets);
  return out;
}

// The league of a team per pair of players, two teams meeting when their
// pairs share a player: its largest sets are the largest matchings, and
// many sets so far leave the same candidates.
inline search::graph
pairsleague(const std::vector<std::pair<int, int>> &pairs) {
  const int n = static_cast<int>(pairs.size());
  search::graph g = search::makegraph(n);
  for (int u = 0; u < n; u++)
    for (int v = u + 1; v < n; v++) {
      auto [a, b] = pairs[static_cast<size_t>(u)];
      auto [c, d] = pairs[static_cast<size_t>(v)];
      if (a == c || a == d || b == c || b == d) search::addedge(g, u, v);
    }
  return g;
}

// Every pair of `players` players.
inline std::vector<std::pair<int, int>> allpairs(int players) {
  std::vector<std::pair<int, int>> pairs;
  for (int a = 0; a < players; a++)
    for (int b = a + 1; b < players; b++) pairs.emplace_back(a, b);
  return pairs;
}

// Each pair of `players` players, kept with the given percent.
inline std::vector<std::pair<int, int>> somepairs(int players, int percent,
                                                  unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::pair<int, int>> pairs;
  for (int a = 0; a < players; a++)
    for (int b = a + 1; b < players; b++)
      if (static_cast<int>(rng() % 100) < percent) pairs.emplace_back(a, b);
  return pairs;
}

// True when no two teams of set meet in g.
inline bool independent(const search::graph &g, const std::vector<int> &set) {
  for (int a : set)
    for (int b : set)
      if (search::meets(g, a, b)) return false;
  return true;
}

// Reads an edge list: "n m", then m lines "a b" of teams from 0; a pair
// outside the n teams is left out (and fails the test through the read).
inline search::graph edgefile(const std::string &path) {
  std::ifstream in(path);
  int n = 0, m = 0;
  in >> n >> m;
  search::graph g = search::makegraph(n);
  for (int i = 0; i < m; i++) {
    int a = -1, b = -1;
    in >> a >> b;
    if (a >= 0 && b >= 0 && a < n && b < n) search::addedge(g, a, b);
  }
  EXPECT_TRUE(in) << path;
  return g;
}

// Every largest set of g holding `with` counted, the first `limit` kept,
// on `threads` workers (0: the cores) once `alonenodes` nodes were spent.
inline search::largestresult counted(const search::graph &g,
                                     const std::vector<int> &with,
                                     std::size_t limit, int threads = 0,
                                     unsigned long long alonenodes = 2000,
                                     search::searchcontrol *control = nullptr) {
  search::largestrequest request;
  request.with = with;
  request.limit = limit;
  request.threads = threads;
  request.alonenodes = alonenodes;
  request.control = control;
  return search::findlargest(g, request);
}

// The largest size of a set of g holding `with` proven, with one such set.
inline search::largestresult oneset(const search::graph &g,
                                    const std::vector<int> &with,
                                    int threads = 0,
                                    unsigned long long alonenodes = 2000,
                                    search::searchcontrol *control = nullptr) {
  search::largestrequest request;
  request.with = with;
  request.mode = search::largestmode::oneset;
  request.threads = threads;
  request.alonenodes = alonenodes;
  request.control = control;
  return search::findlargest(g, request);
}

#endif
