// teamplan best: the largest sets of teams no two of which meet.
#ifndef TEAMPLAN_BEST_H
#define TEAMPLAN_BEST_H

#include <cstddef>
#include <ostream>
#include <vector>

#include "league/league.h"
#include "search/graph.h"
#include "searchrun.h"
#include "teamdata/exitstatus.h"

// The graph of who meets whom in lg: two teams meet when either row says so.
search::graph leaguegraph(const league &lg);

// Writes the largest size, the first `limit` largest sets that hold every
// team of `with` (0-based, no repeats) and how many there are; with
// `countonly`, just "SIZE COUNT". When teams of `with` meet each other,
// says which (only "0 0" with countonly) and returns 1. When the search is
// stopped (by the time limit or SIGINT) before its proof, writes the
// largest size found, its bound and the largest sets found (with
// countonly, that line on `err` only) and returns 3. Else 0.
exitstatus runbest(const league &lg, const std::vector<int> &with,
                   const searchoptions &options, std::ostream &out,
                   std::ostream &err);

#endif
