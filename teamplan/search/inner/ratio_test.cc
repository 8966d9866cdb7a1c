// The ratio bound against brute force on regular leagues, and its value on
// leagues whose least eigenvalue is known.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ratio.h"
#include "tests/support/bruteforce.h"

using namespace search;

namespace {

// A league where team v meets v +- 1, ..., v +- k/2 around a ring of n.
graph ring(int n, int k) {
  graph g = makegraph(n);
  for (int v = 0; v < n; v++)
    for (int d = 1; d <= k / 2; d++) addedge(g, v, (v + d) % n);
  return g;
}

// A k-regular league of n teams from k random perfect matchings (the
// generator's way): none when the matchings do not come out.
bool randomregular(int n, int k, std::mt19937 &rng, graph &g) {
  g = makegraph(n);
  std::vector<int> order(static_cast<size_t>(n));
  for (int round = 0; round < k; round++) {
    bool done = false;
    for (int attempt = 0; attempt < 200 && !done; attempt++) {
      for (int v = 0; v < n; v++) order[static_cast<size_t>(v)] = v;
      std::shuffle(order.begin(), order.end(), rng);
      done = true;
      for (int i = 0; i + 1 < n && done; i += 2)
        done = !meets(g, order[static_cast<size_t>(i)],
                      order[static_cast<size_t>(i + 1)]);
      if (done)
        for (int i = 0; i + 1 < n; i += 2)
          addedge(g, order[static_cast<size_t>(i)],
                  order[static_cast<size_t>(i + 1)]);
    }
    if (!done) return false;
  }
  return true;
}

TEST(Ratio, IsTheBoundOnKnownLeagues) {
  // A cycle of even length: least eigenvalue -2, bound n / 2, reached.
  EXPECT_EQ(ratiobound(ring(20, 2)), 10);
  // Everyone meeting everyone: -1 and n - 1, bound 1.
  EXPECT_EQ(ratiobound(ring(9, 8)), 1);
  // The Petersen league: -2 and 3, bound 4, reached.
  graph petersen = makegraph(10);
  for (int v = 0; v < 5; v++) {
    addedge(petersen, v, (v + 1) % 5);
    addedge(petersen, v, v + 5);
    addedge(petersen, v + 5, (v + 2) % 5 + 5);
  }
  EXPECT_EQ(ratiobound(petersen), 4);
  // No games, or teams of different numbers of games: no bound but n.
  EXPECT_EQ(ratiobound(makegraph(7)), 7);
  graph path = makegraph(5);
  for (int v = 0; v < 4; v++) addedge(path, v, v + 1);
  EXPECT_EQ(ratiobound(path), 5);
  EXPECT_EQ(ratiobound(makegraph(1)), 1);
}

TEST(Ratio, NeverBelowTheLargestSet) {
  std::mt19937 rng(5150);
  int tight = 0, rounds = 0;
  for (int round = 0; round < 120; round++) {
    int n = 2 * (3 + static_cast<int>(rng() % 9));
    int k = 1 + static_cast<int>(rng() % 6);
    graph g;
    if (!randomregular(n, k, rng, g)) continue;
    int largest = brute(g, {}).size;
    int bound = ratiobound(g);
    EXPECT_GE(bound, largest) << "n " << n << " k " << k;
    EXPECT_LE(bound, n);
    tight += bound == largest;
    rounds++;
  }
  for (int n : {12, 15, 20})
    for (int k : {2, 4, 6}) {
      graph g = ring(n, k);
      EXPECT_GE(ratiobound(g), brute(g, {}).size) << n << " " << k;
    }
  // The bound means something: often the largest size itself.
  EXPECT_GT(rounds, 80);
  EXPECT_GT(tight, 10);
}

// The generated leagues of testdata where every team has 12 games (D64-d12
// is not one: its last division has four teams).
TEST(Ratio, HoldsOnGeneratedLeagues) {
  for (const char *file : {"R30-k12", "R64-k12", "D130-d12"}) {
    graph g = edgefile(std::string(TESTDATA_DIR) + "/" + file + ".edges");
    int bound = ratiobound(g);
    EXPECT_GE(bound, counted(g, {}, 0).size) << file;
    EXPECT_LT(bound, g.n) << file;
  }
}

} // namespace
