// The fewest-games problem solved by its parts: when the teams left fall
// into small groups that do not meet one another, the games of a set are
// the sums of its groups', and the sets of each size and games are counted
// by multiplying the groups' tables.
#ifndef TEAMPLAN_SEARCH_INNER_FEWESTPARTS_H
#define TEAMPLAN_SEARCH_INNER_FEWESTPARTS_H

#include <cstdint>

#include "fewestproblem.h"
#include "search/bigcount.h"
#include "search/control.h"

namespace search {

// The fewest games of p.pick teams of p (p.fixed included) into games and
// the number of sets that play them into count, where no set plays more
// than `most` (the games of a set known). False, with games and count
// untouched, when a part has too many teams, the tables would be too big,
// or `control` (none: never) stopped it.
bool solvebyparts(const fewestproblem &p, uint64_t most, uint64_t &games,
                  bigcount &count, searchcontrol *control);

} // namespace search

#endif
