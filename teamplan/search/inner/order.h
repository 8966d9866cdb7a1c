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

} // namespace search

#endif
