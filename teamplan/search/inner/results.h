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

// A subtree being counted: what it needs to note its count when it ends.
struct subtree {
  bool noted = false; // its count goes to the table (s.counted) at the end
  int needed = 0;     // teams still needed
  int target = 0;     // the size counted when it started
  unsigned long long before = 0; // s.count when it started
};

// Counting with no sets to keep, where the table is on: true when the
// sets completing s.chosen from the candidates p were counted before (and
// adds their count); else sets t up for subtreeend.
bool countedbefore(searchstate &s, const bitword *p, subtree &t);

// Notes the count of the subtree of candidates p, when it ran to its end
// at the size it started with (it then holds no larger set).
void subtreeend(searchstate &s, const bitword *p, const subtree &t);

// Folds the results of workers into s.
void combine(searchstate &s, std::vector<searchstate> &workers);

} // namespace search

#endif
