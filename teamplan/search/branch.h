// Branching: one node of the exact search and the subtrees below it.
#ifndef TEAMPLAN_SEARCH_BRANCH_H
#define TEAMPLAN_SEARCH_BRANCH_H

#include "state.h"

// Searches the sets that extend s.chosen by candidates of p (at `depth`).
void expand(search &s, int depth, const word *p);

#endif
