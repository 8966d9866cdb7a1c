// Fewest-games searches stopped from outside: sound bounds and real sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <string>

#include "fewestbrute.h"

namespace {

using namespace search;
// Searches stopped at their first look at the control (after 1024 nodes),
// on leagues too big to finish by then, against the whole search: the
// bound is no more than the fewest games, the games found no fewer, and
// every set kept is a set of k teams holding `with` that plays them. A
// search that was not stopped is the whole search; one stopped while
// listing has the whole search's games and count.
TEST(FewestSearch, StoppedSearchesKeepSoundBoundsAndRealSets) {
  std::mt19937 random(41);
  searchstop stop;
  stop.interrupt();
  int unproven = 0, lowered = 0, listingcut = 0;
  for (int round = 0; round < 40; round++) {
    int n = 20 + static_cast<int>(random() % 12);
    gamestable t = makegamestable(n);
    // Sparse leagues have many sets of no games: counted in closed form,
    // listed one by one.
    unsigned density = round % 4 == 0
                           ? 5 + static_cast<unsigned>(random() % 15)
                           : 20 + static_cast<unsigned>(random() % 70);
    uint32_t most = round % 4 == 0 ? 1 : 3;
    for (int a = 0; a < n; a++)
      for (int b = a + 1; b < n; b++)
        if (random() % 100 < density)
          setgames(t, a, b, 1 + static_cast<uint32_t>(random() % most));
    int k = 5 + static_cast<int>(random() % 6);
    std::vector<int> with;
    if (round % 3 == 0) with = {static_cast<int>(random() % 20)};
    std::size_t limit = round % 4 == 0   ? 1000000
                        : round % 2 == 0 ? 0
                                         : 1 + random() % 5;
    std::string what = "round " + std::to_string(round);
    fewestresult whole = fewest(t, k, with, limit);
    fewestcontrol control;
    control.stop.stop = &stop;
    fewestresult f = fewest(t, k, with, limit, &control);
    ASSERT_TRUE(f.possible) << what;
    if (!f.stopped) {
      EXPECT_TRUE(f.proven) << what;
      EXPECT_EQ(f.games, whole.games) << what;
      EXPECT_EQ(f.lower, whole.games) << what;
      EXPECT_EQ(f.count.text(), whole.count.text()) << what;
      EXPECT_EQ(f.sets, whole.sets) << what;
      continue;
    }
    if (f.proven) {
      listingcut++;
      EXPECT_EQ(f.games, whole.games) << what;
      EXPECT_EQ(f.count.text(), whole.count.text()) << what;
    } else {
      unproven++;
      EXPECT_LE(f.lower, whole.games) << what;
      EXPECT_GE(f.games, whole.games) << what;
      if (f.lower > 0) lowered++;
    }
    EXPECT_EQ(control.found.load(), f.games) << what;
    EXPECT_EQ(control.lower.load(), f.lower) << what;
    ASSERT_GE(f.sets.size(), 1u) << what;
    EXPECT_LE(f.sets.size(), std::max<std::size_t>(limit, 1)) << what;
    EXPECT_TRUE(std::is_sorted(f.sets.begin(), f.sets.end())) << what;
    EXPECT_EQ(std::adjacent_find(f.sets.begin(), f.sets.end()), f.sets.end())
        << what;
    for (const std::vector<int> &set : f.sets) {
      ASSERT_EQ(set.size(), static_cast<std::size_t>(k)) << what;
      EXPECT_TRUE(std::is_sorted(set.begin(), set.end())) << what;
      EXPECT_EQ(std::adjacent_find(set.begin(), set.end()), set.end()) << what;
      for (int w : with)
        EXPECT_NE(std::find(set.begin(), set.end(), w), set.end()) << what;
      EXPECT_EQ(gamesamong(t, set), f.games) << what;
    }
  }
  // The cases reach each kind of stop.
  EXPECT_GT(unproven, 0);
  EXPECT_GT(lowered, 0);
  EXPECT_GT(listingcut, 0);
}

} // namespace
