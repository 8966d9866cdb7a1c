// How a listing of sets after a given one ended, for both searches.
#ifndef TEAMPLAN_SEARCH_LISTRESULT_H
#define TEAMPLAN_SEARCH_LISTRESULT_H

#include <cstddef>

namespace search {

// How the listing ended.
struct listresult {
  std::size_t listed = 0; // sets given to `each`
  bool stopped = false;   // the control stopped it before the limit or end
};

} // namespace search

#endif
