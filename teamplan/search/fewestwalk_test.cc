// The fewest-games walk alone, from the first guess, against brute force.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "fewestbrute.h"
#include "search/inner/fewestproblem.h"
#include "search/inner/fewestwalk.h"
#include "search/inner/firstguess.h"
#include "search/inner/groupbound.h"

namespace {

using namespace search;
// The walk alone, from the first guess, on leagues small enough for the
// brute force (whole searches of these are solved by parts): its games and
// count, in team order and in reverse, proving and counting, and with the
// layered group bound at every node (a bound too strong would lose sets).
TEST(FewestSearch, WalkAgreesWithBruteForce) {
  std::mt19937 random(17);
  for (int round = 0; round < 300; round++) {
    int n = 3 + static_cast<int>(random() % 11);
    gamestable t =
        round % 3 == 2
            ? divisionleague(random, n)
            : randomleague(random, n, 5 + static_cast<unsigned>(random() % 95),
                           round % 3 == 0 ? 1 : 4);
    std::vector<int> with = randomwith(random, n);
    for (int k = static_cast<int>(with.size()) + 1; k <= n; k++) {
      std::string what =
          "round " + std::to_string(round) + " k " + std::to_string(k);
      brute b = bruteforce(t, k, with);
      std::vector<int> order = teamsbesides(n, with);
      if (round % 2 == 1) std::reverse(order.begin(), order.end());
      std::vector<int> sorted = with;
      std::sort(sorted.begin(), sorted.end());
      fewestproblem p = makeproblem(t, k, sorted, order);
      uint64_t guess = firstguess(p);
      EXPECT_GE(guess, b.games) << what;
      groupbound groups = makegroupbound(p);
      for (bool layered : {false, true}) {
        std::string how = what + (layered ? " layered" : "");
        fewestwalk counting(p, walkmode::counting, 1, guess, nullptr);
        if (layered) counting.groups = &groups;
        counting.extend(0, p.pick, p.fixed);
        EXPECT_EQ(counting.best, b.games) << how;
        EXPECT_EQ(counting.count.text(), std::to_string(b.count)) << how;
        fewestwalk proving(p, walkmode::proving, 1, guess + 1, nullptr);
        if (layered) proving.groups = &groups;
        proving.extend(0, p.pick, p.fixed);
        EXPECT_EQ(proving.best, b.games) << how << " proving";
        // The bound at the root is no more than the fewest games.
        std::vector<uint64_t> keys, own;
        EXPECT_LE(twicegroupbound(groups, p.base, 0, p.pick, keys, own) +
                      2 * p.fixed,
                  2 * b.games)
            << how;
      }
    }
  }
}

} // namespace
