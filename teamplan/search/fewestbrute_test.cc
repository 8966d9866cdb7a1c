// The fewest-games search against brute force over every set of K teams.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>

#include "fewestbrute.h"
#include "tests/support/seasons.h"

namespace {

using namespace search;
// Small leagues of every density, games from 0 to 4 (or 1, so that many
// sets play no game and the closed-form counts are used), every K, with and
// without teams given; and leagues where each two teams meet once.
TEST(FewestSearch, AgreesWithBruteForce) {
  std::mt19937 random(13);
  for (int round = 0; round < 300; round++) {
    int n = 2 + static_cast<int>(random() % 12);
    gamestable t = makegamestable(n);
    uint32_t most = round % 3 == 0 ? 1 : 4;
    unsigned density = 5 + static_cast<unsigned>(random() % 90);
    if (round % 10 == 9) density = 100; // each two meet once: all sets tie
    for (int a = 0; a < n; a++)
      for (int b = a + 1; b < n; b++)
        if (random() % 100 < density)
          setgames(t, a, b, 1 + static_cast<uint32_t>(random() % most));
    std::vector<int> with;
    int given = static_cast<int>(random() % 4);
    for (int i = 0; i < given && i < n; i++) {
      int w = static_cast<int>(random() % static_cast<unsigned>(n));
      if (std::find(with.begin(), with.end(), w) == with.end())
        with.push_back(w);
    }
    std::size_t limit = random() % 2 == 0 ? 1000000 : random() % 4;
    for (int k = 0; k <= n + 1; k++) {
      compare(t, k, {}, limit,
              "round " + std::to_string(round) + " k " + std::to_string(k));
      compare(t, k, with, limit,
              "round " + std::to_string(round) + " k " + std::to_string(k) +
                  " with");
    }
  }
}

// Real 30-team seasons with their counts of games.
TEST(FewestSearch, RealSeasons) {
  std::vector<realseason> seasons = realseasonsintree();
  if (seasons.empty()) return;
  EXPECT_EQ(seasons.size(), 4u);
  for (const realseason &season : seasons) {
    const std::string &name = season.name;
    std::ifstream in(season.dir + "/numbers.dat");
    std::vector<uint32_t> value(900);
    for (uint32_t &v : value) ASSERT_TRUE(in >> v) << name;
    gamestable t = makegamestable(30);
    for (int a = 0; a < 30; a++)
      for (int b = a + 1; b < 30; b++)
        setgames(t, a, b,
                 std::max(value[static_cast<std::size_t>(a * 30 + b)],
                          value[static_cast<std::size_t>(b * 30 + a)]));
    for (int k = 2; k <= 6; k++) {
      compare(t, k, {}, 20, name + " k " + std::to_string(k));
      compare(t, k, {4, 17}, 20, name + " k " + std::to_string(k) + " with");
    }
  }
}

} // namespace
