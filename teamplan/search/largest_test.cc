// Checks the largest-set search against brute force, known answers for
// generated leagues, and the oracle on the real seasons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "largest.h"
#include "tests/support/bruteforce.h"
#include "tests/support/oracle.h"
#include "tests/support/seasons.h"

using namespace search;

namespace {

// Compares both modes of findlargest with the brute force for these limits.
void compare(const graph &g, const std::vector<int> &with,
             const std::string &what) {
  largestresult want = brute(g, with);
  // Limit 0 keeps no sets yet must still give the full count, while 100000 exceeds the number of
  // largest sets a league of 20 teams can have (at most 1458), so there the whole list is
  // compared.
  for (size_t limit : {size_t{0}, size_t{1}, size_t{5}, size_t{100000}}) {
    largestresult got = counted(g, with, limit);
    EXPECT_EQ(got.size, want.size) << what << " limit " << limit;
    EXPECT_EQ(got.count, want.count) << what << " limit " << limit;
    // The expected list is the start of the brute force's list, so that list must already be in
    // lexicographic order. The min keeps the end iterator in range when there are fewer sets than
    // the limit.
    std::vector<std::vector<int>> first(
        want.sets.begin(), want.sets.begin() + static_cast<long>(std::min(
                                                   limit, want.sets.size())));
    EXPECT_EQ(got.sets, first) << what << " limit " << limit;
    // Shared among workers from the first node on.
    largestresult shared = counted(g, with, limit, 3, 0);
    EXPECT_EQ(shared.size, want.size) << what << " limit " << limit;
    EXPECT_EQ(shared.count, want.count) << what << " limit " << limit;
    EXPECT_EQ(shared.sets, first) << what << " limit " << limit;
  }
  largestresult size = oneset(g, with);
  EXPECT_EQ(size.size, want.size) << what;
  // Must stop here on failure, since the checks below index sets[0]. It leaves only this call of
  // compare, and the caller goes on with its next league.
  ASSERT_EQ(size.sets.size(), 1u) << what;
  // Any largest set is a right answer in this mode, so the set is checked by its size,
  // independence and picks instead of against the brute force's list.
  EXPECT_EQ(static_cast<int>(size.sets[0].size()), want.size) << what;
  EXPECT_TRUE(independent(g, size.sets[0])) << what;
  largestresult sharedsize = oneset(g, with, 3, 0);
  EXPECT_EQ(sharedsize.size, want.size) << what;
  EXPECT_EQ(sharedsize.sets, size.sets) << what;
  for (int t : with)
    EXPECT_TRUE(std::count(size.sets[0].begin(), size.sets[0].end(), t))
        << what;
}

TEST(FindBest, MatchesBruteForceOnRandomLeagues) {
  // The fixed seed and the plain remainders below give the same leagues on every run, so the label
  // in a failure message is enough to find its league again.
  std::mt19937 rng(12345);
  for (int n : {2, 3, 5, 8, 11, 14, 17, 20})
    for (int percent : {0, 10, 25, 50, 75, 95, 100})
      for (int trial = 0; trial < (n <= 14 ? 3 : 1); trial++) {
        graph g = makegraph(n);
        // Each pair is drawn once. At 0 percent no pair plays and the whole league is the one
        // largest set; at 100 every pair plays and each team alone is one, giving n sets.
        for (int a = 0; a < n; a++)
          for (int b = a + 1; b < n; b++)
            if (static_cast<int>(rng() % 100) < percent) addedge(g, a, b);
        std::string what = "n " + std::to_string(n) + " density " +
                           std::to_string(percent) + " trial " +
                           std::to_string(trial);
        compare(g, {}, what);
        // A pick of one or two teams that do not meet.
        int a = static_cast<int>(rng() % static_cast<unsigned>(n));
        compare(g, {a}, what + " with " + std::to_string(a));
        // Takes the lowest b that does not meet a, then stops. The pair goes in as {b, a}, which
        // is descending when b is above a, so unsorted picks are covered too. When a meets every
        // other team, no pair is tried.
        for (int b = 0; b < n; b++)
          if (b != a && !meets(g, a, b)) {
            compare(g, {b, a},
                    what + " with " + std::to_string(a) + "," +
                        std::to_string(b));
            break;
          }
      }
}

TEST(FindBest, PicksThatMeetOrNameNoTeamGiveNothing) {
  graph g = makegraph(6);
  addedge(g, 0, 1);
  addedge(g, 2, 3);
  // In {2, 4, 3} the teams that meet are not neighbours in the list, so every pair has to be
  // looked at. -1 and 6 lie just outside the valid range 0 to 5, and {0, 99} mixes a valid team
  // with a bad one.
  const std::vector<std::vector<int>> bad = {
      {0, 1}, {2, 4, 3}, {-1}, {6}, {0, 99}};
  for (const auto &with : bad) {
    largestresult got = counted(g, with, 5);
    EXPECT_EQ(got.size, 0);
    EXPECT_EQ(got.count, 0u);
    EXPECT_TRUE(got.sets.empty());
    EXPECT_EQ(oneset(g, with).size, 0);
  }
  // A team named twice is one pick.
  largestresult twice = counted(g, {4, 4}, 10);
  // Teams 4 and 5 play nobody, and each of the games 0-1 and 2-3 leaves one team: 2 + 1 + 1 = 4
  // teams in 2 * 2 = 4 ways. Counting the repeated pick twice would give size 5.
  EXPECT_EQ(twice.size, 4);
  EXPECT_EQ(twice.count, 4u);
  EXPECT_EQ(twice.sets[0], (std::vector<int>{0, 2, 4, 5}));
}

// The fixture folder beside this file.
std::string testdata() {
  return std::string(TESTDATA_DIR) + "/";
}

TEST(FindBest, KnownAnswersForGeneratedLeagues) {
  struct known {
    const char *file;
    int size;
    unsigned long long count;
  };
  const known cases[] = {{"R30-k12", 6, 28},
                         {"R30-k16", 5, 5},
                         {"R64-k12", 15, 3},
                         {"D64-d12", 13, 389}};
  for (const known &c : cases) {
    graph g = edgefile(testdata() + c.file + ".edges");
    // A failure here ends the whole test, so the remaining leagues are not tried.
    ASSERT_GT(g.n, 0) << c.file;
    largestresult got = counted(g, {}, 3);
    EXPECT_EQ(got.size, c.size) << c.file;
    EXPECT_EQ(got.count, c.count) << c.file;
    ASSERT_FALSE(got.sets.empty()) << c.file;
    for (const auto &set : got.sets) {
      EXPECT_EQ(static_cast<int>(set.size()), c.size) << c.file;
      EXPECT_TRUE(independent(g, set)) << c.file;
      EXPECT_TRUE(std::is_sorted(set.begin(), set.end())) << c.file;
    }
    EXPECT_TRUE(std::is_sorted(got.sets.begin(), got.sets.end())) << c.file;
    EXPECT_EQ(oneset(g, {}).size, c.size) << c.file;
    // The first set is also the first of those holding its first team.
    largestresult with = counted(g, {got.sets[0][0]}, 1);
    EXPECT_EQ(with.size, c.size) << c.file;
    EXPECT_GE(with.count, 1u) << c.file;
    EXPECT_LE(with.count, c.count) << c.file;
    EXPECT_EQ(with.sets, (std::vector<std::vector<int>>{got.sets[0]}))
        << c.file;
    // Workers give the same answer as one thread, whatever the split.
    largestresult alone = counted(g, {}, 40, 1, 0);
    largestresult alonesize = oneset(g, {}, 1, 0);
    for (int threads : {2, 4, 8})
      for (int round = 0; round < 3; round++) {
        largestresult many = counted(g, {}, 40, threads, 0);
        EXPECT_EQ(many.size, alone.size) << c.file << " threads " << threads;
        EXPECT_EQ(many.count, alone.count) << c.file << " threads " << threads;
        EXPECT_EQ(many.sets, alone.sets) << c.file << " threads " << threads;
        largestresult manysize = oneset(g, {}, threads, 0);
        EXPECT_EQ(manysize.sets, alonesize.sets)
            << c.file << " threads " << threads;
      }
  }
}

TEST(FindBest, RealSeasonsMatchTheOracle) {
  std::vector<realseason> seasons = realseasonsintree();
  // Without the season data the test passes without checking anything.
  if (seasons.empty()) return;
  EXPECT_EQ(seasons.size(), 4u);
  for (const realseason &season : seasons) {
    graph g = makegraph(30);
    // Goes through both orders of each pair, so a game marked in either half of the table is
    // added.
    for (int a = 0; a < 30; a++)
      for (int b = 0; b < 30; b++)
        if (season.meet[static_cast<size_t>(a)][static_cast<size_t>(b)])
          addedge(g, a, b);
    largest want = largestsets(season.meet);
    largestresult got = counted(g, {}, 4);
    EXPECT_EQ(got.size, want.size) << season.name;
    EXPECT_EQ(got.count, bigcount(want.count)) << season.name;
    // The min only ever shortens the list; a plain resize to 4 would pad a shorter one with empty
    // sets and break the comparison.
    want.sets.resize(std::min<size_t>(want.sets.size(), 4));
    EXPECT_EQ(got.sets, want.sets) << season.name;
  }
}

} // namespace
