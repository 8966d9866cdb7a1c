// The exact search behind findlargest, for the entry point and the tests.
#ifndef TEAMPLAN_SEARCH_INNER_EXACT_H
#define TEAMPLAN_SEARCH_INNER_EXACT_H

#include <climits>
#include <cstddef>
#include <vector>

#include "order.h"
#include "search/largestrequest.h"
#include "search/largestresult.h"
#include "searchstate.h"

namespace search {

// What the caller knows of its first set.
enum class startguess {
  unsure, // it may well be short of the largest
  likely, // several walks agreed on its size: probably the largest
};

// One exact search on a graph numbered by planfor(g, order, start's size),
// whose team v is team label[v] of the league and whose sets all get the league
// teams `with` (ascending) added.
struct exactparams {
  std::vector<int> label;
  std::vector<int> with;
  std::vector<int> start; // a set of g known not to meet itself
  std::size_t limit = 0;  // counting: the first sets kept
  largestmode mode = largestmode::count;
  // With a likely start, counting takes one pass at its size.
  startguess guess = startguess::unsure;
  int threads = 0; // workers past `alonenodes` nodes (0: searchthreads())
  unsigned long long alonenodes = 2000;
  int upper = INT_MAX;              // no set has more teams (known before)
  searchcontrol *control = nullptr; // may stop it (proven is then false)
  int offset = 0; // teams outside g added to the sizes shown to control
  ordering order = ordering::byshape;
  // exacttrial: the nodes it may take alone on this thread (0: none).
  unsigned long long trial = 0;
  const greedycover *cover = nullptr; // g's greedy cover when known
};

// Counting finds and counts every largest set and keeps the first
// `limit`; in one-set mode only the size is proven and sets holds one
// largest set.
largestresult exactbest(const graph &g, const exactparams &params);

// exactbest from a start of quick walks: in the cliques-first order alone
// on this thread for at most params.trial nodes (and the closed count's
// steps as a node budget counts them), false and out untouched when it
// needs more (and in the degree order when counting from a start the
// walks did not agree on); else to the end. `spent` gets the nodes it
// took.
bool exacttrial(const graph &g, const exactparams &params, largestresult &out,
                unsigned long long &spent);

// An upper bound on the size of a set of g's teams that do not meet, at
// least `from` (a size known to exist): the bound of the search's root,
// tried for sizes from + 1 on until it rules one out. Gives g.n when
// `control` stops it first. `cover`: g's greedy cover when known.
int upperbound(const graph &g, int from, const searchcontrol *control,
               const greedycover *cover = nullptr);

// Sets s up for a search over g numbered in search order (planfor's, with
// start's size): team v of g is league team label[v], and `start` is a set
// of g that does not meet itself. Gives the order chosen. `cover`: g's
// greedy cover when known.
ordering prepare(searchstate &s, const graph &g, const std::vector<int> &label,
                 const std::vector<int> &start,
                 ordering order = ordering::byshape,
                 const greedycover *cover = nullptr);

} // namespace search

#endif
