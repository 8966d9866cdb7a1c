// A search stopped from outside: what it found, with a true bound.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/bruteforce.h"

using namespace search;

namespace {

// A search stopped from outside says so, with a true bound and sets of the
// size it found; parts solved by their shape need no search to stop.
TEST(Control, StoppedSearchesGiveWhatTheyFound) {
  graph g = edgefile(std::string(TESTDATA_DIR) + "/R64-k12.edges");
  ASSERT_EQ(g.n, 64);
  for (int how = 0; how < 2; how++) {
    searchstop stop;
    if (how == 0)
      stop.limit(0);
    else
      stop.interrupt();
    searchcontrol control;
    control.stop = &stop;
    for (bool counting : {true, false}) {
      largestrequest request;
      request.limit = 4;
      request.mode = counting ? largestmode::count : largestmode::oneset;
      request.control = &control;
      largestresult got = findlargest(g, request);
      EXPECT_FALSE(got.proven);
      EXPECT_GT(got.size, 0);
      EXPECT_LE(got.size, 15);
      EXPECT_GE(got.upper, 15);
      ASSERT_FALSE(got.sets.empty());
      EXPECT_LE(got.sets.size(), 4u);
      for (const auto &set : got.sets) {
        EXPECT_EQ(static_cast<int>(set.size()), got.size);
        EXPECT_TRUE(independent(g, set));
      }
    }
  }
  // Unstopped, the same entry point proves and counts.
  searchcontrol open;
  largestresult all = counted(g, {}, 4, 0, 2000, &open);
  EXPECT_TRUE(all.proven);
  EXPECT_EQ(all.size, 15);
  EXPECT_EQ(all.upper, 15);
  EXPECT_EQ(all.count, 3u);
  EXPECT_EQ(open.found.load(), 15);
  EXPECT_EQ(open.upper.load(), 15);
  // Pairs are a closed form: proven even when stopped at once.
  graph pairs = makegraph(40);
  for (int a = 0; a < 40; a += 2) addedge(pairs, a, a + 1);
  searchstop now;
  now.limit(0);
  searchcontrol late;
  late.stop = &now;
  largestresult paired = counted(pairs, {}, 2, 0, 2000, &late);
  EXPECT_TRUE(paired.proven);
  EXPECT_EQ(paired.count, 1u << 20);
}

} // namespace
