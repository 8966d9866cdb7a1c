// The fewest-games listing after a set: against the search's own whole
// list, from every set on, in batches of every size, with a picked team.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "listfewest.h"

using namespace search;

TEST(ListFewest, FollowsEverySetInOrder) {
  std::mt19937 rng(77);
  for (int n : {5, 8, 11})
    for (int k : {2, 3, 4})
      for (bool pick : {false, true}) {
        // Pairs play only 0, 1 or 2 games, so different sets often tie for the fewest and there is
        // a list to go through.
        gamestable t = makegamestable(n);
        for (int a = 0; a < n; a++)
          for (int b = a + 1; b < n; b++)
            setgames(t, a, b, static_cast<uint32_t>(rng() % 3));
        fewestrequest whole;
        whole.k = k;
        if (pick) whole.with.push_back(static_cast<int>(rng() % static_cast<unsigned>(n)));
        // Above the 330 ways to choose 4 of 11 teams, so the list is complete and can serve as the
        // reference.
        whole.limit = 100000;
        whole.threads = 1;
        fewestresult all = findfewest(t, whole);
        ASSERT_TRUE(all.proven);
        // Starting after the last set is included, where nothing may be listed.
        for (std::size_t i = 0; i < all.sets.size(); i++)
          for (std::size_t batch :
               {std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
            SCOPED_TRACE("n " + std::to_string(n) + " k " + std::to_string(k) +
                         " after set " + std::to_string(i) + " batch " +
                         std::to_string(batch));
            fewestlistrequest r;
            r.k = k;
            r.games = all.games;
            r.with = whole.with;
            r.after = all.sets[i];
            // Seven is more than the largest batch of 5, so a listing that reaches the limit needs
            // several batches.
            r.limit = 7;
            r.batch = batch;
            std::vector<std::vector<int>> got;
            listresult result = listfewest(
                t, r, [&](const std::vector<int> &s) { got.push_back(s); });
            // With 10 sets and i = 5 the end is min(10, 13) = 10, so sets 6 to 9 are wanted.
            std::size_t end = std::min(all.sets.size(), i + 1 + r.limit);
            std::vector<std::vector<int>> want(
                all.sets.begin() + static_cast<long>(i + 1),
                all.sets.begin() + static_cast<long>(end));
            EXPECT_EQ(got, want);
            EXPECT_EQ(result.listed, want.size());
            // Reaching the limit or the end of the list does not count as being stopped.
            EXPECT_FALSE(result.stopped);
          }
      }
}
