// teamplan fewest under --time: stopped at once, and a limit not reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "fewestfixture.h"
#include "tests/support/leaguefolder.h"
#include "tests/support/run.h"

namespace {

// Stopped at once, the first line says that no bound is proven yet where
// the bound is still no more than the games every set plays (0, or the
// games among the --with teams), and gives a bound that says something.
TEST(FewestCommand, AStopAtOnceSaysNoBoundIsProvenYet) {
  // 100 teams, each two meeting with a chance of one in twenty: half of
  // them play a few games, and the first bound is 0.
  std::mt19937 random(7);
  const std::size_t n = 100;
  std::vector<std::vector<int>> games(n, std::vector<int>(n, 0));
  for (std::size_t a = 0; a < n; a++)
    for (std::size_t b = a + 1; b < n; b++)
      if (random() % 20 == 0) games[a][b] = games[b][a] = 1;
  std::string dir = leaguefolder(games);
  runresult listed = runteamplan({"fewest", "50", "--time", "0", dir});
  runresult counted =
      runteamplan({"fewest", "50", "--count", "--time", "0", dir});
  runresult with = runteamplan(
      {"fewest", "50", "--time", "0", "--limit", "1", "--with", "1,2", dir});
  std::filesystem::remove_all(dir);
  const std::string nobound = " \\(not proven: no bound proven yet\\)\n";
  EXPECT_EQ(listed.status, 3);
  EXPECT_TRUE(std::regex_search(
      listed.out,
      std::regex("^fewest games found among 50 teams: [1-9][0-9]*" + nobound)))
      << listed.out;
  EXPECT_EQ(counted.status, 3);
  EXPECT_EQ(counted.out, "");
  EXPECT_TRUE(std::regex_match(
      counted.err,
      std::regex("teamplan: fewest games found among 50 teams: [1-9][0-9]*" +
                 nobound)))
      << counted.err;
  EXPECT_EQ(with.status, 3);
  EXPECT_TRUE(std::regex_search(
      with.out, std::regex("^fewest games found among 50 teams with teams 1 "
                           "2: [1-9][0-9]*" +
                           nobound)))
      << with.out;
  // On the example season the first bound says something.
  runcases({{{"12", "--time", "0", "--count"},
             3,
             "",
             "teamplan: fewest games found among 12 teams: 44 (not proven: no "
             "set plays fewer than 6 games)\n"}},
           std::string(TESTDATA_DIR) + "/../../examples/season");
}

// The same runs with and without a --time they need not reach give the
// same output.
TEST(FewestCommand, ATimeLimitNotReachedChangesNothing) {
  const std::vector<std::vector<std::string>> runs = {
      {"8", "--limit", "3"},
      {"4", "--with", "2,5", "--limit", "2"},
      {"6", "--count"},
      {"30", "--limit", "1"},
  };
  runsetup in;
  in.dir = std::string(TESTDATA_DIR) + "/../../examples/season";
  for (const std::vector<std::string> &run : runs) {
    std::vector<std::string> args{"fewest"};
    args.insert(args.end(), run.begin(), run.end());
    runresult plain = runteamplan(args, in);
    args.insert(args.end(), {"--time", "1000", "--quiet"});
    runresult timed = runteamplan(args, in);
    std::string what = testing::PrintToString(args);
    EXPECT_EQ(plain.status, 0) << what;
    EXPECT_EQ(timed.out, plain.out) << what;
    EXPECT_EQ(timed.err, plain.err) << what;
    EXPECT_EQ(timed.status, plain.status) << what;
  }
}

} // namespace
