// teamplan fewest: the sets of K teams that play the fewest games among
// themselves.
#ifndef TEAMPLAN_FEWEST_H
#define TEAMPLAN_FEWEST_H

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "league.h"
#include "search/fewest.h"

// The games each two teams of lg play: the larger of the two entries, a
// negative entry (which teampick reads as meeting) counting as 1 game.
gamestable leaguegames(const league &lg);

// Why K and `with` ask for no set of lg ("" when they are fine): K outside
// 1..N, or more teams in `with` than K.
std::string fewestmisfit(const league &lg, long k,
                         const std::vector<int> &with);

// Writes the fewest games among k teams holding `with` (0-based, no
// repeats), the first `limit` such sets with the pairs in them that meet,
// and how many there are; with `countonly`, just "GAMES COUNT". Returns 0.
int runfewest(const league &lg, int k, const std::vector<int> &with,
              std::size_t limit, bool countonly, std::ostream &out);

#endif
