// teamplan best's sizes and counts against the brute-force oracle.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "bestfixture.h"
#include "tests/support/oracle.h"
#include "tests/support/run.h"
#include "tests/support/seasons.h"

namespace {

// Who meets whom in lg, for the oracle.
std::vector<std::vector<bool>> meetings(const league &lg) {
  std::size_t n = static_cast<std::size_t>(lg.n);
  std::vector<std::vector<bool>> meet(n, std::vector<bool>(n));
  // Both (a, b) and (b, a) are asked of plays rather than mirrored, and the a != b test keeps the
  // diagonal false: a team that met itself could be in no set.
  for (int a = 0; a < lg.n; a++)
    for (int b = 0; b < lg.n; b++)
      meet[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
          a != b && plays(lg, a, b);
  return meet;
}

// Random leagues of up to 16 teams, some entries one-sided.
TEST(Best, AgreesWithBruteForce) {
  // The fixed seed gives the same leagues on each run with one standard library; another library's
  // distributions may turn the same numbers into other values.
  std::mt19937 rng(2024);
  for (int round = 0; round < 60; round++) {
    league lg;
    // Sizes run from 2 to 16 and come round four times in the 60 rounds. As 15 is a multiple of 5,
    // a size keeps its density below: 2 teams go with 1/6 in rounds 0, 15, 30 and 45, and 16 teams
    // with 5/6.
    lg.n = 2 + round % 15;
    std::size_t n = static_cast<std::size_t>(lg.n);
    double density = (round % 5 + 1) / 6.0;
    std::uniform_real_distribution<double> coin(0, 1);
    lg.value.assign(n * n, 0);
    lg.name.assign(n, "T");
    for (std::size_t a = 0; a < n; a++)
      for (std::size_t b = a + 1; b < n; b++) {
        if (coin(rng) >= density) continue;
        // Most pairs are written in both rows, some in one row only.
        double side = coin(rng);
        // Of the pairs that meet, about 80% go in both rows, 10% only in a's row (side from 0.8 to
        // 0.9) and 10% only in b's (from 0.9).
        if (side < 0.9) lg.value[a * n + b] = 3;
        if (side < 0.8 || side >= 0.9) lg.value[b * n + a] = 3;
      }
    std::uniform_int_distribution<int> team(0, lg.n - 1);
    std::vector<std::vector<int>> withs{
        {}, {team(rng)}, {team(rng), team(rng)}};
    // Two draws of the same team become one pick, since the heading expected below names each pick
    // once.
    if (withs[2][0] == withs[2][1]) withs[2].pop_back();
    for (const std::vector<int> &with : withs) {
      largest want = largestsets(meetings(lg), with);
      std::ostringstream out;
      int status = runbest(lg, with, 0, true, out);
      std::string what = "league " + std::to_string(round);
      if (want.count == 0) {
        EXPECT_EQ(out.str(), "0 0\n") << what;
        EXPECT_EQ(status, 1) << what;
      } else {
        EXPECT_EQ(out.str(), std::to_string(want.size) + " " +
                                 std::to_string(want.count) + "\n")
            << what;
        EXPECT_EQ(status, 0) << what;
      }
      // --one: the size and the line of one of the largest sets.
      searchoptions one;
      one.one = true;
      std::ostringstream oneout;
      int onestatus = runbest(lg, with, one, oneout, std::cerr);
      if (want.count == 0) {
        EXPECT_EQ(onestatus, 1) << what;
        continue;
      }
      EXPECT_EQ(onestatus, 0) << what;
      std::vector<int> picks = with;
      // The heading lists the picks in ascending order, while `with` keeps the order they were
      // drawn in.
      std::sort(picks.begin(), picks.end());
      std::string head = "largest size" +
                         (picks.empty() ? std::string()
                                        : " with teams " + teamnumbers(picks)) +
                         ": " + std::to_string(want.size) + "\n";
      std::string got = oneout.str();
      // A mismatch ends the test here, because the substr below throws when the output is shorter
      // than the heading.
      ASSERT_EQ(got.compare(0, head.size(), head), 0) << what << got;
      bool listed = false;
      for (const std::vector<int> &set : want.sets)
        listed = listed || got.substr(head.size()) == setline(lg, set) + "\n";
      EXPECT_TRUE(listed) << what << got;
    }
  }
}

TEST(Best, RealSeasonsAgreeWithTheOracle) {
  std::vector<realseason> seasons = realseasonsintree();
  if (seasons.empty()) return;
  EXPECT_EQ(seasons.size(), 4u);
  for (const realseason &rs : seasons) {
    const std::string &season = rs.name, &dir = rs.dir;
    largest want = largestsets(rs.meet);
    runresult r = runteamplan({"best", "--count", dir});
    EXPECT_EQ(r.out, std::to_string(want.size) + " " +
                         std::to_string(want.count) + "\n")
        << season;
    EXPECT_EQ(r.status, 0) << season;
    EXPECT_EQ(r.err, "") << season;
  }
}

} // namespace
