// What the tests of teamplan fewest share.
#include "fewestfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "tests/support/leaguefolder.h"
#include "tests/support/run.h"

// Runs whole teamplan commands and checks what they print, either against fixed text or by
// rebuilding each line from the league. runcases suits short runs whose output is known in full.
// For lists that can't be written down beforehand, hardleague makes the league and fills `games`,
// and checksets needs that same table to work out what each line should say. Checks are EXPECTs,
// so one wrong line doesn't keep the later ones from being read.
void runcases(const std::vector<fewestcase> &cases, const std::string &dir) {
  runsetup in;
  in.dir = dir;
  for (const fewestcase &c : cases) {
    std::vector<std::string> args{"fewest"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    runresult r = runteamplan(args, in);
    std::string what = testing::PrintToString(args);
    EXPECT_EQ(r.out, c.out) << what;
    EXPECT_EQ(r.err, c.err) << what;
    EXPECT_EQ(r.status, c.status) << what;
  }
}

const std::string hint = "Try 'teamplan fewest --help' for more information.\n";

std::string hardleague(std::vector<std::vector<int>> &games) {
  const std::size_t n = 200;
  std::mt19937 rng(200);
  games.assign(n, std::vector<int>(n, 0));
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; i++) order[i] = i;
  for (int round = 0; round < 12; round++) {
    std::shuffle(order.begin(), order.end(), rng);
    // Neighbours in the shuffled order meet, so each team plays once a round, 12 games in all.
    // This needs an even n: with an odd one order[i + 1] would run past the end.
    for (std::size_t i = 0; i < n; i += 2) {
      games[order[i]][order[i + 1]]++;
      games[order[i + 1]][order[i]]++;
    }
  }
  return leaguefolder(games);
}

std::size_t checksets(std::istream &lines, int k, const std::vector<int> &with,
                      std::size_t limit,
                      const std::vector<std::vector<int>> &games, long found,
                      std::string *line) {
  std::string text;
  std::string &at = line ? *line : text;
  std::vector<std::vector<int>> sets;
  // Without a "showing " line the loop runs to the end of the stream, where getline leaves `at`
  // empty after a final newline; checkstopped relies on that.
  while (std::getline(lines, at) && at.compare(0, 8, "showing ") != 0) {
    std::istringstream words(at);
    std::vector<int> set;
    int team;
    for (int i = 0; i < k && words >> team; i++) set.push_back(team);
    EXPECT_EQ(static_cast<int>(set.size()), k) << at;
    for (int w : with)
      EXPECT_NE(std::find(set.begin(), set.end(), w), set.end()) << at;
    // Numbers are right-aligned to three digits after two spaces: teams 7 and 12 give "    7  12
    // T7 T12".
    std::string expected = " ";
    for (int t : set) {
      std::string number = std::to_string(t);
      expected += std::string(4 - number.size(), ' ') + number;
    }
    expected += ' ';
    for (int t : set) expected += " T" + std::to_string(t);
    long total = 0;
    std::string pairs;
    for (std::size_t i = 0; i < set.size(); i++)
      for (std::size_t j = i + 1; j < set.size(); j++) {
        int g = games[static_cast<std::size_t>(set[i] - 1)]
                     [static_cast<std::size_t>(set[j] - 1)];
        if (g == 0) continue;
        total += g;
        pairs += (pairs.empty() ? "  " : ", ") + std::to_string(set[i]) + "-" +
                 std::to_string(set[j]) + ": " + std::to_string(g);
      }
    EXPECT_EQ(at, expected + pairs);
    EXPECT_TRUE(std::is_sorted(set.begin(), set.end())) << at;
    EXPECT_EQ(std::adjacent_find(set.begin(), set.end()), set.end()) << at;
    EXPECT_EQ(total, found) << at;
    sets.push_back(set);
  }
  EXPECT_GE(sets.size(), 1u);
  EXPECT_LE(sets.size(), limit);
  // Sorted and without equal neighbours means strictly ascending, so no set is listed twice.
  EXPECT_TRUE(std::is_sorted(sets.begin(), sets.end()));
  EXPECT_EQ(std::adjacent_find(sets.begin(), sets.end()), sets.end());
  return sets.size();
}
