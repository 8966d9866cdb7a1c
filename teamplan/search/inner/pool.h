// Running a search alone or on a pool of workers.
#ifndef TEAMPLAN_SEARCH_INNER_POOL_H
#define TEAMPLAN_SEARCH_INNER_POOL_H

#include "searchstate.h"

namespace search {

// Runs the search from the root (candidates `all`), alone while it stays
// small (`budget` nodes), else on `threads` workers sharing the subtrees
// two levels down. True when workers took part.
bool searchfromroot(searchstate &s, const bitword *all, int threads,
                    unsigned long long budget);

} // namespace search

#endif
