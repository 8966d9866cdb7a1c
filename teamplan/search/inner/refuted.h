// Proving a size: the subtrees that held no set of the teams they need,
// kept by their candidates, so that a subtree met again is not searched
// again.
#ifndef TEAMPLAN_SEARCH_INNER_REFUTED_H
#define TEAMPLAN_SEARCH_INNER_REFUTED_H

#include "searchstate.h"
#include "subcounts.h"

namespace search {

// A subtree of the proof of a size (not counting): what it needs to note,
// when it ends, that its candidates hold no set of the teams it needs.
struct proofnote {
  bool noted = false; // it goes to the table (s.refuted) at the end
  int needed = 0;     // teams still needed
  int target = 0;     // the size sought when it started
};

// Proving a size: true when the candidates p were met before needing as
// many teams and held no such set (a subtree ended with no set, and the
// size sought unchanged); else sets t up for refutedend. Where different
// sets so far leave the same candidates (the matchings of johnson16-2-4:
// 31,277 nodes without it), each is searched once.
inline bool refutedbefore(searchstate &s, const bitword *p, proofnote &t) {
  t.noted = s.refuted.on && !s.counting && !s.tasks;
  if (!t.noted) return false;
  t.needed = s.target - static_cast<int>(s.chosen.size());
  unsigned long long none = 0;
  if (findsubcount(s.refuted, p, t.needed, none)) return true;
  t.target = s.target;
  return false;
}

// Notes that the candidates p hold no set of t.needed teams, when the
// subtree ran to its end at the size it started with.
inline void refutedend(searchstate &s, const bitword *p, const proofnote &t) {
  if (!t.noted || s.stop || s.target != t.target) return;
  keepsubcount(s.refuted, p, t.needed, 0);
}

} // namespace search

#endif
