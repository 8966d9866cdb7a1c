// The page's grid: the season as an HTML table, shaded as grid --svg is.
#ifndef TEAMPLAN_PAGE_PAGEGRID_H
#define TEAMPLAN_PAGE_PAGEGRID_H

#include <ostream>
#include <vector>

#include "league/league.h"

// Writes lg as a table (row A, column B: the games of A and B), with
// header cells of the teams on both edges marked by `mark` (2 picked, 1
// meets no pick, 3 meets one, 0 none of these), and the legend under it.
void writepagegrid(const league &lg, const std::vector<int> &mark,
                   std::ostream &out);

// Writes the style of the grid's shades, one class a number of games, in
// the light and the dark colour scheme, each with a text colour that
// stands out from it.
void writegridstyle(const league &lg, std::ostream &out);

#endif
