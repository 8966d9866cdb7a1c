// The order in which the exact search numbers the teams, and the rules it
// tries, chosen by the league's shape.
#ifndef TEAMPLAN_SEARCH_INNER_ORDER_H
#define TEAMPLAN_SEARCH_INNER_ORDER_H

#include <vector>

#include "search/graph.h"

namespace search {

// Which teams lead the search order.
enum class ordering {
  byshape,      // chosen by the league's shape (see searchplan)
  cliquesfirst, // cliques of four or more (divisions) first, then degree
  degree,       // all in the degree order
};

// What the greedy cover of the cliques-first order shows of a league.
struct leagueshape {
  int groups = 0;  // cliques of the cover: a set has a team of each at most
  int grouped = 0; // teams in cliques of four or more
};

// The greedy cover of a league by cliques: every team in the order the
// cliques took them, whether its clique has four teams or more, and the
// shape. Worked out once per league part and shared by the plan, the
// root's bound and the walks' choice (greedycover(g)).
struct greedycover {
  std::vector<int> teams;
  std::vector<char> big;
  leagueshape shape;
};

// The greedy cover of g.
greedycover coverof(const graph &g);

// The order of the exact search and whether it tries the tight cover's
// rules, counting and while it proves a size without counting.
struct searchplan {
  std::vector<int> order; // the teams of g in search order
  ordering chosen = ordering::cliquesfirst;
  bool tightrules = true;
  bool tightproof = true;
};

// The plan for g: for `how` byshape, by the shape with a set of `known`
// teams of g (0: none known, a greedy set is found); else in that order,
// with the tight rules where most teams are in cliques of four or more.
// `cover`: g's greedy cover when known (else it is worked out).
searchplan planfor(const graph &g, ordering how, int known,
                   const greedycover *cover = nullptr);

// The shape of g: its greedy cover's cliques.
leagueshape shapeof(const graph &g);

// The ordering byshape gives a league of that shape with a set of `known`
// teams (1 or more).
ordering ordershape(const leagueshape &shape, int known);

// The teams of g in search order (see order.cc).
std::vector<int> coverorder(const graph &g,
                            ordering order = ordering::cliquesfirst);

// True when the greedy cover puts most teams of g in cliques of four or
// more: a league of divisions, where the search is cheap once every
// division must give a team.
bool divisionleague(const graph &g);

// The same from g's shape, g having n teams.
bool divisionleague(const leagueshape &shape, int n);

} // namespace search

#endif
