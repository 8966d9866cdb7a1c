// Nodes whose candidates as many groups of mutually meeting teams cover as
// teams are still needed (divisions, mostly): every group must then give
// one team, which allows probing, branching on the smallest group and
// counting the last groups without search nodes.
#ifndef TEAMPLAN_SEARCH_INNER_TIGHT_H
#define TEAMPLAN_SEARCH_INNER_TIGHT_H

#include <vector>

#include "searchstate.h"

namespace search {

// How a greedy cover by at most r groups meets the candidates.
enum class coverfit {
  loose, // r groups leave candidates out
  tight, // exactly r groups cover them
  slack, // exactly r + 1 groups cover them: all but one give a team
  small, // fewer groups cover them: no set of r teams
};

// Covers the candidates p greedily by at most r + 1 groups (into s.tight).
coverfit covertight(searchstate &s, const bitword *p, int r);

// Probing the tight cover: drops from p and the groups every team that,
// taken, leaves some group with no team once the groups left with one
// team give it, to a fixpoint. `dropped` is set when a team was dropped;
// false when a group is left empty (no set of r teams).
bool probe(searchstate &s, bitword *p, bool &dropped);

// The teams of the tight cover's smallest group, ascending.
void smallestgroup(const searchstate &s, std::vector<int> &teams);

// Counting: every completion of the current set by one team of each group
// of the tight cover, counted and offered as a set, by a plain recursion
// whose steps (s.closedsteps) count against the node budget; it stops, as
// a node does, at the budget or the clock.
void countcompletions(searchstate &s, const bitword *p);

} // namespace search

#endif
