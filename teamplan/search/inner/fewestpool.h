// The fewest-games walk on several workers: the branches of the root taken
// in turn, one shared fewest, the counts merged exactly.
#ifndef TEAMPLAN_SEARCH_INNER_FEWESTPOOL_H
#define TEAMPLAN_SEARCH_INNER_FEWESTPOOL_H

#include "fewestwalk.h"

namespace search {

// Walks root's problem from its root on `threads` workers (one, or fewer
// than 32 teams to choose from: alone),
// leaving in root what a walk alone would: the fewest games, their count,
// the sets kept, the nodes, cut and (when cut) the first root branch not
// finished as settled. Root must not have walked yet.
void walkonworkers(fewestwalk &root, int threads);

} // namespace search

#endif
