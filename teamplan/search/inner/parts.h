// Connected parts of the "meets" graph, solved on their own.
#ifndef TEAMPLAN_SEARCH_INNER_PARTS_H
#define TEAMPLAN_SEARCH_INNER_PARTS_H

#include <vector>

#include "search/graph.h"

namespace search {

// The connected parts of g, each ascending, in order of their lowest team.
std::vector<std::vector<int>> connectedparts(const graph &g);

// The graph g keeps among `teams`, team i of it being teams[i].
graph subgraph(const graph &g, const std::vector<int> &teams);

} // namespace search

#endif
