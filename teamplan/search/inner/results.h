// What a search has found: the size sought, the count, the first sets.
#ifndef TEAMPLAN_SEARCH_INNER_RESULTS_H
#define TEAMPLAN_SEARCH_INNER_RESULTS_H

#include <vector>

#include "searchstate.h"

namespace search {

// Keeps `set` (league teams, ascending) when it is among the first `limit`
// so far; false when it is not.
bool offer(searchstate &s, const std::vector<int> &set);

// Keeps the current set when it is among the first `limit` so far.
void keepfirst(searchstate &s);

// Takes up a larger size another worker found.
void catchup(searchstate &s);

// A set of `have` teams exists with candidates left: the size sought grows.
void grow(searchstate &s, int have);

// The current set can take no more teams: count it or grow.
void atleaf(searchstate &s);

// The current set completes with one team of each of the first k of
// s.cliques (groups of mutually meeting candidates, no game between two
// groups): counts the product of their sizes and keeps the first
// completions, or grows.
void atcliques(searchstate &s, std::size_t k);

// Counting at a target known to be the largest, with two teams still
// needed: every two candidates of p that do not meet complete the set.
// `missing` is the number of such pairs.
void atpairs(searchstate &s, const bitword *p, unsigned long long missing);

// Folds the results of workers into s.
void combine(searchstate &s, std::vector<searchstate> &workers);

} // namespace search

#endif
