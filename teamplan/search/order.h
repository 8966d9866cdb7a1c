// The order in which the exact search numbers the teams.
#ifndef TEAMPLAN_SEARCH_ORDER_H
#define TEAMPLAN_SEARCH_ORDER_H

#include <vector>

#include "mis.h"

// The teams of g in search order (see order.cc).
std::vector<int> coverorder(const graph &g);

#endif
