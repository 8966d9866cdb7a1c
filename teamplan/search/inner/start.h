// The first set for the exact search: the best of seeded local searches.
#ifndef TEAMPLAN_SEARCH_INNER_START_H
#define TEAMPLAN_SEARCH_INNER_START_H

#include <climits>
#include <vector>

#include "search/control.h"
#include "search/graph.h"

namespace search {

// How long the walks of localstart are.
enum class walklength {
  full,  // long on big leagues: a start of the largest size spares a pass
  brief, // a tenth of that, where the exact search is cheap (divisions)
  quick, // as on small leagues, until two agree: for a search that may be
         // over in milliseconds
};

// The first set for the exact search: on big leagues the best of several
// local searches from fixed seeds, run on up to `threads` threads, each
// stopping once it reaches `enough` teams. `agree` gets how many walks
// reached the size of the result. The sizes found, plus `offset`, are
// shown to `control`. `opponents`, when given, is opponentlists(g).
std::vector<int>
localstart(const graph &g, int threads, int &agree, int enough = INT_MAX,
           searchcontrol *control = nullptr, int offset = 0,
           walklength length = walklength::full,
           const std::vector<std::vector<int>> *opponents = nullptr);

} // namespace search

#endif
