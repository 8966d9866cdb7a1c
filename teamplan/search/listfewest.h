// Listing the sets of K teams that play the fewest games once that number
// is known, one at a time in lexicographic order after a given set, so
// that a long list is written as it is found and never held: the fewest
// search keeps a bounded first batch, and this goes on after its last set.
#ifndef TEAMPLAN_SEARCH_LISTFEWEST_H
#define TEAMPLAN_SEARCH_LISTFEWEST_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "fewestgames.h"
#include "listresult.h"

namespace search {

// What to list.
struct fewestlistrequest {
  int k = 0;                // teams a set holds
  uint64_t games = 0;       // the proven fewest games of such a set
  std::vector<int> with;    // teams every set holds, ascending
  std::vector<int> after;   // list only the sets after this one (k teams)
  std::size_t limit = 0;    // at most this many
  std::size_t batch = 1000; // the most sets held at once
  fewestcontrol *control = nullptr; // checked at a low rate (none: never)
};

// Gives `each` the sets of request.k teams of t holding request.with that
// play request.games among themselves, each as its ascending teams, in
// lexicographic order from the first after request.after, until
// request.limit are given, there are no more, or the control stops it.
listresult
listfewest(const gamestable &t, const fewestlistrequest &request,
           const std::function<void(const std::vector<int> &)> &each);

} // namespace search

#endif
