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

// How fewest searches and what it writes.
struct fewestoptions {
  std::size_t limit = 20; // sets shown
  bool countonly = false; // just "GAMES COUNT"
  double seconds = -1;    // stop the search after this long (< 0: never)
  bool progress = false;  // a progress line on `err` while searching
};

// Writes the fewest games among k teams holding `with` (0-based, no
// repeats), the first `limit` such sets with the pairs in them that meet,
// and how many there are; with `countonly`, just "GAMES COUNT". Returns 0.
// When the search is stopped (by the time limit or SIGINT) before its
// proof, writes the fewest games found, its bound and the sets found that
// play that few (with countonly, that line on `err` only) and returns 3;
// stopped while listing the sets, writes what it would and the sets found
// so far, and returns 3 too.
int runfewest(const league &lg, int k, const std::vector<int> &with,
              const fewestoptions &options, std::ostream &out,
              std::ostream &err);

// runfewest with no time limit and no progress line.
int runfewest(const league &lg, int k, const std::vector<int> &with,
              std::size_t limit, bool countonly, std::ostream &out);

#endif
