// The problem the fewest-games search works on: the teams left to choose
// from in search order, their games, and the tables its bound reads.
#ifndef TEAMPLAN_SEARCH_INNER_FEWESTPROBLEM_H
#define TEAMPLAN_SEARCH_INNER_FEWESTPROBLEM_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "search/gamestable.h"

namespace search {

// The teams left to choose from, in search order, and what the search
// knows about them before it starts.
struct fewestproblem {
  int n = 0;                   // teams left to choose from
  int pick = 0;                // how many of them to pick
  std::vector<int> team;       // position -> team number
  std::vector<uint32_t> games; // n * n games by position
  std::vector<uint64_t> base;  // each one's games against the `with` teams
  uint64_t fixed = 0;          // games among the `with` teams
  int words = 0;               // 64-bit words per row of `meets`
  std::vector<uint64_t> meets; // bit v of row u: u and v play a game
  int depth = 0;               // how many smallest games `smallest` holds
  // For position v and a first candidate q <= v: the sums of v's 1 to
  // `depth` smallest games against positions q..n-1 other than itself.
  std::vector<uint32_t> smallest;
};

// The sums of j + 1 smallest games (j below depth) with first candidate q,
// for the positions v from q on: row[v - q]. Laid out by j, then q, then
// v, so that a node of the search reads one row from start to end.
inline const uint32_t *smallestrow(const fewestproblem &p, int j, int q) {
  std::size_t n = static_cast<std::size_t>(p.n),
              x = static_cast<std::size_t>(q);
  return &p.smallest[static_cast<std::size_t>(j) * (n * (n + 1) / 2) + x * n -
                     x * (x - 1) / 2];
}

// Builds the problem of picking k - |with| more teams, in `order`.
fewestproblem makeproblem(const gamestable &t, int k,
                          const std::vector<int> &with,
                          const std::vector<int> &order);

// True when every team left plays the same games against the `with` teams
// and each two of them play the same games.
bool uniform(const fewestproblem &p);

} // namespace search

#endif
