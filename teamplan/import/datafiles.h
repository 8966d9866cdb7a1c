// The text of numbers.dat and teams.dat for a list of games.
#ifndef TEAMPLAN_DATAFILES_H
#define TEAMPLAN_DATAFILES_H

#include <string>
#include <vector>

#include "games.h"

// numbers.dat: a row of counts per team, in order, single spaces.
std::string numberstext(const gamelist &s, const std::vector<int> &order);

// teams.dat: one name a line, in order.
std::string teamstext(const gamelist &s, const std::vector<int> &order);

#endif
