// Branching: one node of the exact search and the subtrees below it.
#ifndef TEAMPLAN_SEARCH_INNER_BRANCH_H
#define TEAMPLAN_SEARCH_INNER_BRANCH_H

#include "searchstate.h"

namespace search {

// Searches the sets that extend s.chosen by candidates of p (at `depth`).
void expand(searchstate &s, int depth, const bitword *p);

} // namespace search

#endif
