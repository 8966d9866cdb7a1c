// The layered group bound of the fewest-games search: the teams that all
// meet one another (with at least t games, for a few t) put into groups; r
// teams spread over fewer groups than r must take two from one group, and
// every such pair plays at least t games. Strong on seasons with divisions
// and when the picks outnumber the groups (pigeonhole).
#ifndef TEAMPLAN_SEARCH_INNER_GROUPBOUND_H
#define TEAMPLAN_SEARCH_INNER_GROUPBOUND_H

#include <cstdint>
#include <vector>

#include "fewestproblem.h"

namespace search {

// The groups and tables of the bound for one problem.
struct groupbound {
  // Layer one: every pair of a group plays at least `least` games (the
  // fewest a pair that meets plays); each group's positions, ascending.
  uint32_t least = 0;
  std::vector<std::vector<int>> groups;
  // The other layers, as one table: for first candidate q and r picks,
  // rest[q * (pick + 1) + r] games at least among the r picked (empty:
  // too big to keep, counted as 0).
  int pick = 0;
  std::vector<uint64_t> rest;
};

// The groups of p, by greedy covers of each layer's pairs.
groupbound makegroupbound(const fewestproblem &p);

// Twice the least games that r more teams from positions q.. bring, when
// add[v] is v's games against the teams chosen: layer one with each team's
// add, the other layers from the table. `keys` and `own` are scratch.
uint64_t twicegroupbound(const groupbound &b, const std::vector<uint64_t> &add,
                         int q, int r, std::vector<uint64_t> &keys,
                         std::vector<uint64_t> &own);

} // namespace search

#endif
