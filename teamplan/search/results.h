// What a search has found: the size sought, the count, the first sets.
#ifndef TEAMPLAN_SEARCH_RESULTS_H
#define TEAMPLAN_SEARCH_RESULTS_H

#include <vector>

#include "state.h"

// Keeps the current set when it is among the first `limit` so far.
void keepfirst(search &s);

// Takes up a larger size another worker found.
void catchup(search &s);

// A set of `have` teams exists with candidates left: the size sought grows.
void grow(search &s, int have);

// The current set can take no more teams: count it or grow.
void atleaf(search &s);

// Folds the results of workers into s.
void combine(search &s, std::vector<search> &workers);

#endif
