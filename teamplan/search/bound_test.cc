// The bound against brute force: every set of r teams that do not meet
// among the candidates holds a team the bound leaves to branch on, and the
// root's bound is never below the largest size.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "bound.h"
#include "bruteforce.h"
#include "exact.h"
#include "state.h"

namespace {

// The sets of teams (bit masks) of search s among `within` of which no two
// meet, with at least `size` teams.
std::vector<uint32_t> setsof(const search &s, uint32_t within, int size) {
  std::vector<uint32_t> out;
  for (uint32_t m = within;; m = (m - 1) & within) {
    if (__builtin_popcount(m) >= size) {
      bool ok = true;
      for (int v = 0; v < s.n && ok; v++)
        if (m >> v & 1) ok = (s.row(v)[0] & m) == 0;
      if (ok) out.push_back(m);
    }
    if (m == 0) break;
  }
  return out;
}

TEST(Bound, EverySetOfRTeamsHoldsABranchingTeam) {
  std::mt19937 rng(4242);
  int cases = 0, pruned = 0;
  for (int round = 0; round < 300; round++) {
    int n = 6 + static_cast<int>(rng() % 13);
    int percent = 10 + static_cast<int>(rng() % 80);
    graph g = makegraph(n);
    // Some leagues with divisions: cliques of 3 to 5 and games across.
    int division = round % 3 == 0 ? 3 + static_cast<int>(rng() % 3) : 0;
    for (int a = 0; a < n; a++)
      for (int b = a + 1; b < n; b++)
        if ((division && a / division == b / division) ||
            static_cast<int>(rng() % 100) < percent)
          addedge(g, a, b);
    std::vector<int> label(static_cast<size_t>(n));
    for (int v = 0; v < n; v++) label[static_cast<size_t>(v)] = v;
    search s;
    prepare(s, g, label, {});
    std::vector<int> b;
    for (int trial = 0; trial < 6; trial++) {
      uint32_t within = static_cast<uint32_t>(rng()) & ((1u << n) - 1);
      if (trial == 0) within = (1u << n) - 1;
      // Sizes at the largest, where a bound too strong shows, and one above,
      // where it should prune.
      int largest = 0;
      for (uint32_t set : setsof(s, within, 0))
        largest = std::max(largest, __builtin_popcount(set));
      int r = largest + static_cast<int>(rng() % 2);
      if (r == 0) continue;
      word p[1] = {within};
      bound(s, p, r, b);
      uint32_t branch = 0;
      for (int v : b) {
        ASSERT_TRUE(within >> v & 1) << "a branching team that is no candidate";
        branch |= 1u << v;
      }
      for (uint32_t set : setsof(s, within, r)) {
        EXPECT_NE(set & branch, 0u)
            << "round " << round << " r " << r << ": a set of " << r
            << " teams the branching teams miss";
      }
      cases++;
      pruned += b.empty();
    }
    bestsets want = brute(g, {});
    int upper = upperbound(g, 0, nullptr);
    EXPECT_GE(upper, want.size) << "round " << round;
    EXPECT_LE(upper, n);
  }
  // The test means something only if the bound often prunes.
  EXPECT_GT(pruned, cases / 4);
}

} // namespace
