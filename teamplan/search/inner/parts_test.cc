// Parts no game joins: split, counted as a product, listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "parts.h"
#include "shapesfixture.h"
#include "tests/support/bruteforce.h"

using namespace search;

namespace {

// Several shapes and random pieces side by side, teams interleaved.
TEST(Parts, UnionsOfPartsMatchBruteForce) {
  // A fixed seed draws the same numbers on each run, so with the same library a failing round
  // number leads back to the same league.
  std::mt19937 rng(31);
  for (int round = 0; round < 80; round++) {
    std::vector<graph> pieces;
    int n = 0;
    // Pieces are added until the league has at least 14 teams, which gives it several parts or one
    // random tangle while it stays small enough for brute force.
    while (n < 14) {
      int kind = static_cast<int>(rng() % 5),
          size = 1 + static_cast<int>(rng() % 6);
      graph piece;
      if (kind == 0)
        piece = clique(size);
      else if (kind == 1)
        piece = ring(size + 2, false, rng);
      else if (kind == 2)
        piece = ring(size + 3, true, rng);
      else {
        // Kinds 3 and 4 both land here: 2 to 7 teams, each two meeting at even odds, so such a
        // piece may itself fall into several parts.
        piece = makegraph(size + 1);
        for (int a = 0; a <= size; a++)
          for (int b = a + 1; b <= size; b++)
            if (rng() % 2) addedge(piece, a, b);
      }
      n += piece.n;
      pieces.push_back(piece);
    }
    std::vector<int> place(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) place[static_cast<size_t>(i)] = i;
    std::shuffle(place.begin(), place.end(), rng);
    graph g = makegraph(n);
    // Team a of a piece becomes place[offset + a]: after a first piece of 3 teams, team 2 of the
    // second is place[5].
    int offset = 0;
    for (const graph &piece : pieces) {
      for (int a = 0; a < piece.n; a++)
        for (int b = a + 1; b < piece.n; b++)
          if (meets(piece, a, b))
            addedge(g, place[static_cast<size_t>(offset + a)],
                    place[static_cast<size_t>(offset + b)]);
      offset += piece.n;
    }
    std::string what = "round " + std::to_string(round);
    largestresult want = brute(g, {});
    // The limit may only shorten the list of sets, so size and count must agree with brute force
    // at each of the three.
    for (size_t limit : {size_t{1}, size_t{7}, size_t{100000}}) {
      largestresult got = counted(g, {}, limit);
      EXPECT_EQ(got.size, want.size) << what;
      EXPECT_EQ(got.count, want.count) << what;
      std::vector<std::vector<int>> first(
          want.sets.begin(), want.sets.begin() + static_cast<long>(std::min(
                                                     limit, want.sets.size())));
      EXPECT_EQ(got.sets, first) << what;
    }
    // With a pick: the teams it meets leave their part.
    int pick = static_cast<int>(rng() % static_cast<unsigned>(n));
    largestresult wantwith = brute(g, {pick});
    largestresult gotwith = counted(g, {pick}, 3);
    EXPECT_EQ(gotwith.size, wantwith.size) << what;
    EXPECT_EQ(gotwith.count, wantwith.count) << what;
    EXPECT_EQ(oneset(g, {pick}).size, wantwith.size) << what;
  }
}

TEST(Parts, SplitsIntoConnectedParts) {
  // From team 0 the walk reaches 5 and then 2, yet the part is expected in ascending order; 4 and
  // 6 have no games, and the pair {3, 3} must leave 3 alone.
  graph g = build(8, {{0, 5}, {5, 2}, {1, 7}, {3, 3}});
  std::vector<std::vector<int>> want = {{0, 2, 5}, {1, 7}, {3}, {4}, {6}};
  EXPECT_EQ(connectedparts(g), want);
  // Teams 2, 5 and 7 become 0, 1 and 2: the game 2-5 survives as 0-1, while 7 loses its only
  // opponent, 1.
  graph sub = subgraph(g, {2, 5, 7});
  EXPECT_EQ(sub.n, 3);
  EXPECT_TRUE(meets(sub, 0, 1));
  EXPECT_FALSE(meets(sub, 1, 2));
  EXPECT_FALSE(meets(sub, 0, 2));
}

// 1000 teams in 500 meeting pairs: 2^500 largest sets, counted in full and
// the first ones listed without visiting the rest.
TEST(Parts, ManyPairsCountInFull) {
  graph g = makegraph(1000);
  for (int a = 0; a < 1000; a += 2) addedge(g, a, a + 1);
  largestresult got = counted(g, {}, 3);
  EXPECT_EQ(got.size, 500);
  // 2^500 is far beyond a 64-bit integer, so the count is compared as text.
  EXPECT_EQ(got.count.text(), powerof2(500));
  ASSERT_EQ(got.sets.size(), 3u);
  std::vector<int> evens;
  for (int a = 0; a < 1000; a += 2) evens.push_back(a);
  EXPECT_EQ(got.sets[0], evens);
  // Sets come in ascending order, so the last pair changes first (998 to 999), then the pair
  // before it (996 to 997) with the last one back at 998.
  evens.back() = 999;
  EXPECT_EQ(got.sets[1], evens);
  evens.back() = 998;
  evens[498] = 997;
  EXPECT_EQ(got.sets[2], evens);
  // With a pick, that pair gives one way only.
  largestresult with = counted(g, {1}, 1);
  // The pick counts towards the size, and the other 499 pairs stay free.
  EXPECT_EQ(with.size, 500);
  EXPECT_EQ(with.count.text(), powerof2(499));
  EXPECT_EQ(with.sets[0][0], 1);
}

TEST(Parts, EveryoneMeetingIsOneOfAThousand) {
  graph g = clique(1000);
  largestresult got = counted(g, {}, 2);
  EXPECT_EQ(got.size, 1);
  EXPECT_EQ(got.count, 1000u);
  EXPECT_EQ(got.sets, (std::vector<std::vector<int>>{{0}, {1}}));
  // The pick meets all the others, so it is left as the whole set.
  EXPECT_EQ(oneset(g, {7}).size, 1);
  EXPECT_EQ(oneset(g, {7}).sets[0], std::vector<int>{7});
}

} // namespace
