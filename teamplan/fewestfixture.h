// What teamplan fewest's tests share: runs, the hard league, its sets checked.
#ifndef TEAMPLAN_FEWESTFIXTURE_H
#define TEAMPLAN_FEWESTFIXTURE_H

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

struct fewestcase {
  std::vector<std::string> args; // after "fewest"
  int status;
  std::string out;
  std::string err;
};

// Runs each case in dir and compares everything it leaves.
void runcases(const std::vector<fewestcase> &cases, const std::string &dir);

extern const std::string hint;

// A league too big to search through in seconds for 60 teams: 200 teams,
// 12 rounds of random pairings, a pair drawn twice playing 2 games, in a
// scratch folder. `games` gets the games of each two teams.
std::string hardleague(std::vector<std::vector<int>> &games);

// Checks the rest of a fewest listing on the hard league for k teams,
// up to a line that starts with "showing " (left in `line`): 1 to `limit`
// sets in order, each line exactly as the league makes it: its k teams
// ascending, their names, the pairs that meet with their games, which add
// up to `found`. How many sets there were.
std::size_t checksets(std::istream &lines, int k, const std::vector<int> &with,
                      std::size_t limit,
                      const std::vector<std::vector<int>> &games, long found,
                      std::string *line = nullptr);

#endif
