// The fewest-games walk on several workers against one.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>

#include "fewestbrute.h"

namespace {

using namespace search;
// The walk on 2 to 8 workers against one, on leagues walked (not solved
// by parts) with many sets of the fewest games, some of them none: the
// same games, count and first sets; and stopped at once, sound bounds and real
// sets of the games found.
TEST(FewestWorkers, AgreeWithOneThread) {
  std::mt19937 random(31);
  searchstop stop;
  stop.interrupt();
  int unproven = 0;
  for (int round = 0; round < 12; round++) {
    int n = 34 + static_cast<int>(random() % 14);
    // Every fourth league sparse: no games among K, counted in bulk by the
    // workers' pieces.
    unsigned density = round % 4 == 3
                           ? 4 + static_cast<unsigned>(random() % 6)
                           : 30 + static_cast<unsigned>(random() % 60);
    gamestable t = randomleague(random, n, density, round % 3 == 0 ? 1 : 3);
    int k = 5 + static_cast<int>(random() % 4);
    std::vector<int> with;
    if (round % 2 == 1) with = {static_cast<int>(random() % 20)};
    std::string what = "round " + std::to_string(round);
    fewestresult one = fewest(t, k, with, 5);
    for (int threads : {2, 3, 8}) {
      fewestresult many =
          fewest(t, k, with, 5, nullptr, fewestcounting::every, threads);
      EXPECT_EQ(many.games, one.games) << what << " " << threads;
      EXPECT_EQ(many.count.text(), one.count.text()) << what << " " << threads;
      EXPECT_EQ(many.sets, one.sets) << what << " " << threads;
      fewestresult proof =
          fewest(t, k, with, 5, nullptr, fewestcounting::proofonly, threads);
      EXPECT_EQ(proof.games, one.games) << what << " " << threads;
      ASSERT_EQ(proof.sets.size(), 1u) << what;
      EXPECT_EQ(gamesamong(t, proof.sets[0]), one.games) << what;
      fewestcontrol control;
      control.stop.stop = &stop;
      fewestresult cut =
          fewest(t, k, with, 3, &control, fewestcounting::every, threads);
      EXPECT_LE(cut.lower, one.games) << what;
      EXPECT_GE(cut.games, one.games) << what;
      if (!cut.proven) unproven++;
      EXPECT_EQ(control.found.load(), cut.games) << what;
      ASSERT_GE(cut.sets.size(), 1u) << what;
      for (const std::vector<int> &set : cut.sets)
        EXPECT_EQ(gamesamong(t, set), cut.games) << what;
    }
  }
  EXPECT_GT(unproven, 0); // the stops come before the proof
}

} // namespace
