// Counting finished subtrees once: the table keeps what it is given under
// its candidates and the teams needed, and counts that take subtrees from
// it agree with brute force and with a count of matchings on leagues where
// different sets so far leave the same candidates (a team per pair of
// players, meeting the teams that share a player: its largest sets are the
// largest matchings).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exact.h"
#include "results.h"
#include "subcounts.h"
#include "tests/support/bruteforce.h"

using namespace search;

namespace {

// The size of the largest matchings of `pairs` and their number, by
// counting the matchings of each size over every set of players (the
// lowest player of a set is left out or matched).
std::pair<int, unsigned long long>
largestmatchings(const std::vector<std::pair<int, int>> &pairs, int players) {
  const unsigned all = (1u << players) - 1;
  const int most = players / 2;
  std::vector<std::vector<bool>> joined(
      static_cast<size_t>(players),
      std::vector<bool>(static_cast<size_t>(players)));
  for (auto [a, b] : pairs)
    joined[static_cast<size_t>(a)][static_cast<size_t>(b)] =
        joined[static_cast<size_t>(b)][static_cast<size_t>(a)] = true;
  // count[set][k]: matchings of k pairs within the set of players.
  std::vector<unsigned long long> count(
      static_cast<size_t>(all + 1) * static_cast<size_t>(most + 1), 0);
  auto at = [&](unsigned set, int k) -> unsigned long long & {
    return count[static_cast<size_t>(set) * static_cast<size_t>(most + 1) +
                 static_cast<size_t>(k)];
  };
  for (unsigned set = 0; set <= all; set++) {
    at(set, 0) = 1;
    if (set == 0) continue;
    const int low = __builtin_ctz(set);
    const unsigned rest = set & (set - 1);
    for (int k = 1; k <= most; k++) {
      unsigned long long c = at(rest, k);
      for (int u = low + 1; u < players; u++)
        if ((rest >> u & 1) &&
            joined[static_cast<size_t>(low)][static_cast<size_t>(u)])
          c += at(rest & ~(1u << u), k - 1);
      at(set, k) = c;
    }
  }
  int size = most;
  while (size > 0 && at(all, size) == 0) size--;
  return {size, at(all, size)};
}

} // namespace

TEST(Subcounts, TheTableGivesBackWhatItKept) {
  subcounts t;
  t.on = true;
  t.w = 2;
  bitword p[2] = {0x5, 0x1}, q[2] = {0x5, 0x3};
  unsigned long long c = 0;
  EXPECT_FALSE(findsubcount(t, p, 3, c)) << "an empty table";
  keepsubcount(t, p, 3, 17);
  ASSERT_TRUE(findsubcount(t, p, 3, c));
  EXPECT_EQ(c, 17u);
  EXPECT_FALSE(findsubcount(t, p, 2, c)) << "other teams needed";
  EXPECT_FALSE(findsubcount(t, q, 3, c)) << "other candidates";
  keepsubcount(t, p, 3, 0);
  ASSERT_TRUE(findsubcount(t, p, 3, c));
  EXPECT_EQ(c, 0u) << "the last count kept wins";
  // Many more keys than the first slots: the table grows and keeps the
  // recent ones (a slot lost to another key is a miss, never a wrong count).
  int found = 0;
  for (bitword i = 0; i < 5000; i++) {
    bitword key[2] = {i, ~i};
    keepsubcount(t, key, 4, i * 3);
  }
  for (bitword i = 0; i < 5000; i++) {
    bitword key[2] = {i, ~i};
    if (findsubcount(t, key, 4, c)) {
      EXPECT_EQ(c, i * 3) << i;
      found++;
    }
  }
  EXPECT_GT(found, 2500);
}

// A subtree's count is kept when it ran to its end at the size it started
// with: not when a larger set met in it restarted the count, when the
// search stopped in it, or when it left its subtrees to workers.
TEST(Subcounts, OnlyWholeSubtreesAtOneSizeAreKept) {
  searchstate s;
  s.n = 4;
  s.w = 1;
  s.counted.on = true;
  s.counted.w = 1;
  s.target = 3;
  s.chosen = {0};
  bitword p = 0xe, q = 0x6, u = 0xa;
  subtree whole, grown, stopped, again;
  ASSERT_FALSE(countedbefore(s, &p, whole));
  s.count += 2;
  subtreeend(s, &p, whole);
  s.count = 10;
  ASSERT_TRUE(countedbefore(s, &p, again));
  EXPECT_EQ(s.count, 12u);
  ASSERT_FALSE(countedbefore(s, &q, grown));
  s.target = 4;
  s.count = 1;
  subtreeend(s, &q, grown);
  s.target = 3;
  ASSERT_FALSE(countedbefore(s, &u, stopped));
  s.stop = true;
  subtreeend(s, &u, stopped);
  s.stop = false;
  s.count = 0;
  EXPECT_FALSE(countedbefore(s, &q, again)) << "grown";
  EXPECT_FALSE(countedbefore(s, &u, again)) << "stopped";
  EXPECT_EQ(s.count, 0u);
  // While subtrees are gathered for workers, a node's count lacks theirs.
  std::vector<task> tasks;
  s.tasks = &tasks;
  bitword gathered = 0xc;
  subtree shared;
  EXPECT_FALSE(countedbefore(s, &gathered, shared));
  subtreeend(s, &gathered, shared);
  s.tasks = nullptr;
  EXPECT_FALSE(countedbefore(s, &gathered, again)) << "gathered";
  EXPECT_TRUE(countedbefore(s, &p, again)) << "kept while gathering";
  // Off (sets to keep): never taken from the table.
  s.counted.on = false;
  EXPECT_FALSE(countedbefore(s, &p, again));
}

TEST(Subcounts, MatchingsMatchBruteForce) {
  int cases = 0;
  for (int players : {6, 8, 9, 10, 11})
    for (int percent : {100, 80, 60})
      for (unsigned seed = 1; seed <= (percent == 100 ? 1u : 3u); seed++) {
        const auto pairs = somepairs(players, percent, seed);
        const graph g = pairsleague(pairs);
        const largestresult want = brute(g, {});
        const std::string what = std::to_string(players) + " players, " +
                                 std::to_string(percent) + " %, seed " +
                                 std::to_string(seed);
        EXPECT_EQ(want.size, largestmatchings(pairs, players).first) << what;
        EXPECT_EQ(want.count, largestmatchings(pairs, players).second) << what;
        for (int threads : {1, 3}) {
          largestresult got =
              counted(g, {}, 0, threads, threads == 1 ? 2000 : 0);
          EXPECT_EQ(got.size, want.size) << what << ", " << threads;
          EXPECT_EQ(got.count, want.count) << what << ", " << threads;
        }
        cases++;
      }
  EXPECT_EQ(cases, 35);
}

TEST(Subcounts, SixteenPlayers) {
  for (int percent : {100, 90, 70})
    for (unsigned seed = 1; seed <= (percent == 100 ? 1u : 2u); seed++) {
      const auto pairs = somepairs(16, percent, seed);
      const graph g = pairsleague(pairs);
      const auto want = largestmatchings(pairs, 16);
      const std::string what =
          std::to_string(percent) + " %, seed " + std::to_string(seed);
      // Alone, and on workers after 0 to 500 nodes alone: a subtree the
      // budget cut short is not counted as a whole.
      for (auto [threads, alone] :
           {std::pair<int, int>{1, 2000}, {4, 0}, {4, 40}, {4, 500}}) {
        largestresult got =
            counted(g, {}, 0, threads, static_cast<unsigned long long>(alone));
        const std::string how = what + ", " + std::to_string(threads) +
                                " workers after " + std::to_string(alone);
        EXPECT_EQ(got.size, want.first) << how;
        EXPECT_EQ(got.count, want.second) << how;
      }
      // From a start of one team taken as likely: the count grows from one
      // team to the largest size, the subtrees it counted before on the
      // way still in the table.
      exactparams params;
      for (int v = 0; v < g.n; v++) params.label.push_back(v);
      params.start = {0};
      params.guess = startguess::likely;
      params.threads = 1;
      largestresult grown = exactbest(g, params);
      EXPECT_EQ(grown.size, want.first) << what << ", grown";
      EXPECT_EQ(grown.count, want.second) << what << ", grown";
      if (percent == 100) {
        EXPECT_EQ(grown.count, 2027025u) << "15!!";
        // The table spares most of the search: with a set to keep, it is
        // off.
        largestresult kept = counted(g, {}, 1, 1);
        EXPECT_EQ(kept.count, 2027025u);
        EXPECT_LT(10 * counted(g, {}, 0, 1).nodes, kept.nodes);
      }
    }
}
