// The order and rules chosen by the league's shape: a graph of uneven
// degrees like the p_hat clique benchmarks gets the degree order without
// the tight rules, a league of divisions the cliques-first order with
// them, and each takes far more nodes in the other's order, so a wrong
// switch either way fails; and on small leagues of both shapes every plan
// gives the brute force's sizes, counts and first sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "exact.h"
#include "local.h"
#include "order.h"
#include "tests/support/bruteforce.h"

using namespace search;

namespace {

// A small generator of our own (mt19937's numbers are the same everywhere,
// the standard distributions' are not).
struct draws {
  std::mt19937 rng;
  explicit draws(unsigned seed) : rng(seed) {}
  double unit() { return static_cast<double>(rng()) / 4294967296.0; }
  int below(int n) {
    return static_cast<int>(rng() % static_cast<unsigned>(n));
  }
};

// A league whose largest sets are the largest cliques of a random graph of
// uneven degrees: team v draws a weight w(v) between lo and hi, and u and
// v are joined (do not meet) with probability (w(u) + w(v)) / 2.
graph unevenleague(int n, double lo, double hi, unsigned seed) {
  draws d(seed);
  std::vector<double> w(static_cast<size_t>(n));
  for (double &x : w) x = lo + (hi - lo) * d.unit();
  graph g = makegraph(n);
  for (int a = 0; a < n; a++)
    for (int b = a + 1; b < n; b++)
      if (d.unit() >=
          (w[static_cast<size_t>(a)] + w[static_cast<size_t>(b)]) / 2)
        addedge(g, a, b);
  return g;
}

// A league of divisions of `size` teams that all meet, and `rounds`
// rounds across them: in each, the teams in a random order meet in pairs
// where the two are of different divisions.
graph divisionleague(int n, int size, int rounds, unsigned seed) {
  draws d(seed);
  graph g = makegraph(n);
  for (int a = 0; a < n; a++)
    for (int b = a + 1; b < n; b++)
      if (a / size == b / size) addedge(g, a, b);
  std::vector<int> teams(static_cast<size_t>(n));
  for (int v = 0; v < n; v++) teams[static_cast<size_t>(v)] = v;
  for (int r = 0; r < rounds; r++) {
    for (size_t i = teams.size(); i > 1; i--)
      std::swap(teams[i - 1],
                teams[static_cast<size_t>(d.below(static_cast<int>(i)))]);
    for (size_t i = 0; i + 1 < teams.size(); i += 2)
      if (teams[i] / size != teams[i + 1] / size)
        addedge(g, teams[i], teams[i + 1]);
  }
  return g;
}

// The exact search of g in an order, from a start of local search as the
// entry point finds one, on one thread.
largestresult searchin(const graph &g, ordering order, largestmode mode) {
  exactparams params;
  for (int v = 0; v < g.n; v++) params.label.push_back(v);
  params.start = localbest(g, 10L * g.n);
  params.limit = 3;
  params.mode = mode;
  params.order = order;
  params.threads = 1;
  return exactbest(g, params);
}

} // namespace

TEST(Order, ShapeSwitchesTheOrder) {
  struct league {
    const char *what;
    graph g;
    ordering right, wrong;
    bool tightrules, tightproof;
    largestmode mode;
    unsigned long long factor; // the wrong way takes this many times more
  } leagues[] = {
      // Like the p_hat graphs (41 cover cliques, largest set 18): 792
      // nodes by shape, 3,701 in the cliques-first order.
      {"uneven degrees", unevenleague(250, 0.1, 0.9, 7), ordering::degree,
       ordering::cliquesfirst, false, false, largestmode::oneset, 3},
      // 26 divisions of 5: 40 nodes by shape, 17,906 in the degree order.
      {"divisions", divisionleague(130, 5, 12, 7), ordering::cliquesfirst,
       ordering::degree, true, true, largestmode::count, 3},
      // Pairs of 12 players, proven without counting: the cliques-first
      // order, whose tight rules (kept when the order is given) take 444
      // nodes against 163 without them (1,535 against 226 when repeated
      // candidates are searched again).
      // The pairs of 12 players meeting when they share a player (the
      // complement of the johnson graph J(12, 2)): its largest sets are the
      // perfect matchings, and each player's pairs are a clique, so the cover
      // is loose (about 1.75 cliques per team of a set) though nearly every
      // team is in a clique of four or more.
      {"pairs", pairsleague(allpairs(12)), ordering::cliquesfirst,
       ordering::cliquesfirst, true, false, largestmode::oneset, 2},
  };
  for (const league &l : leagues) {
    const int known = static_cast<int>(localbest(l.g, 10L * l.g.n).size());
    searchplan plan = planfor(l.g, ordering::byshape, known);
    EXPECT_EQ(plan.chosen, l.right) << l.what;
    EXPECT_EQ(plan.tightrules, l.tightrules) << l.what;
    EXPECT_EQ(plan.tightproof, l.tightproof) << l.what;
    largestresult shaped = searchin(l.g, ordering::byshape, l.mode);
    largestresult wrong = searchin(l.g, l.wrong, l.mode);
    EXPECT_EQ(shaped.size, wrong.size) << l.what;
    // One set: any largest set will do.
    if (l.mode == largestmode::count) {
      EXPECT_EQ(shaped.count, wrong.count) << l.what;
      EXPECT_EQ(shaped.sets, wrong.sets) << l.what;
    }
    for (const auto &set : shaped.sets) {
      EXPECT_EQ(static_cast<int>(set.size()), shaped.size) << l.what;
      EXPECT_TRUE(independent(l.g, set)) << l.what;
    }
    EXPECT_GE(wrong.nodes, l.factor * shaped.nodes)
        << l.what << ": " << shaped.nodes << " nodes by shape, " << wrong.nodes
        << " the other way";
  }
}

TEST(Order, EveryPlanMatchesBruteForce) {
  int plans[2] = {0, 0};
  for (unsigned seed = 1; seed <= 36; seed++) {
    // Small leagues of divisions and of uneven degrees, which get the
    // cliques-first order, and sparse uneven graphs of 110 to 160 teams
    // (a few thousand sets in all), whose cover is loose enough for the
    // degree order.
    const int n = 12 + static_cast<int>(seed % 9);
    const double hi = 0.3 + 0.05 * (seed % 7);
    graph g =
        seed % 3 == 0   ? divisionleague(n, 3 + static_cast<int>(seed % 3),
                                         1 + static_cast<int>(seed % 4), seed)
        : seed % 3 == 1 ? unevenleague(n, 0.2, 1.0, seed)
                        : unevenleague(110 + static_cast<int>(seed) * 4 % 50,
                                       0.0, hi, seed);
    largestresult want = brute(g, {});
    // The plan the search takes with a largest set known, as after the
    // local search on leagues this small.
    searchplan plan = planfor(g, ordering::byshape, want.size);
    plans[plan.chosen == ordering::degree]++;
    const std::string what =
        "seed " + std::to_string(seed) + " " +
        (plan.chosen == ordering::degree ? "degree" : "cliques") +
        (plan.tightrules ? " tight" : "");
    for (int threads : {1, 3}) {
      largestresult got = counted(g, {}, 4, threads, threads == 1 ? 2000 : 0);
      EXPECT_EQ(got.size, want.size) << what;
      EXPECT_EQ(got.count, want.count) << what;
      std::vector<std::vector<int>> first(
          want.sets.begin(),
          want.sets.begin() +
              static_cast<long>(std::min<size_t>(4, want.sets.size())));
      EXPECT_EQ(got.sets, first) << what;
      largestresult one = oneset(g, {}, threads, threads == 1 ? 2000 : 0);
      EXPECT_EQ(one.size, want.size) << what;
      ASSERT_EQ(one.sets.size(), 1u) << what;
      EXPECT_TRUE(independent(g, one.sets[0])) << what;
    }
    // Every order by hand too, from no start: the tight rules' and the
    // degree order's nodes.
    for (ordering order : {ordering::cliquesfirst, ordering::degree}) {
      exactparams params;
      for (int v = 0; v < g.n; v++) params.label.push_back(v);
      params.limit = 4;
      params.order = order;
      params.threads = 1;
      largestresult got = exactbest(g, params);
      EXPECT_EQ(got.size, want.size) << what;
      EXPECT_EQ(got.count, want.count) << what;
    }
  }
  // Both plans were met.
  EXPECT_GE(plans[0], 20);
  EXPECT_GE(plans[1], 8);
}
