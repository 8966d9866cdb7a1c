// The exact search behind findbest, for the entry points and the tests.
#ifndef TEAMPLAN_SEARCH_EXACT_H
#define TEAMPLAN_SEARCH_EXACT_H

#include <climits>
#include <cstddef>
#include <vector>

#include "mis.h"

// The exact search on g (numbered by coverorder(g, cliquesfirst)), whose
// team v is team label[v] of the league and
// whose sets all get the league teams `with` (ascending) added. `start` is
// a set of g known not to meet itself. Counting finds and counts every
// largest set and keeps the first `limit`; otherwise only the size is
// proven and sets holds one largest set. `likely` says the start is
// probably largest (then counting takes one pass). A search past `budget`
// nodes goes on `threads` workers (0: the cores, or TEAMPLAN_THREADS if
// fewer).
// No set has more than `upper` teams (a bound already known); `control`
// may stop the search (then proven is false), and `offset` teams outside g
// are added to the sizes it shows there.
bestsets exactbest(const graph &g, const std::vector<int> &label,
                   const std::vector<int> &with, const std::vector<int> &start,
                   std::size_t limit, bool counting, bool likely, int threads,
                   unsigned long long budget, int upper = INT_MAX,
                   searchcontrol *control = nullptr, int offset = 0,
                   bool cliquesfirst = true);

// An upper bound on the size of a set of g's teams that do not meet, at
// least `from` (a size known to exist): the bound of the search's root,
// tried for sizes from + 1 on until it rules one out. Gives g.n when
// `control` stops it first.
int upperbound(const graph &g, int from, const searchcontrol *control);

struct search;

// Sets s up for a search over g numbered in search order: team v of g is
// league team label[v], and `start` is a set of g that does not meet
// itself.
void prepare(search &s, const graph &g, const std::vector<int> &label,
             const std::vector<int> &start, bool cliquesfirst = true);

// Workers for a big search: the cores, or fewer when TEAMPLAN_THREADS says.
int searchthreads();

// findbest (counting) or findsize with a chosen number of workers and node
// budget before they start, so tests can compare them.
bestsets findwith(const graph &g, const std::vector<int> &with,
                  std::size_t limit, bool counting, int threads,
                  unsigned long long budget, searchcontrol *control = nullptr);

#endif
