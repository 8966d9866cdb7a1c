// Local search for a large first set, so the exact search mostly proves.
#ifndef TEAMPLAN_SEARCH_INNER_LOCAL_H
#define TEAMPLAN_SEARCH_INNER_LOCAL_H

#include <climits>
#include <cstdint>
#include <vector>

#include "search/control.h"
#include "search/graph.h"

namespace search {

// A large set of mutually non-meeting teams of g, ascending, found by an
// iterated local search of `rounds` perturbations from a fixed seed (varied
// by `seed`), or less on dense leagues or when `control` stops it.
// `opponents`, when given, is opponentlists(g): walks of one league share
// it rather than each building its own.
std::vector<int>
localbest(const graph &g, long rounds, uint64_t seed = 0,
          const searchcontrol *control = nullptr, int enough = INT_MAX,
          const std::vector<std::vector<int>> *opponents = nullptr);

// Each team's opponents in g, ascending.
std::vector<std::vector<int>> opponentlists(const graph &g);

} // namespace search

#endif
