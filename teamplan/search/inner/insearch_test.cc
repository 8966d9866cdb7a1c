// The counting rules inside the search against brute force.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "shapesfixture.h"
#include "tests/support/bruteforce.h"

using namespace search;

namespace {

// A hub that meets one team of each of 20 cliques of three: connected and
// of no closed shape, but once the hub is decided the candidates fall
// apart into cliques, counted as a product (2^20 sets with the hub) in a
// handful of nodes instead of one per set.
TEST(InSearch, CliquesLeftAreCountedAsAProduct) {
  const int cliques = 20;
  graph g = makegraph(3 * cliques + 1);
  const int hub = 3 * cliques;
  for (int c = 0; c < cliques; c++) {
    for (int i = 0; i < 3; i++)
      for (int j = i + 1; j < 3; j++) addedge(g, 3 * c + i, 3 * c + j);
    addedge(g, hub, 3 * c + 1);
  }
  for (int threads : {1, 3}) {
    largestresult got = counted(g, {}, 3, threads, 0);
    EXPECT_EQ(got.size, cliques + 1);
    EXPECT_EQ(got.count, 1u << cliques);
    EXPECT_LT(got.nodes, 1000u);
    std::vector<int> first;
    for (int c = 0; c < cliques; c++) first.push_back(3 * c);
    first.push_back(hub);
    ASSERT_FALSE(got.sets.empty());
    EXPECT_EQ(got.sets[0], first);
    first[cliques - 1] = 3 * cliques - 1;
    EXPECT_EQ(got.sets[1], first);
  }
  // Small enough for the brute force: 5 cliques.
  graph small = makegraph(16);
  for (int c = 0; c < 5; c++) {
    for (int i = 0; i < 3; i++)
      for (int j = i + 1; j < 3; j++) addedge(small, 3 * c + i, 3 * c + j);
    addedge(small, 15, 3 * c + 1);
  }
  agree(small, shape::searched, "hub and five cliques");
}

// Random dense leagues, where teams meeting every candidate are common, and
// leagues with a team meeting everyone, against the brute force.
TEST(InSearch, DenseLeaguesMatchBruteForce) {
  std::mt19937 rng(77);
  for (int round = 0; round < 40; round++) {
    int n = 8 + static_cast<int>(rng() % 12);
    graph g = makegraph(n);
    for (int a = 0; a < n; a++)
      for (int b = a + 1; b < n; b++)
        if (rng() % 100 < 85 || a < 2) addedge(g, a, b);
    agree(g, shape::either, "dense round " + std::to_string(round));
  }
}

} // namespace
