// The bound against brute force: every set of r teams that do not meet
// among the candidates holds a team the bound leaves to branch on, and the
// root's bound is never below the largest size.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bound.h"
#include "exact.h"
#include "searchstate.h"
#include "tests/support/bruteforce.h"

using namespace search;

namespace {

// The sets of teams (bit masks) of searchstate s among `within` of which no two
// meet, with at least `size` teams.
std::vector<uint32_t> setsof(const searchstate &s, uint32_t within, int size) {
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

// A search over g in g's own order (prepare would reorder it), so that
// the bound's groups come out as the test lays the teams out.
void inorder(searchstate &s, const graph &g) {
  s.n = g.n;
  s.w = 1;
  s.adj.assign(static_cast<size_t>(g.n), 0);
  for (int v = 0; v < g.n; v++)
    s.adj[static_cast<size_t>(v)] = graphrow(g, v)[0];
  s.label.resize(static_cast<size_t>(g.n));
  for (int v = 0; v < g.n; v++) s.label[static_cast<size_t>(v)] = v;
  s.bound.groupof.assign(static_cast<size_t>(g.n), 0);
  s.bound.ruledoutby.assign(static_cast<size_t>(g.n), 0);
  s.bound.teamround.assign(static_cast<size_t>(g.n), 0);
}

// Groups of the last bound holding two escape teams or more.
int reusedgroups(const searchstate &s) {
  int reused = 0;
  for (int k = 0; k < s.bound.count; k++) {
    int escapes = 0;
    for (int x : s.bound.groups[static_cast<size_t>(k)]) escapes += x >= s.n;
    reused += escapes >= 2;
  }
  return reused;
}

// The property on leagues of divisions laid out in order and shuffled
// games across, at the largest size of random candidate sets: groups of
// several teams, where propagation and failed literals do their work.
TEST(Bound, HoldsWithDivisionsAsGroups) {
  std::mt19937 rng(777);
  int pruned = 0, reused = 0;
  for (int round = 0; round < 800; round++) {
    int n = 8 + static_cast<int>(rng() % 13);
    int division = 2 + static_cast<int>(rng() % 4);
    int percent = 5 + static_cast<int>(rng() % 40);
    graph g = makegraph(n);
    for (int a = 0; a < n; a++)
      for (int b = a + 1; b < n; b++)
        if (a / division == b / division ||
            static_cast<int>(rng() % 100) < percent)
          addedge(g, a, b);
    searchstate s;
    inorder(s, g);
    std::vector<int> b;
    for (int trial = 0; trial < 4; trial++) {
      uint32_t within = (1u << n) - 1;
      if (trial > 0)
        within &= static_cast<uint32_t>(rng()) | static_cast<uint32_t>(rng());
      int largest = 0;
      for (uint32_t set : setsof(s, within, 0))
        largest = std::max(largest, __builtin_popcount(set));
      if (largest == 0) continue;
      bitword p[1] = {within};
      branchteams(s, p, largest, b);
      uint32_t branch = 0;
      for (int v : b) branch |= 1u << v;
      for (uint32_t set : setsof(s, within, largest))
        ASSERT_NE(set & branch, 0u) << "round " << round;
      branchteams(s, p, largest + 1, b);
      pruned += b.empty();
      reused += reusedgroups(s);
    }
  }
  EXPECT_GT(pruned, 250);
  // Groups that took part in two contradictions or more: the escape
  // teams' rule at work, not just one contradiction per node.
  EXPECT_GT(reused, 100);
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
    searchstate s;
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
      bitword p[1] = {within};
      branchteams(s, p, r, b);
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
    largestresult want = brute(g, {});
    int upper = upperbound(g, 0, nullptr);
    EXPECT_GE(upper, want.size) << "round " << round;
    EXPECT_LE(upper, n);
  }
  // The test means something only if the bound often prunes.
  EXPECT_GT(pruned, cases / 4);
}

// D130-d12 in both orders: with the divisions as the bound's groups, and
// with the mixed groups of the degree order, where failed literals are
// often found. A contradiction's groups once went uncollected there, and
// this count came out 959 short.
TEST(Bound, CountsAKnownLeagueInEitherOrder) {
  graph g = edgefile(std::string(TESTDATA_DIR) + "/D130-d12.edges");
  ASSERT_EQ(g.n, 130);
  std::vector<int> label(130);
  for (int v = 0; v < 130; v++) label[static_cast<size_t>(v)] = v;
  std::vector<std::vector<int>> first;
  for (ordering order : {ordering::cliquesfirst, ordering::degree}) {
    exactparams params;
    params.label = label;
    params.limit = 2;
    params.order = order;
    largestresult got = exactbest(g, params);
    const bool cliquesfirst = order == ordering::cliquesfirst;
    EXPECT_EQ(got.size, 26) << cliquesfirst;
    EXPECT_EQ(got.count, 2891232u) << cliquesfirst;
    ASSERT_EQ(got.sets.size(), 2u) << cliquesfirst;
    for (const auto &set : got.sets) {
      EXPECT_EQ(set.size(), 26u);
      EXPECT_TRUE(independent(g, set));
    }
    // The first sets do not depend on the order.
    if (first.empty()) first = got.sets;
    EXPECT_EQ(got.sets, first) << cliquesfirst;
  }
}

} // namespace
