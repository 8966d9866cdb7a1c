// Leagues of small groups solved by parts, against brute force.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "fewestbrute.h"
#include "search/inner/fewestparts.h"
#include "search/inner/fewestproblem.h"

namespace {

using namespace search;
// Leagues of small groups that meet only within themselves, with games to
// the `with` teams, solved by parts against the brute force; `most` at the
// fewest itself and above it.
TEST(FewestSearch, PartsAgreeWithBruteForce) {
  std::mt19937 random(23);
  for (int round = 0; round < 150; round++) {
    int n = 2 + static_cast<int>(random() % 13);
    gamestable t = makegamestable(n);
    std::vector<int> group(static_cast<std::size_t>(n));
    for (int &g : group) g = static_cast<int>(random() % 5);
    for (int a = 0; a < n; a++)
      for (int b = a + 1; b < n; b++)
        if (group[static_cast<std::size_t>(a)] ==
                group[static_cast<std::size_t>(b)] &&
            random() % 100 < 80)
          setgames(t, a, b, 1 + static_cast<uint32_t>(random() % 4));
    std::vector<int> with = randomwith(random, n);
    std::sort(with.begin(), with.end());
    // The given teams may meet anyone: they are not among the parts.
    for (int w : with)
      for (int v = 0; v < n; v++)
        if (v != w && random() % 3 == 0)
          setgames(t, w, v, 1 + static_cast<uint32_t>(random() % 3));
    std::vector<int> rest = teamsbesides(n, with);
    for (int v : rest)
      for (int u : rest)
        if (gamesof(t, v, u) != 0 && group[static_cast<std::size_t>(v)] !=
                                         group[static_cast<std::size_t>(u)])
          setgames(t, v, u, 0);
    for (int k = static_cast<int>(with.size()) + 1; k <= n; k++) {
      std::string what =
          "round " + std::to_string(round) + " k " + std::to_string(k);
      brute b = bruteforce(t, k, with);
      fewestproblem p = makeproblem(t, k, with, rest);
      for (uint64_t most : {b.games, b.games + 3}) {
        uint64_t games = 0;
        bigcount count;
        ASSERT_TRUE(solvebyparts(p, most, games, count, nullptr)) << what;
        EXPECT_EQ(games, b.games) << what;
        EXPECT_EQ(count.text(), std::to_string(b.count)) << what;
      }
    }
  }
}

} // namespace
