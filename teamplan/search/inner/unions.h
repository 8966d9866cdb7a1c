// The first sets of a product: one set from each of several lists.
#ifndef TEAMPLAN_SEARCH_INNER_UNIONS_H
#define TEAMPLAN_SEARCH_INNER_UNIONS_H

#include <cstddef>
#include <functional>
#include <vector>

namespace search {

using teamset = std::vector<int>; // ascending teams

// Calls `take` with the unions of one set from each list, in lexicographic
// order, until `limit` were taken or `take` returns false. Each list is in
// lexicographic order, its sets all of one size, and no team is in two
// lists. No list may be empty.
void firstunions(const std::vector<std::vector<teamset>> &lists,
                 std::size_t limit,
                 const std::function<bool(const teamset &)> &take);

// The first `limit` unions (see firstunions).
std::vector<teamset> firstunions(const std::vector<std::vector<teamset>> &lists,
                                 std::size_t limit);

} // namespace search

#endif
