// Counting the sets of r teams no two of which meet, among given teams, in
// bulk: the count of the zero-game sets the fewest-games search needs.
#ifndef TEAMPLAN_SEARCH_INNER_APARTCOUNT_H
#define TEAMPLAN_SEARCH_INNER_APARTCOUNT_H

#include <cstdint>

#include "search/bigcount.h"
#include "search/control.h"

namespace search {

struct apartcounter;

// How a count apart ended.
enum class apartcount {
  counted, // ways holds the count
  toobig,  // the count does not fit the tables: count some other way
  stopped  // the control said time is up
};

// Counts into `ways` the r-sets of the teams in `among` (a bitset of
// `words` words) no two of which meet, where bit u of row v of `meets`
// (rows of `words` words) says v and u meet; adds the nodes of its
// recursion to `nodes`. Gives up, with ways untouched, when the count does
// not fit its 128-bit tables (r over 64, or a count of 2^128 or more) and
// the teams do meet; stops when `control` (none: never) says time is up,
// looked at every 1024 nodes, which it adds to the control's. On more
// than one of `threads` workers, beyond four picks, the count is cut into
// pieces the workers take in turn. On one worker, `kept` (none: a new one)
// is the counter, whose tables an earlier count may have left.
apartcount countapart(const uint64_t *meets, int words, const uint64_t *among,
                      int r, bigcount &ways, unsigned long long &nodes,
                      searchcontrol *control = nullptr, int threads = 1,
                      apartcounter *kept = nullptr);

} // namespace search

#endif
