// The exact search from a quick start: a trial that gives up past its
// nodes leaves nothing behind and otherwise agrees with the whole search;
// leagues of 150 teams or more, where findlargest starts from quick walks
// and a trial, keep the brute force's sizes, counts and first sets, and
// the exact search's where the trial gives up and the long walks run.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "exact.h"
#include "local.h"
#include "tests/support/bruteforce.h"

using namespace search;

namespace {

// Divisions of `size` teams that all meet, teams of different divisions
// meeting with the given percent, except that team i of every division
// meets no team i of another: those `n / size` teams are a largest set
// (a cover as tight as divisions give, the cliques-first order), with few
// sets in all for the brute force.
graph planted(int n, int size, int percent, int keep, unsigned seed) {
  std::mt19937 rng(seed);
  graph g = makegraph(n);
  for (int a = 0; a < n; a++)
    for (int b = a + 1; b < n; b++) {
      const bool samedivision = a / size == b / size;
      const bool plant = a % size < keep && a % size == b % size;
      if (samedivision || (!plant && static_cast<int>(rng() % 100) < percent))
        addedge(g, a, b);
    }
  return g;
}

// Teams meet unless joined in a sparse random graph of uneven degrees
// (the degree order's shape): team v draws a weight w(v) below hi, and
// u, v do not meet with probability (w(u) + w(v)) / 2.
graph uneven(int n, double hi, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<double> w(static_cast<size_t>(n));
  for (double &x : w) x = hi * static_cast<double>(rng()) / 4294967296.0;
  graph g = makegraph(n);
  for (int a = 0; a < n; a++)
    for (int b = a + 1; b < n; b++)
      if (static_cast<double>(rng()) / 4294967296.0 >=
          (w[static_cast<size_t>(a)] + w[static_cast<size_t>(b)]) / 2)
        addedge(g, a, b);
  return g;
}

exactparams paramsfor(const graph &g, const std::vector<int> &start,
                      largestmode mode) {
  exactparams params;
  for (int v = 0; v < g.n; v++) params.label.push_back(v);
  params.start = start;
  params.limit = 5;
  params.mode = mode;
  params.threads = 1;
  return params;
}

} // namespace

TEST(Trial, GivesUpOrMatchesTheWholeSearch) {
  struct league {
    const char *what;
    graph g;
  } leagues[] = {{"planted", planted(150, 10, 70, 10, 3)},
                 {"uneven", uneven(160, 0.45, 5)}};
  for (const league &l : leagues) {
    const std::vector<int> greedy = localbest(l.g, 0);
    for (largestmode mode : {largestmode::count, largestmode::oneset})
      for (startguess guess : {startguess::unsure, startguess::likely}) {
        exactparams params = paramsfor(l.g, greedy, mode);
        params.guess = guess;
        largestresult whole = exactbest(l.g, params);
        int gaveup = 0;
        for (unsigned long long trial : {1ULL, 5ULL, 50ULL, 1000000ULL}) {
          params.trial = trial;
          largestresult out;
          out.size = -1;
          unsigned long long spent = 0;
          const bool ended = exacttrial(l.g, params, out, spent);
          const std::string what =
              std::string(l.what) + " trial " + std::to_string(trial) +
              (mode == largestmode::count ? " count" : " one") +
              (guess == startguess::likely ? " likely" : "");
          if (!ended) {
            gaveup++;
            EXPECT_EQ(out.size, -1) << what << ": out was touched";
            EXPECT_LE(spent, trial + 1) << what;
            continue;
          }
          EXPECT_TRUE(out.proven) << what;
          EXPECT_EQ(out.size, whole.size) << what;
          EXPECT_EQ(out.count, whole.count) << what;
          if (mode == largestmode::count) {
            EXPECT_EQ(out.sets, whole.sets) << what;
            EXPECT_EQ(out.nodes, whole.nodes) << what;
          }
          EXPECT_EQ(spent, trial == 1000000ULL ? whole.nodes : spent) << what;
        }
        // The planted league's cliques-first search needs more than a node;
        // the degree order's gives up only when counting from a start not
        // agreed on, and then at once.
        if (std::string(l.what) == "planted")
          EXPECT_GE(gaveup, 1) << l.what;
        else
          EXPECT_EQ(
              gaveup,
              mode == largestmode::count && guess == startguess::unsure ? 4 : 0)
              << l.what;
      }
  }
}

TEST(Trial, LargeLeaguesFromQuickStartsMatchBruteForce) {
  int cases = 0;
  for (unsigned seed = 1; seed <= 6; seed++) {
    graph g = seed % 2 ? planted(150 + 15 * static_cast<int>(seed % 3), 15,
                                 60 + 5 * static_cast<int>(seed % 4),
                                 seed % 3 == 0 ? 7 : 15, seed)
                       : uneven(150 + 10 * static_cast<int>(seed), 0.4, seed);
    largestresult want = brute(g, {});
    const std::string what = "seed " + std::to_string(seed);
    for (int threads : {1, 3}) {
      largestresult got = counted(g, {}, 5, threads, threads == 1 ? 2000 : 0);
      EXPECT_EQ(got.size, want.size) << what;
      EXPECT_EQ(got.count, want.count) << what;
      std::vector<std::vector<int>> first(
          want.sets.begin(),
          want.sets.begin() +
              static_cast<long>(std::min<size_t>(5, want.sets.size())));
      EXPECT_EQ(got.sets, first) << what;
      largestresult one = oneset(g, {}, threads, threads == 1 ? 2000 : 0);
      EXPECT_EQ(one.size, want.size) << what;
      ASSERT_EQ(one.sets.size(), 1u) << what;
      EXPECT_TRUE(independent(g, one.sets[0])) << what;
      cases++;
    }
  }
  EXPECT_EQ(cases, 12);
}

// D200-d16 (../bench's gen_season.py division -n 200 -c 12 --seed 1), a
// league of divisions under 300 teams: its start from the brief walks.
TEST(Trial, KnownLeagueOfDivisions) {
  graph g = edgefile(std::string(TESTDATA_DIR) + "/D200-d16.edges");
  ASSERT_EQ(g.n, 200);
  for (int threads : {1, 4}) {
    largestresult got = counted(g, {}, 3, threads);
    EXPECT_EQ(got.size, 39) << threads;
    EXPECT_EQ(got.count, 940u) << threads;
    ASSERT_EQ(got.sets.size(), 3u) << threads;
    for (const auto &set : got.sets) EXPECT_TRUE(independent(g, set));
    largestresult one = oneset(g, {}, threads);
    EXPECT_EQ(one.size, 39) << threads;
    ASSERT_EQ(one.sets.size(), 1u) << threads;
    EXPECT_TRUE(independent(g, one.sets[0])) << threads;
  }
}

// 30 divisions of 10 among 300 teams with dense games across: the quick
// start's trial gives up in either mode (the proof needs about 350
// nodes), and after the long walks findlargest agrees with the exact
// search from no start.
TEST(Trial, AfterTheTrialGivesUp) {
  graph g = planted(300, 10, 40, 2, 2);
  exactparams params = paramsfor(g, {}, largestmode::count);
  params.limit = 3;
  largestresult want = exactbest(g, params);
  ASSERT_EQ(want.size, 30);
  for (int threads : {1, 4}) {
    largestresult got = counted(g, {}, 3, threads);
    EXPECT_EQ(got.size, want.size) << threads;
    EXPECT_EQ(got.count, want.count) << threads;
    EXPECT_EQ(got.sets, want.sets) << threads;
    EXPECT_GT(got.nodes, 175u) << threads << ": the trial's nodes are counted";
    largestresult one = oneset(g, {}, threads);
    EXPECT_EQ(one.size, want.size) << threads;
    ASSERT_EQ(one.sets.size(), 1u) << threads;
    EXPECT_TRUE(independent(g, one.sets[0])) << threads;
  }
}

// Walks agreeing two teams or more below a bound within an eighth of their
// size are proven first, as an unsure start is: 18 divisions of 5, a
// largest set of 18 teams, a likely start of 16 of them under a bound of
// 18; the count agrees with brute force either way.
TEST(Trial, ALikelyStartNearTheBoundIsProvenFirst) {
  graph g = planted(90, 5, 75, 5, 4);
  largestresult want = brute(g, {});
  ASSERT_EQ(want.size, 18);
  std::vector<int> start(want.sets[0].begin(), want.sets[0].begin() + 16);
  for (largestmode mode : {largestmode::count, largestmode::oneset}) {
    exactparams params = paramsfor(g, start, mode);
    params.upper = 18;
    params.guess = startguess::unsure;
    largestresult unsure = exactbest(g, params);
    params.guess = startguess::likely;
    largestresult likely = exactbest(g, params);
    const char *what = mode == largestmode::count ? "count" : "one";
    EXPECT_EQ(likely.size, want.size) << what;
    EXPECT_EQ(unsure.size, want.size) << what;
    EXPECT_EQ(likely.nodes, unsure.nodes) << what;
    if (mode == largestmode::count) {
      EXPECT_EQ(likely.count, want.count);
      EXPECT_EQ(likely.sets, std::vector<std::vector<int>>(
                                 want.sets.begin(), want.sets.begin() + 5));
    }
    // Further from the bound, the likely start is counted at in one pass.
    params.upper = 30;
    largestresult far = exactbest(g, params);
    EXPECT_EQ(far.size, want.size) << what;
    EXPECT_EQ(far.count, likely.count) << what;
  }
}
