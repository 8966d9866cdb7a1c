// The order in which the exact search numbers the teams.
#ifndef TEAMPLAN_SEARCH_ORDER_H
#define TEAMPLAN_SEARCH_ORDER_H

#include <vector>

#include "mis.h"

// The teams of g in search order (see order.cc); without `cliquesfirst`,
// all in the degree order (for tests: other groups in the bound).
std::vector<int> coverorder(const graph &g, bool cliquesfirst = true);

#endif
