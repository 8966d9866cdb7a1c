// The fewest-games search against a brute force over every set of K teams
// on small random leagues and on real seasons, and the big count on its
// own.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <random>
#include <string>

#include "fewest.h"
#include "support/oracle.h"
#include "support/seasons.h"

namespace {

// What the brute force finds: the fewest games, the number of sets that
// play them, and those sets in lexicographic order.
struct brute {
  bool possible = false;
  uint64_t games = 0;
  uint64_t count = 0;
  std::vector<std::vector<int>> sets;
};

// Every k-set holding `with`, one at a time.
brute bruteforce(const gamestable &t, int k, const std::vector<int> &with) {
  brute b;
  if (k < 1 || k > t.n) return b;
  eachksubset(t.n, k, [&](const std::vector<int> &set) {
    for (int w : with)
      if (std::find(set.begin(), set.end(), w) == set.end()) return;
    uint64_t games = 0;
    for (std::size_t i = 0; i < set.size(); i++)
      for (std::size_t j = i + 1; j < set.size(); j++)
        games += gamesof(t, set[i], set[j]);
    if (!b.possible || games < b.games) {
      b.possible = true;
      b.games = games;
      b.count = 0;
      b.sets.clear();
    }
    if (games == b.games) {
      b.count++;
      b.sets.push_back(set);
    }
  });
  return b;
}

// Checks the search against the brute force for one case.
void compare(const gamestable &t, int k, const std::vector<int> &with,
             std::size_t limit, const std::string &what) {
  brute b = bruteforce(t, k, with);
  fewestsets f = findfewest(t, k, with, limit);
  ASSERT_EQ(f.possible, b.possible) << what;
  if (!b.possible) {
    EXPECT_EQ(f.count.text(), "0") << what;
    EXPECT_TRUE(f.sets.empty()) << what;
    return;
  }
  EXPECT_EQ(f.games, b.games) << what;
  EXPECT_EQ(f.count.text(), std::to_string(b.count)) << what;
  if (b.sets.size() > limit) b.sets.resize(limit);
  EXPECT_EQ(f.sets, b.sets) << what;
}

// Small leagues of every density, games from 0 to 4 (or 1, so that many
// sets play no game and the closed-form counts are used), every K, with and
// without teams given; and leagues where each two teams meet once.
TEST(fewest, agreeswithbruteforce) {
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

// The games among the teams of a set.
uint64_t gamesamong(const gamestable &t, const std::vector<int> &set) {
  uint64_t games = 0;
  for (std::size_t i = 0; i < set.size(); i++)
    for (std::size_t j = i + 1; j < set.size(); j++)
      games += gamesof(t, set[i], set[j]);
  return games;
}

// Searches stopped at their first look at the control (after 1024 nodes),
// on leagues too big to finish by then, against the whole search: the
// bound is no more than the fewest games, the games found no fewer, and
// every set kept is a set of k teams holding `with` that plays them. A
// search that was not stopped is the whole search; one stopped while
// listing has the whole search's games and count.
TEST(fewest, stoppedsearcheskeepsoundboundsandrealsets) {
  std::mt19937 random(41);
  std::atomic<bool> stop{true};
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
    fewestsets whole = findfewest(t, k, with, limit);
    fewestcontrol control;
    control.stop.interrupt = &stop;
    fewestsets f = findfewest(t, k, with, limit, control);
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

// Large counts: a league with no games, where every set plays none.
TEST(fewest, countsbeyondsixtyfourbits) {
  // n choose k by Pascal's rule, with the count's own addition.
  std::vector<bigcount> row(1);
  row[0] += 1;
  for (int n = 1; n <= 200; n++) {
    std::vector<bigcount> next(static_cast<std::size_t>(n + 1));
    for (std::size_t k = 0; k <= static_cast<std::size_t>(n); k++) {
      if (k < row.size()) next[k] += row[k];
      if (k > 0) next[k] += row[k - 1];
    }
    row = next;
    if (n % 50 != 0) continue;
    for (uint32_t k : {0u, 1u, 7u, static_cast<uint32_t>(n / 2)})
      EXPECT_EQ(choose(static_cast<uint32_t>(n), k).text(), row[k].text())
          << n << " " << k;
  }
  EXPECT_EQ(row[100].text(), "905485146561032811654041770774841638745"
                             "04589675413336841320");
  gamestable t = makegamestable(200);
  fewestsets f = findfewest(t, 100, {3}, 2);
  EXPECT_EQ(f.games, 0u);
  EXPECT_EQ(f.count.text(), choose(199, 99).text());
  ASSERT_EQ(f.sets.size(), 2u);
  EXPECT_EQ(f.sets[1].back(), 100); // 0..98 and 3, then 0..97, 99 and 3
  // Two teams that play each other, every other set free of games.
  setgames(t, 0, 1, 5);
  f = findfewest(t, 3, {}, 0);
  EXPECT_EQ(f.count.text(), std::to_string(200ull * 199 * 198 / 6 - 198));
}

// Real 30-team seasons with their counts of games.
TEST(fewest, realseasons) {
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
