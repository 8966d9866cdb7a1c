// teamplan grid: a picture of the season, one character per pair.
#ifndef TEAMPLAN_GRID_H
#define TEAMPLAN_GRID_H

#include <ostream>

#include "league.h"

// Writes the grid of lg to out: column numbers written downwards, one row
// per team with its marks and name, and a legend; with ANSI colours when
// colour is set.
void writegrid(const league &lg, std::ostream &out, bool colour);

#endif
