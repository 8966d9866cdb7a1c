// The listing after a set: against the brute force's whole list, from
// every set on, in batches of every size, with picked teams, and stopped.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>
#include <vector>

#include "listlargest.h"
#include "tests/support/bruteforce.h"

using namespace search;

namespace {

// The sets listlargest gives after `after`.
std::vector<std::vector<int>> listed(const graph &g, const listrequest &r,
                                     listresult &result) {
  std::vector<std::vector<int>> sets;
  // The sets are kept in the order the callback gets them, so a caller's comparison checks order
  // too. The result is overwritten whole, so one listresult can serve several calls.
  result =
      listlargest(g, r, [&](const std::vector<int> &s) { sets.push_back(s); });
  return sets;
}

TEST(ListLargest, FollowsEverySetInOrder) {
  std::mt19937 rng(2024);
  for (int n : {4, 7, 10, 13, 16})
    for (int percent : {0, 15, 30, 60})
      for (bool pick : {false, true}) {
        graph g = makegraph(n);
        // Each pair is drawn once. At 0 percent no teams meet, so the one largest set is the whole
        // league and nothing may follow it.
        for (int a = 0; a < n; a++)
          for (int b = a + 1; b < n; b++)
            if (static_cast<int>(rng() % 100) < percent) addedge(g, a, b);
        std::vector<int> with;
        // One pick at most: two random picks might meet each other.
        if (pick)
          with.push_back(static_cast<int>(rng() % static_cast<unsigned>(n)));
        largestresult all = brute(g, with);
        for (std::size_t i = 0; i < all.sets.size(); i++)
          for (std::size_t batch :
               {std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
            SCOPED_TRACE("n " + std::to_string(n) + " density " +
                         std::to_string(percent) + " after set " +
                         std::to_string(i) + " batch " + std::to_string(batch));
            listrequest r;
            r.size = all.size;
            r.with = with;
            r.after = all.sets[i];
            r.limit = 7;
            r.batch = batch;
            listresult result;
            std::vector<std::vector<int>> got = listed(g, r, result);
            // With 10 sets and i = 5, end is min(10, 13) = 10, so sets 6 to 9 are wanted. After
            // the last set, the wanted list is empty.
            std::size_t end = std::min(all.sets.size(), i + 1 + r.limit);
            std::vector<std::vector<int>> want(
                all.sets.begin() + static_cast<long>(i + 1),
                all.sets.begin() + static_cast<long>(end));
            EXPECT_EQ(got, want);
            EXPECT_EQ(result.listed, want.size());
            EXPECT_FALSE(result.stopped);
          }
      }
}

TEST(ListLargest, StopsWhenItsControlSays) {
  // 12 triangles: 3^12 sets of 12 teams.
  graph g = makegraph(36);
  // A set takes at most one team of each triangle, so 12 is the largest size.
  for (int t = 0; t < 36; t += 3) {
    addedge(g, t, t + 1);
    addedge(g, t, t + 2);
    addedge(g, t + 1, t + 2);
  }
  searchstop stop;
  // A limit of 0 raises the flag before the call returns, so the test waits for no timer.
  stop.limit(0);
  searchcontrol control;
  control.stop = &stop;
  listrequest r;
  r.size = 12;
  // Teams 0, 3, ..., 33 form the first set in order, leaving 3^12 - 1 = 531440 after it, far more
  // than the limit.
  for (int t = 0; t < 36; t += 3) r.after.push_back(t);
  r.limit = 1000;
  r.control = &control;
  listresult result;
  std::vector<std::vector<int>> got = listed(g, r, result);
  EXPECT_TRUE(result.stopped);
  EXPECT_TRUE(got.empty());
  // A negative limit takes the raised time limit back, so the same request can run again.
  stop.limit(-1);
  got = listed(g, r, result);
  EXPECT_FALSE(result.stopped);
  // This must end the test on failure, as got[0] is read below.
  ASSERT_EQ(got.size(), 1000u);
  std::vector<int> second = r.after;
  // The last triangle is 33, 34, 35, so the next set in order changes only its last team, from 33
  // to 34.
  second.back() = 34;
  EXPECT_EQ(got[0], second);
}

} // namespace
