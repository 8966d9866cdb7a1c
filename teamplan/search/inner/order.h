// The order in which the exact search numbers the teams.
#ifndef TEAMPLAN_SEARCH_INNER_ORDER_H
#define TEAMPLAN_SEARCH_INNER_ORDER_H

#include <vector>

#include "graph.h"

namespace search {

// Which teams lead the search order.
enum class ordering {
  cliquesfirst, // cliques of four or more (divisions) first, then degree
  degree,       // all in the degree order (for tests: other bound groups)
};

// The teams of g in search order (see order.cc).
std::vector<int> coverorder(const graph &g,
                            ordering order = ordering::cliquesfirst);

// True when the greedy cover of coverorder puts most teams of g in cliques
// of four or more: a league of divisions, where the search is cheap once
// every division must give a team.
bool divisionleague(const graph &g);

} // namespace search

#endif
