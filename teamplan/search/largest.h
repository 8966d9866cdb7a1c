// The largest-set search: the largest sets of teams no two of which meet,
// proven, counted exactly and the first of them listed.
#ifndef TEAMPLAN_SEARCH_LARGEST_H
#define TEAMPLAN_SEARCH_LARGEST_H

#include "graph.h"
#include "largestrequest.h"
#include "largestresult.h"
#include "searchthreads.h"

namespace search {

// Finds the largest size of a set of mutually non-meeting teams of g that
// holds every team of request.with. Counting, it counts every set of that
// size and keeps the first `limit` in lexicographic order of their
// ascending team lists; in one-set mode count stays 0 and sets holds one
// largest set. A `with` that meets itself or names no team gives size 0
// and count 0. A search its control stops returns with proven false.
largestresult findlargest(const graph &g, const largestrequest &request);

} // namespace search

#endif
