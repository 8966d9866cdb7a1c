// The columns whose few values split the games (a season, a tournament, a
// kind of game): counted while reading, for the summary's ways to reach
// the 30 teams teampick reads.
#ifndef TEAMPLAN_SPLITS_H
#define TEAMPLAN_SPLITS_H

#include <cstddef>
#include <string>
#include <vector>

#include "csv.h"

// One value of a column: the games whose row holds it, and their teams.
struct splitvalue {
  std::string value;
  unsigned long rows = 0;
  std::vector<bool> teams; // by the team's place in the games' list
  std::size_t nteams = 0;
  std::vector<bool> drops; // the --drop entries (by place) that left out a
                           // game of this value
};

// One column other than the teams', with its values while they are few.
struct splitcolumn {
  std::string name;  // as --where takes it: the header name, or a number
  bool many = false; // too many values, values no --where line can hold, or
                     // a score or result (no split of the games)
  std::vector<splitvalue> values;
};

// Most values a column may have to be offered as a split.
const std::size_t maxsplits = 8;

// Notes the values of a counted game's row in columns (made on first use,
// named by header when there is one, else by number), leaving out the
// team columns home and away; x and y are the game's teams.
void notesplits(std::vector<splitcolumn> &columns,
                const std::vector<std::string> &header,
                const std::vector<csvfield> &row, std::size_t home,
                std::size_t away, int x, int y);

// Notes for the values of a row whose game a --drop left out which drops
// did (dx and dy, each a --drop's place or -1), so that a --where line
// offered for a value keeps only the drops that apply to its games.
void notedrops(std::vector<splitcolumn> &columns,
               const std::vector<std::string> &header,
               const std::vector<csvfield> &row, std::size_t home,
               std::size_t away, int dx, int dy);

#endif
