// The bound of a search node: groups of mutually meeting teams.
#ifndef TEAMPLAN_SEARCH_INNER_BOUND_H
#define TEAMPLAN_SEARCH_INNER_BOUND_H

#include <vector>

#include "searchstate.h"

namespace search {

// Covers the candidates p by r - 1 groups of mutually meeting teams (each
// gives at most one team to a set), tightened by reasoning over the groups,
// and leaves in b the teams that fit no group: only they need a branch, as
// the rest cannot give r teams.
void branchteams(searchstate &s, const bitword *p, int r, std::vector<int> &b);

} // namespace search

#endif
