// Connected parts whose largest sets follow from their shape.
#ifndef TEAMPLAN_SEARCH_INNER_CLOSEDFORM_H
#define TEAMPLAN_SEARCH_INNER_CLOSEDFORM_H

#include <cstddef>

#include "search/graph.h"
#include "search/largestresult.h"

namespace search {

// When the connected graph g is complete multipartite (one team, a clique,
// a star, ...), a path or a cycle, sets out's size, count and first
// `limit` sets (at least one) in g's teams and returns true.
bool closedform(const graph &g, std::size_t limit, largestresult &out);

} // namespace search

#endif
