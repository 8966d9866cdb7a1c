// The ratio bound on a league where every team meets as many others.
#ifndef TEAMPLAN_SEARCH_INNER_RATIO_H
#define TEAMPLAN_SEARCH_INNER_RATIO_H

#include "search/graph.h"

namespace search {

// When every team of g meets the same number k > 0 of others, no set of
// teams that never meet has more than n (-l) / (k - l) teams, l being the
// least eigenvalue of g's matrix; that bound, rounded down. g.n when the
// league is not regular or has no games.
int ratiobound(const graph &g);

} // namespace search

#endif
