// The stop asked from the fewest search's walks and counts: the walk's
// nodes, the nodes of a count in bulk, the parts of the count by parts.
#ifndef TEAMPLAN_SEARCH_INNER_WALKWATCH_H
#define TEAMPLAN_SEARCH_INNER_WALKWATCH_H

#include "search/control.h"

namespace search {

// Counts nodes on the control and asks its stop once every 1024 of them
// (a node takes about a microsecond). A part of the count by parts, far
// dearer, counts as 1024 and looks each time. One a worker: it is not
// shared between threads.
class walkwatch {
public:
  explicit walkwatch(searchcontrol *c = nullptr) : control(c) {}

  static const unsigned look = 1024;

  // After `nodes` more: whether the stop came.
  bool over(unsigned nodes) {
    if (!control) return false;
    ticks += nodes;
    if (ticks < look) return false;
    control->count(ticks);
    ticks = 0;
    return stopraised(control);
  }

private:
  searchcontrol *control;
  unsigned ticks = 0;
};

} // namespace search

#endif
