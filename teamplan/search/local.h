// Local search for a large first set, so the exact search mostly proves.
#ifndef TEAMPLAN_SEARCH_LOCAL_H
#define TEAMPLAN_SEARCH_LOCAL_H

#include <climits>
#include <cstdint>
#include <vector>

#include "mis.h"

// A large set of mutually non-meeting teams of g, ascending, found by an
// iterated local search of `rounds` perturbations from a fixed seed (varied
// by `seed`), or less on dense leagues or when `control` stops it.
std::vector<int> localbest(const graph &g, long rounds, uint64_t seed = 0,
                           const searchcontrol *control = nullptr,
                           int enough = INT_MAX);

// The first set for the exact search: on big leagues the best of several
// local searches from fixed seeds, run on up to `threads` threads, each
// stopping once it reaches `enough` teams. `agree` gets how many walks
// reached the size of the result. The sizes found, plus `offset`, are
// shown to `control`.
std::vector<int> localstart(const graph &g, int threads, int &agree,
                            int enough = INT_MAX,
                            searchcontrol *control = nullptr, int offset = 0);

#endif
