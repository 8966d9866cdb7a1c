// Counting the sets of r teams no two of which meet, among given teams, in
// bulk: the count of the zero-game sets the fewest-games search needs.
#ifndef TEAMPLAN_SEARCH_INNER_APARTCOUNT_H
#define TEAMPLAN_SEARCH_INNER_APARTCOUNT_H

#include <cstdint>

#include "bigcount.h"

namespace search {

// Counts into `ways` the r-sets of the teams in `among` (a bitset of
// `words` words) no two of which meet, where bit u of row v of `meets`
// (rows of `words` words) says v and u meet; adds the nodes of its
// recursion to `nodes`. False, with ways untouched, when the count does not
// fit its 128-bit tables (r over 64, or a count of 2^128 or more) and the
// teams do meet: the caller then counts some other way.
bool countapart(const uint64_t *meets, int words, const uint64_t *among, int r,
                bigcount &ways, unsigned long long &nodes);

} // namespace search

#endif
