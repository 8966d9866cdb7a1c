// Running a search alone or on a pool of workers.
#ifndef TEAMPLAN_SEARCH_POOL_H
#define TEAMPLAN_SEARCH_POOL_H

#include "state.h"

// Runs the search from the root (candidates `all`), alone while it stays
// small (`budget` nodes), else on `threads` workers sharing the subtrees
// two levels down. True when workers took part.
bool run(search &s, const word *all, int threads, unsigned long long budget);

#endif
