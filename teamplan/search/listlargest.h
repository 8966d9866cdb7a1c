// Listing the largest sets once their size is known, one at a time in
// lexicographic order, so that a long list is written as it is found and
// never held: the largest-set search keeps a bounded first batch, and this
// goes on after its last set.
#ifndef TEAMPLAN_SEARCH_LISTLARGEST_H
#define TEAMPLAN_SEARCH_LISTLARGEST_H

#include <cstddef>
#include <functional>
#include <vector>

#include "control.h"
#include "graph.h"
#include "listresult.h"

namespace search {

// What to list.
struct listrequest {
  int size = 0;                     // the sets' size (the proven largest)
  std::vector<int> with;            // teams every set holds, ascending
  std::vector<int> after;           // list only the sets after this one (none:
                                    // from the first)
  std::size_t limit = 0;            // at most this many
  std::size_t batch = 1000;         // the most sets held at once
  searchcontrol *control = nullptr; // checked at a low rate (none: never)
};

// Gives `each` the sets of request.size mutually non-meeting teams of g
// holding request.with, each as its ascending teams, in lexicographic
// order from the first after request.after, until request.limit are given,
// there are no more, or the control stops it.
listresult
listlargest(const graph &g, const listrequest &request,
            const std::function<void(const std::vector<int> &)> &each);

} // namespace search

#endif
