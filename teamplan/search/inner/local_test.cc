// The local search: sets of teams that do not meet, left with nothing to add.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "local.h"
#include "tests/support/bruteforce.h"

using namespace search;

namespace {

// The local search gives sets of teams that do not meet, on sparse and
// dense leagues alike, and reaches the largest size on a small known one.
TEST(LocalSearch, FindsSetsOfTeamsThatDoNotMeet) {
  std::mt19937 rng(3);
  for (int percent : {5, 30, 70, 95, 100})
    for (int n : {1, 2, 40, 130}) {
      graph g = makegraph(n);
      for (int a = 0; a < n; a++)
        for (int b = a + 1; b < n; b++)
          if (static_cast<int>(rng() % 100) < percent) addedge(g, a, b);
      std::vector<int> set = localbest(g, 10L * n, 1);
      EXPECT_TRUE(independent(g, set)) << n << " " << percent;
      EXPECT_TRUE(std::is_sorted(set.begin(), set.end()));
      EXPECT_FALSE(set.empty());
      // Nothing left to add: every team outside meets a member.
      for (int v = 0; v < n; v++) {
        std::vector<int> more = set;
        if (std::count(set.begin(), set.end(), v)) continue;
        more.push_back(v);
        EXPECT_FALSE(independent(g, more)) << n << " " << percent;
      }
    }
  graph full = makegraph(300);
  for (int a = 0; a < 300; a++)
    for (int b = a + 1; b < 300; b++) addedge(full, a, b);
  EXPECT_EQ(localbest(full, 3000, 0).size(), 1u);
}

} // namespace
