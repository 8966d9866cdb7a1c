// teamplan fewest: the sets of K teams that play the fewest games among
// themselves.
#ifndef TEAMPLAN_FEWEST_H
#define TEAMPLAN_FEWEST_H

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "league/league.h"
#include "search/fewestgames.h"
#include "searchrun.h"
#include "teamdata/exitstatus.h"

// The games each two teams of lg play: the larger of the two entries, a
// negative entry (which teampick reads as meeting) counting as 1 game.
search::gamestable leaguegames(const league &lg);

// Why K and `with` ask for no set of lg ("" when they are fine): K outside
// 1..N, or more teams in `with` than K.
std::string fewestmisfit(const league &lg, long k,
                         const std::vector<int> &with);

// Writes the fewest games among k teams holding `with` (0-based, no
// repeats), the first `limit` such sets with the pairs in them that meet,
// and how many there are; with `countonly`, just "GAMES COUNT". Returns 0.
// When the search is stopped (by the time limit or SIGINT) before its
// proof, writes the fewest games found, its bound and the sets found that
// play that few (with countonly, that line on `err` only) and returns 3;
// stopped while listing the sets, writes what it would and the sets found
// so far, and returns 3 too.
exitstatus runfewest(const league &lg, int k, const std::vector<int> &with,
                     const searchoptions &options, std::ostream &out,
                     std::ostream &err);

#endif
