// The stop asked while a search finds its start: the local search's walks
// and the fewest search's first guess.
#ifndef TEAMPLAN_SEARCH_INNER_STARTWATCH_H
#define TEAMPLAN_SEARCH_INNER_STARTWATCH_H

#include "search/control.h"

namespace search {

// Asks the stop at its first round and then once every 256 rounds (a walk's
// step or a swap of the first guess, each a few microseconds at most): the
// start is a best guess, so stopped it is simply cut short. Once the stop
// came it stays come.
class startwatch {
public:
  explicit startwatch(const searchcontrol *c) : control(c) {}

  // A round more: whether the start must end.
  bool over() {
    if (stopped || ++rounds % 256 != 1) return stopped;
    stopped = stopraised(control);
    return stopped;
  }

  // Whether the stop came at a look before.
  bool came() const { return stopped; }

private:
  const searchcontrol *control;
  unsigned long rounds = 0;
  bool stopped = false;
};

} // namespace search

#endif
