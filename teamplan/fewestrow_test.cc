// fewest's row of the table of stopped searches (stopsearch_test.cc).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <sstream>

#include "fewestfixture.h"
#include "stopsearch_test.h"
#include "tests/support/leaguefolder.h"
#include "tests/support/run.h"

namespace {

// The first line of a search stopped before its proof, for K teams, with
// what comes between "teams" and the colon: games found and bound.
std::string stoppedheader(int k, const std::string &with) {
  return "fewest games found among " + std::to_string(k) + " teams" + with +
         ": ([0-9]+) \\(not proven: (no set plays fewer than ([0-9]+) "
         "games|no bound proven yet)\\)\n";
}
std::regex stopped(int k, const std::string &with) {
  return std::regex(stoppedheader(k, with));
}

// Checks that `out` is a stopped search's output on the hard league for
// k teams holding `with`: the header with a bound no more than the games
// found, then 1 to `limit` sets in order, each line exactly as the league
// makes it: its k teams ascending, their names, the pairs that meet with
// their games, which add up to the games found.
void checkstopped(const std::string &out, int k, const std::vector<int> &with,
                  std::size_t limit,
                  const std::vector<std::vector<int>> &games) {
  std::string shown;
  for (int w : with) shown += " " + std::to_string(w);
  std::smatch m;
  std::string head = out.substr(0, out.find('\n') + 1);
  ASSERT_TRUE(std::regex_match(
      head, m, stopped(k, with.empty() ? "" : " with teams" + shown)))
      << out;
  // No bound proven: none above the games among the with teams, which
  // every set plays.
  long among = 0;
  for (std::size_t i = 0; i < with.size(); i++)
    for (std::size_t j = i + 1; j < with.size(); j++)
      among += games[static_cast<std::size_t>(with[i] - 1)]
                    [static_cast<std::size_t>(with[j] - 1)];
  long found = std::stol(m[1]), lower = m[3].matched ? std::stol(m[3]) : among;
  if (m[3].matched) {
    EXPECT_GT(lower, among) << "a bound that says nothing";
  }
  EXPECT_GE(found, lower);
  std::istringstream lines(out.substr(head.size()));
  std::string last;
  checksets(lines, k, with, limit, games, found, &last);
  EXPECT_EQ(last, "") << "a stopped search's list has no last line";
}
} // namespace

// Checks fewest 3's listing of 1000 teams with no games, cut short: the
// header, sets in order, and the line that says the list was cut.
static void checklisting(const std::string &out, std::size_t limit) {
  std::istringstream lines(out);
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "fewest games among 3 teams: 0");
  std::vector<int> last;
  std::size_t sets = 0;
  while (std::getline(lines, line) && line.compare(0, 8, "showing ") != 0) {
    std::istringstream words(line);
    std::vector<int> set(3);
    for (int &t : set) words >> t;
    EXPECT_TRUE(last < set) << line;
    last = set;
    sets++;
  }
  EXPECT_GT(sets, 0u);
  EXPECT_LT(sets, limit);
  EXPECT_EQ(line,
            "showing " + std::to_string(sets) +
                " of 166167000 sets, stopped before the rest were listed");
  EXPECT_FALSE(std::getline(lines, line));
}

// The fewest row of the stopped-search table (stopsearch_test.cc): 60 of
// the hard league's 200 teams, its stopped outputs checked against the
// games of each two teams, and 1000 teams that play no games for the
// listing: every 3 of them play 0, 166167000 sets (listing a million
// takes seconds even in an optimized build).
stopcommand fewestrow() {
  stopcommand c;
  c.name = "Fewest";
  c.words = {"fewest", "60"};
  c.hardleague = [] {
    auto games = std::make_shared<std::vector<std::vector<int>>>();
    auto league = std::make_unique<stopleague>();
    league->dir = hardleague(*games);
    league->checkstopped = [games](const std::string &out, std::size_t limit) {
      checkstopped(out, 60, {}, limit, *games);
    };
    league->moretimecases = [games, dir = league->dir] {
      runresult with = runteamplan({"fewest", "60", dir, "--with", "T7,2",
                                    "--time", ".3", "--limit", "2"});
      EXPECT_EQ(with.status, 3);
      EXPECT_EQ(with.err, "");
      checkstopped(with.out, 60, {2, 7}, 2, *games);
      // At once, still with the set the first guess found.
      runresult now = runteamplan({"fewest", "60", "--time", "0", dir});
      EXPECT_EQ(now.status, 3);
      EXPECT_EQ(now.err, "");
      checkstopped(now.out, 60, {}, 20, *games);
      // 7 teams of this league that play no game among themselves are
      // found at once, so the fewest games are known when the count is
      // stopped.
      runresult known =
          runteamplan({"fewest", "7", "--count", "--time=0", dir});
      EXPECT_EQ(known.status, 3);
      EXPECT_EQ(known.out, "");
      EXPECT_EQ(known.err, "teamplan: fewest games among 7 teams: 0 (stopped "
                           "before every such set was counted)\n");
      // Listed, the first line says the games as proven and the last one
      // that the count was stopped.
      runresult listed = runteamplan({"fewest", "7", "--time=0", dir});
      EXPECT_EQ(listed.status, 3);
      EXPECT_EQ(listed.err, "");
      std::istringstream lines(listed.out);
      std::string line;
      std::getline(lines, line);
      EXPECT_EQ(line, "fewest games among 7 teams: 0");
      std::size_t sets = checksets(lines, 7, {}, 20, *games, 0, &line);
      EXPECT_EQ(line, "showing " + std::to_string(sets) +
                          (sets == 1 ? " set" : " sets") +
                          ", stopped before every such set was counted")
          << listed.out;
      EXPECT_FALSE(std::getline(lines, line));
    };
    return league;
  };
  c.listtime = "0.3";
  c.counttime = "0.3";
  c.countheader = stoppedheader(60, "");
  c.progress =
      // Before the first set is found (a slow machine, a sanitizer build)
      // the line says "fewest found ?".
      "(\rsearching: [0-9]+\\.[0-9] s, fewest found ([0-9]+|\\?), no set under "
      "[0-9]+, [0-9]+ nodes/s *)+\r *\r"
      "teamplan: fewest games found among 60 teams: [0-9]+ \\(not proven: "
      "(no set plays fewer than [0-9]+ games|no bound proven yet)\\)\r\n";
  c.listwords = {"fewest", "3"};
  c.longlisting = [] {
    auto league = std::make_unique<stopleague>();
    league->dir = leaguefolder(
        std::vector<std::vector<int>>(1000, std::vector<int>(1000)));
    league->checkstopped = [](const std::string &out, std::size_t limit) {
      checklisting(out, limit);
    };
    return league;
  };
  return c;
}
