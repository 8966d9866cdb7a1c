// teamplan best: the largest sets of teams no two of which meet.
#ifndef TEAMPLAN_BEST_H
#define TEAMPLAN_BEST_H

#include <cstddef>
#include <ostream>
#include <vector>

#include "league.h"

// Writes the largest size, the first `limit` largest sets that hold every
// team of `with` (0-based, no repeats) and how many there are; with
// `countonly`, just "SIZE COUNT". When teams of `with` meet each other,
// says which (only "0 0" with countonly) and returns 1; else 0.
int runbest(const league &lg, const std::vector<int> &with, std::size_t limit,
            bool countonly, std::ostream &out);

#endif
