// Proving a size, a subtree whose candidates and teams needed were met
// before with no set is not searched again: on leagues whose teams are the
// pairs of a graph's players (two pairs meet when they share a player),
// where different sets so far leave the same candidates, the size and a
// set agree with brute force on one thread and on workers, and the proof
// of the pairs of 12 players takes far fewer nodes than searching each
// repeat; and a subtree is noted only when it ran to its end, proving,
// at the size it started with, and found only with the same candidates
// and teams needed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exact.h"
#include "local.h"
#include "refuted.h"
#include "tests/support/bruteforce.h"

using namespace search;

TEST(Refuted, PairsLeaguesMatchBruteForce) {
  int cases = 0;
  for (unsigned seed = 1; seed <= 24; seed++) {
    const int m = 7 + static_cast<int>(seed % 6);
    std::vector<std::pair<int, int>> pairs =
        seed % 4 == 0
            ? allpairs(m)
            : somepairs(m, 35 + static_cast<int>(seed * 7 % 50), seed);
    graph g = pairsleague(pairs);
    if (g.n < 2) continue;
    largestresult want = brute(g, {});
    const std::string what =
        "seed " + std::to_string(seed) + ", " + std::to_string(g.n) + " pairs";
    // Alone, on workers at once, and on workers after a few nodes alone
    // (a search stopped part way notes none of the subtrees it left).
    const std::pair<int, unsigned long long> runs[] = {
        {1, 2000}, {3, 0}, {3, 12}};
    for (auto [threads, alone] : runs) {
      largestresult one = oneset(g, {}, threads, alone);
      EXPECT_EQ(one.size, want.size) << what;
      ASSERT_EQ(one.sets.size(), 1u) << what;
      EXPECT_EQ(static_cast<int>(one.sets[0].size()), want.size) << what;
      EXPECT_TRUE(independent(g, one.sets[0])) << what;
      // Counting after a proof from an unsure start: the same count.
      largestresult all = counted(g, {}, 3, threads, alone);
      EXPECT_EQ(all.size, want.size) << what;
      EXPECT_EQ(all.count, want.count) << what;
    }
    // The exact search from a start one short, and from none, so that the
    // proof runs at each size on the way: alone, and on workers after a
    // few nodes alone.
    for (size_t cut : {size_t{0}, size_t{1}})
      for (unsigned long long alone : {3ULL, 5ULL, 2000ULL}) {
        const int threads = alone < 2000 ? 3 : 1;
        exactparams params;
        for (int v = 0; v < g.n; v++) params.label.push_back(v);
        if (cut == 1 && want.size > 1)
          params.start.assign(want.sets[0].begin(), want.sets[0].end() - 1);
        params.mode = largestmode::oneset;
        params.threads = threads;
        params.alonenodes = alone;
        largestresult got = exactbest(g, params);
        EXPECT_EQ(got.size, want.size)
            << what << " cut " << cut << " alone " << alone;
        ASSERT_EQ(got.sets.size(), 1u) << what;
        EXPECT_TRUE(independent(g, got.sets[0])) << what;
      }
    cases++;
  }
  EXPECT_GE(cases, 20);
}

// The pairs of 16 players (johnson16-2-4's league) from a perfect
// matching, so that the search is the proof that none is larger: 3,691
// nodes, against 31,277 when each repeat of the candidates is searched.
TEST(Refuted, RepeatsAreSearchedOnce) {
  const std::vector<std::pair<int, int>> pairs = allpairs(16);
  graph g = pairsleague(pairs);
  exactparams params;
  for (int v = 0; v < g.n; v++) {
    params.label.push_back(v);
    auto [a, b] = pairs[static_cast<size_t>(v)];
    if (a % 2 == 0 && b == a + 1) params.start.push_back(v);
  }
  ASSERT_EQ(params.start.size(), 8u);
  params.mode = largestmode::oneset;
  params.threads = 1;
  largestresult got = exactbest(g, params);
  EXPECT_TRUE(got.proven);
  EXPECT_EQ(got.size, 8);
  EXPECT_LE(got.nodes, 10000u);
}

TEST(Refuted, NotesOnlyFinishedProofsAtTheirSize) {
  searchstate s;
  s.n = 8;
  s.w = 1;
  s.refuted.on = true;
  s.refuted.w = 1;
  s.counting = false;
  s.target = 3;
  s.chosen = {0};
  const bitword p[1] = {0x0e}, q[1] = {0x70}, r[1] = {0xe0};
  proofnote t;
  // Not met before; once ended, found again with the same teams needed
  // only.
  EXPECT_FALSE(refutedbefore(s, p, t));
  EXPECT_TRUE(t.noted);
  EXPECT_EQ(t.needed, 2);
  refutedend(s, p, t);
  EXPECT_TRUE(refutedbefore(s, p, t));
  s.chosen = {0, 4};
  EXPECT_FALSE(refutedbefore(s, p, t)) << "one team fewer needed";
  s.chosen = {0};
  s.target = 4;
  EXPECT_FALSE(refutedbefore(s, p, t)) << "one team more needed";
  s.target = 3;
  EXPECT_FALSE(refutedbefore(s, q, t)) << "other candidates";
  // A larger set found within: not noted.
  ASSERT_FALSE(refutedbefore(s, q, t));
  s.target = 4;
  refutedend(s, q, t);
  s.target = 3;
  EXPECT_FALSE(refutedbefore(s, q, t)) << "noted though the size grew";
  // Stopped part way: not noted.
  ASSERT_FALSE(refutedbefore(s, r, t));
  s.stop = true;
  refutedend(s, r, t);
  s.stop = false;
  EXPECT_FALSE(refutedbefore(s, r, t)) << "noted though stopped";
  // Counting, or gathering subtrees for the workers: neither looked up
  // nor noted.
  s.counting = true;
  EXPECT_FALSE(refutedbefore(s, p, t));
  EXPECT_FALSE(t.noted);
  s.counting = false;
  std::vector<task> tasks;
  s.tasks = &tasks;
  EXPECT_FALSE(refutedbefore(s, p, t));
  EXPECT_FALSE(t.noted);
  s.tasks = nullptr;
  EXPECT_TRUE(refutedbefore(s, p, t));
}
