// The tight cover's rules against brute force, each on leagues built to
// hit it: probing keeps every set of r teams, the closed count finds each
// of them once, and whole searches of division leagues (tight and one
// division short, where the search branches on a division left out) agree
// with the oracle.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "exact.h"
#include "results.h"
#include "searchstate.h"
#include "tests/support/bruteforce.h"
#include "tight.h"

using namespace search;

namespace {

// A league of n teams in divisions of `size` (teams of a division all
// meet), with games across at `percent`.
graph divisions(int n, int size, int percent, std::mt19937 &rng) {
  graph g = makegraph(n);
  for (int a = 0; a < n; a++)
    for (int b = a + 1; b < n; b++)
      if (a / size == b / size || static_cast<int>(rng() % 100) < percent)
        addedge(g, a, b);
  return g;
}

// The sets of teams (bit masks) of s among `within` of which no two meet,
// with exactly `size` teams: by extending sets one team at a time.
void setsof(const searchstate &s, uint64_t within, int size, int from,
            uint64_t set, std::vector<uint64_t> &out) {
  if (__builtin_popcountll(set) == size) {
    out.push_back(set);
    return;
  }
  for (int v = from; v < s.n; v++)
    if ((within >> v & 1) && !(s.row(v)[0] & set))
      setsof(s, within, size, v + 1, set | uint64_t{1} << v, out);
}

TEST(Tight, ProbingKeepsEverySetAndTheCountFindsEachOnce) {
  std::mt19937 rng(2027);
  int probed = 0, dropping = 0, counted = 0;
  for (int round = 0; round < 1000; round++) {
    // Up to about a million sets of teams that do not meet.
    int size = 2 + static_cast<int>(rng() % 4);
    const int most[] = {0, 0, 12, 10, 9, 8};
    int n =
        size *
        (3 + static_cast<int>(rng() % static_cast<unsigned>(most[size] - 2)));
    graph g = divisions(n, size, 2 + static_cast<int>(rng() % 8), rng);
    searchstate s;
    std::vector<int> label(static_cast<size_t>(n));
    for (int v = 0; v < n; v++) label[static_cast<size_t>(v)] = v;
    prepare(s, g, label, {});
    uint64_t all = n == 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
    uint64_t within = all;
    if (round % 2) within &= rng() | rng() | rng();
    int r = n / size - static_cast<int>(rng() % 2);
    bitword p[1] = {within};
    if (covertight(s, p, r) != coverfit::tight) continue;
    std::vector<uint64_t> sets;
    setsof(s, within, r, 0, 0, sets);
    bool dropped = false;
    bool any = probe(s, p, dropped);
    probed++;
    dropping += dropped;
    if (!any) {
      EXPECT_TRUE(sets.empty()) << "round " << round;
      continue;
    }
    for (uint64_t set : sets)
      ASSERT_EQ(set & ~p[0], 0u) << "round " << round << ": a set probed out";
    // The probed cover's completions are the sets.
    s.counting = true;
    s.target = r;
    s.limit = 3;
    countcompletions(s, p);
    EXPECT_EQ(s.count, sets.size()) << "round " << round;
    std::vector<std::vector<int>> first;
    for (uint64_t set : sets) {
      std::vector<int> teams;
      for (int v = 0; v < n; v++)
        if (set >> v & 1) teams.push_back(s.label[static_cast<size_t>(v)]);
      std::sort(teams.begin(), teams.end());
      first.push_back(teams);
    }
    std::sort(first.begin(), first.end());
    if (first.size() > 3) first.resize(3);
    std::sort(s.first.begin(), s.first.end());
    EXPECT_EQ(s.first, first) << "round " << round;
    counted += !sets.empty();
  }
  // The rules at work, not just leagues that pass through.
  EXPECT_GT(probed, 250);
  EXPECT_GT(dropping, 30);
  EXPECT_GT(counted, 250);
}

// Whole searches of division leagues of up to 13 divisions: tight at the
// largest size (every division gives a team) or one division short, with
// counts of any size and the first sets, alone and on workers.
TEST(Tight, DivisionLeaguesMatchBruteForce) {
  std::mt19937 rng(31);
  for (int round = 0; round < 60; round++) {
    int size = 2 + static_cast<int>(rng() % 4);
    int teams = size * (3 + static_cast<int>(rng() % 11));
    if (teams > 30) teams = 30 - 30 % size;
    graph g = divisions(teams, size, 3 + static_cast<int>(rng() % 12), rng);
    largestresult want = brute(g, {});
    std::string what = "round " + std::to_string(round);
    for (int threads : {1, 3}) {
      largestresult got = counted(g, {}, 4, threads, threads == 1 ? 2000 : 0);
      EXPECT_EQ(got.size, want.size) << what;
      EXPECT_EQ(got.count, want.count) << what;
      std::vector<std::vector<int>> first = want.sets;
      if (first.size() > 4) first.resize(4);
      EXPECT_EQ(got.sets, first) << what;
      largestresult one = oneset(g, {}, threads, threads == 1 ? 2000 : 0);
      EXPECT_EQ(one.size, want.size) << what;
      ASSERT_EQ(one.sets.size(), 1u) << what;
      EXPECT_TRUE(independent(g, one.sets[0])) << what;
    }
  }
}

// Every set of g that takes one team of each division (teams a / size),
// counted, the first `limit` kept: built division by division and team by
// team in ascending order, the sets come in lexicographic order.
void onepereach(const graph &g, int size, int division, std::vector<int> &set,
                size_t limit, unsigned long long &count,
                std::vector<std::vector<int>> &first) {
  if (division * size >= g.n) {
    if (first.size() < limit) first.push_back(set);
    count++;
    return;
  }
  for (int v = division * size; v < std::min(g.n, (division + 1) * size); v++) {
    bool apart = true;
    for (int u : set) apart = apart && !meets(g, u, v);
    if (!apart) continue;
    set.push_back(v);
    onepereach(g, size, division + 1, set, limit, count, first);
    set.pop_back();
  }
}

// Whole searches of leagues of 11 to 15 divisions whose largest sets take
// a team from each: the closed count takes the tight cover at once from
// 11 to 20 groups, at the root when alone (one node), below the split
// on workers, and stopped by the node budget midway before the split.
TEST(Tight, WideClosedCountsMatchBruteForce) {
  std::mt19937 rng(47);
  int atroot = 0, shared = 0;
  for (int round = 0; round < 40; round++) {
    int size = 4 + static_cast<int>(rng() % 2);
    int divisionsof = 11 + static_cast<int>(rng() % 5);
    int n = size * divisionsof;
    graph g = divisions(n, size, 10 + static_cast<int>(rng() % 8), rng);
    unsigned long long want = 0;
    std::vector<std::vector<int>> first;
    std::vector<int> set;
    onepereach(g, size, 0, set, 4, want, first);
    if (want == 0) continue;
    std::string what = "round " + std::to_string(round);
    for (auto [threads, alone] :
         {std::pair<int, unsigned long long>{1, 2000}, {3, 0}, {3, 40}}) {
      // With no sets to keep, the last group's teams are counted at once.
      for (size_t limit : {size_t{4}, size_t{0}}) {
        largestresult got = counted(g, {}, limit, threads, alone);
        EXPECT_EQ(got.size, divisionsof) << what;
        EXPECT_EQ(got.count, want) << what;
        if (limit > 0) {
          EXPECT_EQ(got.sets, first) << what;
        }
        if (threads == 1 && got.nodes == 1 && got.closedsteps > 0) atroot++;
        if (threads == 3 && got.nodes > 1 && got.closedsteps > 0) shared++;
      }
    }
  }
  EXPECT_GT(atroot, 40);
  EXPECT_GT(shared, 100);
}

// Whole searches of leagues of 21 to 26 divisions whose largest sets take
// a team from each: above 20 groups the root is probed, and when the probe
// drops no team the closed count takes the cover at once (one node alone);
// when it drops some, the search branches. Counts and first sets against
// the brute force, alone and on workers.
TEST(Tight, BarrenProbesCountAtOnce) {
  std::mt19937 rng(53);
  int atroot = 0, branched = 0;
  for (int round = 0; round < 32; round++) {
    int size = 4 + static_cast<int>(rng() % 2);
    int divisionsof = 21 + static_cast<int>(rng() % 6);
    int n = size * divisionsof;
    graph g = divisions(n, size, 10 + static_cast<int>(rng() % 4), rng);
    unsigned long long want = 0;
    std::vector<std::vector<int>> first;
    std::vector<int> set;
    onepereach(g, size, 0, set, 4, want, first);
    if (want == 0) continue;
    std::string what = "round " + std::to_string(round);
    for (auto [threads, alone] :
         {std::pair<int, unsigned long long>{1, 2000}, {3, 0}}) {
      largestresult got = counted(g, {}, 4, threads, alone);
      EXPECT_EQ(got.size, divisionsof) << what;
      EXPECT_EQ(got.count, want) << what;
      EXPECT_EQ(got.sets, first) << what;
      if (threads == 1) (got.nodes == 1 ? atroot : branched)++;
    }
  }
  EXPECT_GT(atroot, 3);
  EXPECT_GT(branched, 3);
}

// A closed count of trillions of sets stops at the deadline like the
// nodes do, alone and on workers, with sets of the size it counts.
TEST(Tight, AClosedCountStopsAtTheDeadline) {
  std::mt19937 rng(5);
  graph g = divisions(100, 5, 2, rng);
  for (int threads : {1, 3}) {
    searchstop stop;
    stop.limit(0.2);
    searchcontrol control;
    control.stop = &stop;
    largestresult got = counted(g, {}, 3, threads, 2000, &control);
    EXPECT_FALSE(got.proven);
    EXPECT_GT(got.closedsteps, 0u);
    ASSERT_FALSE(got.sets.empty());
    for (const auto &set : got.sets) {
      EXPECT_EQ(set.size(), 20u);
      EXPECT_TRUE(independent(g, set));
    }
  }
}

} // namespace
