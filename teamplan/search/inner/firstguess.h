// The fewest-games search's first guess: the games of a good set, a first
// bound for the exact walk.
#ifndef TEAMPLAN_SEARCH_INNER_FIRSTGUESS_H
#define TEAMPLAN_SEARCH_INNER_FIRSTGUESS_H

#include <cstdint>
#include <vector>

#include "fewestproblem.h"
#include "search/control.h"

namespace search {

// The games of a good set found greedily and mended by swaps: a first
// bound for the exact search. The set's positions, ascending, go to `set`
// (none: nowhere); the swaps end early once `control` (none: never) says
// time is up.
uint64_t firstguess(const fewestproblem &p, std::vector<int> *set = nullptr,
                    const searchcontrol *control = nullptr);

} // namespace search

#endif
