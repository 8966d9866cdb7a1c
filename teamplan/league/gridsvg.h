// teamplan grid --svg: the season as one self-contained SVG picture.
#ifndef TEAMPLAN_LEAGUE_GRIDSVG_H
#define TEAMPLAN_LEAGUE_GRIDSVG_H

#include <ostream>
#include <string>
#include <vector>

#include "league.h"
#include "markup.h"

// Writes lg as an SVG grid to out: one cell per ordered pair of teams (row
// A, column B) shaded by the games the two play and showing them, cells of
// pairs where only one row says they meet outlined, names along both edges,
// and, when `with` (0-based) is not empty, those teams and the teams that
// meet none of them highlighted; a legend under the grid.
void writegridsvg(const league &lg, const std::vector<int> &with,
                  std::ostream &out);

#endif
