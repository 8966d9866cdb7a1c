// The fewest-games search against a brute force over every set of K teams
// on small random leagues and on real seasons, and the big count on its
// own.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <random>
#include <string>

#include "fewestgames.h"
#include "search/inner/apartcount.h"
#include "search/inner/fewestparts.h"
#include "search/inner/fewestproblem.h"
#include "search/inner/fewestwalk.h"
#include "search/inner/firstguess.h"
#include "search/inner/groupbound.h"
#include "tests/support/oracle.h"
#include "tests/support/seasons.h"

namespace {

using namespace search;

// findfewest for k teams holding `with`, the first `limit` sets kept, under
// `control` when there is one.
fewestresult fewest(const gamestable &t, int k, const std::vector<int> &with,
                    std::size_t limit, fewestcontrol *control = nullptr,
                    fewestcounting counting = fewestcounting::every,
                    int threads = 1) {
  fewestrequest request;
  request.threads = threads;
  request.k = k;
  request.with = with;
  request.limit = limit;
  request.control = control;
  request.counting = counting;
  return findfewest(t, request);
}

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

// The games among the teams of a set.
uint64_t gamesamong(const gamestable &t, const std::vector<int> &set) {
  uint64_t games = 0;
  for (std::size_t i = 0; i < set.size(); i++)
    for (std::size_t j = i + 1; j < set.size(); j++)
      games += gamesof(t, set[i], set[j]);
  return games;
}

// Checks the search against the brute force for one case, counting and
// only proving.
void compare(const gamestable &t, int k, const std::vector<int> &with,
             std::size_t limit, const std::string &what) {
  brute b = bruteforce(t, k, with);
  fewestresult f = fewest(t, k, with, limit);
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
  // Only proving: the same games, no count, one set that plays them.
  fewestresult proof =
      fewest(t, k, with, limit, nullptr, fewestcounting::proofonly);
  EXPECT_EQ(proof.games, b.games) << what << " proof";
  EXPECT_TRUE(proof.count.zero()) << what << " proof";
  ASSERT_EQ(proof.sets.size(), 1u) << what << " proof";
  const std::vector<int> &set = proof.sets[0];
  EXPECT_EQ(set.size(), static_cast<std::size_t>(k)) << what << " proof";
  EXPECT_TRUE(std::is_sorted(set.begin(), set.end())) << what << " proof";
  EXPECT_EQ(gamesamong(t, set), b.games) << what << " proof";
  for (int w : with)
    EXPECT_NE(std::find(set.begin(), set.end(), w), set.end()) << what;
}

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

// A small random league: each pair meets with `density` percent chance,
// playing 1 to `most` games.
gamestable randomleague(std::mt19937 &random, int n, unsigned density,
                        uint32_t most) {
  gamestable t = makegamestable(n);
  for (int a = 0; a < n; a++)
    for (int b = a + 1; b < n; b++)
      if (random() % 100 < density)
        setgames(t, a, b, 1 + static_cast<uint32_t>(random() % most));
  return t;
}

// Up to three distinct teams of n to give.
std::vector<int> randomwith(std::mt19937 &random, int n) {
  std::vector<int> with;
  int given = static_cast<int>(random() % 4);
  for (int i = 0; i < given; i++) {
    int w = static_cast<int>(random() % static_cast<unsigned>(n));
    if (std::find(with.begin(), with.end(), w) == with.end()) with.push_back(w);
  }
  return with;
}

// The teams of n not in `with`, in team order.
std::vector<int> teamsbesides(int n, const std::vector<int> &with) {
  std::vector<int> rest;
  for (int v = 0; v < n; v++)
    if (std::find(with.begin(), with.end(), v) == with.end()) rest.push_back(v);
  return rest;
}

// A league of divisions of 3 to 6 teams that all meet with 2 to 5 games,
// and a few games across them (one-sided and negative entries are folded
// into the table by the command line, tested there).
gamestable divisionleague(std::mt19937 &random, int n) {
  gamestable t = makegamestable(n);
  int size = 3 + static_cast<int>(random() % 4);
  for (int a = 0; a < n; a++)
    for (int b = a + 1; b < n; b++) {
      if (a / size == b / size)
        setgames(t, a, b, 2 + static_cast<uint32_t>(random() % 4));
      else if (random() % 100 < 15)
        setgames(t, a, b, 1 + static_cast<uint32_t>(random() % 2));
    }
  return t;
}

// The walk alone, from the first guess, on leagues small enough for the
// brute force (whole searches of these are solved by parts): its games and
// count, in team order and in reverse, proving and counting, and with the
// layered group bound at every node (a bound too strong would lose sets).
TEST(FewestSearch, WalkAgreesWithBruteForce) {
  std::mt19937 random(17);
  for (int round = 0; round < 300; round++) {
    int n = 3 + static_cast<int>(random() % 11);
    gamestable t =
        round % 3 == 2
            ? divisionleague(random, n)
            : randomleague(random, n, 5 + static_cast<unsigned>(random() % 95),
                           round % 3 == 0 ? 1 : 4);
    std::vector<int> with = randomwith(random, n);
    for (int k = static_cast<int>(with.size()) + 1; k <= n; k++) {
      std::string what =
          "round " + std::to_string(round) + " k " + std::to_string(k);
      brute b = bruteforce(t, k, with);
      std::vector<int> order = teamsbesides(n, with);
      if (round % 2 == 1) std::reverse(order.begin(), order.end());
      std::vector<int> sorted = with;
      std::sort(sorted.begin(), sorted.end());
      fewestproblem p = makeproblem(t, k, sorted, order);
      uint64_t guess = firstguess(p);
      EXPECT_GE(guess, b.games) << what;
      groupbound groups = makegroupbound(p);
      for (bool layered : {false, true}) {
        std::string how = what + (layered ? " layered" : "");
        fewestwalk counting(p, walkmode::counting, 1, guess, nullptr);
        if (layered) counting.groups = &groups;
        counting.extend(0, p.pick, p.fixed);
        EXPECT_EQ(counting.best, b.games) << how;
        EXPECT_EQ(counting.count.text(), std::to_string(b.count)) << how;
        fewestwalk proving(p, walkmode::proving, 1, guess + 1, nullptr);
        if (layered) proving.groups = &groups;
        proving.extend(0, p.pick, p.fixed);
        EXPECT_EQ(proving.best, b.games) << how << " proving";
        // The bound at the root is no more than the fewest games.
        std::vector<uint64_t> keys, own;
        EXPECT_LE(twicegroupbound(groups, p.base, 0, p.pick, keys, own) +
                      2 * p.fixed,
                  2 * b.games)
            << how;
      }
    }
  }
}

// Leagues of small groups that meet only within themselves, with games to
// the `with` teams, solved by parts against the brute force; `most` at the
// fewest itself and above it.
TEST(FewestSearch, PartsAgreeWithBruteForce) {
  std::mt19937 random(23);
  for (int round = 0; round < 150; round++) {
    int n = 2 + static_cast<int>(random() % 13);
    gamestable t = makegamestable(n);
    std::vector<int> group(static_cast<std::size_t>(n));
    for (int &g : group) g = static_cast<int>(random() % 5);
    for (int a = 0; a < n; a++)
      for (int b = a + 1; b < n; b++)
        if (group[static_cast<std::size_t>(a)] ==
                group[static_cast<std::size_t>(b)] &&
            random() % 100 < 80)
          setgames(t, a, b, 1 + static_cast<uint32_t>(random() % 4));
    std::vector<int> with = randomwith(random, n);
    std::sort(with.begin(), with.end());
    // The given teams may meet anyone: they are not among the parts.
    for (int w : with)
      for (int v = 0; v < n; v++)
        if (v != w && random() % 3 == 0)
          setgames(t, w, v, 1 + static_cast<uint32_t>(random() % 3));
    std::vector<int> rest = teamsbesides(n, with);
    for (int v : rest)
      for (int u : rest)
        if (gamesof(t, v, u) != 0 && group[static_cast<std::size_t>(v)] !=
                                         group[static_cast<std::size_t>(u)])
          setgames(t, v, u, 0);
    for (int k = static_cast<int>(with.size()) + 1; k <= n; k++) {
      std::string what =
          "round " + std::to_string(round) + " k " + std::to_string(k);
      brute b = bruteforce(t, k, with);
      fewestproblem p = makeproblem(t, k, with, rest);
      for (uint64_t most : {b.games, b.games + 3}) {
        uint64_t games = 0;
        bigcount count;
        ASSERT_TRUE(solvebyparts(p, most, games, count, nullptr)) << what;
        EXPECT_EQ(games, b.games) << what;
        EXPECT_EQ(count.text(), std::to_string(b.count)) << what;
      }
    }
  }
}

// The r-sets of no two that meet by Pascal's rule on the lowest team: those
// without it and those with it (and none of its opponents).
std::vector<uint64_t> pascalapart(const std::vector<std::vector<bool>> &meet,
                                  std::vector<int> among, int r) {
  std::vector<uint64_t> ways(static_cast<std::size_t>(r) + 1, 0);
  ways[0] = 1;
  if (r == 0 || among.empty()) return ways;
  int v = among.front();
  among.erase(among.begin());
  std::vector<uint64_t> without = pascalapart(meet, among, r);
  std::vector<int> apart;
  for (int u : among)
    if (!meet[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)])
      apart.push_back(u);
  std::vector<uint64_t> with = pascalapart(meet, apart, r - 1);
  for (std::size_t j = 0; j <= static_cast<std::size_t>(r); j++)
    ways[j] = without[j] + (j > 0 ? with[j - 1] : 0);
  return ways;
}

// The bulk count of sets that meet nowhere against Pascal's rule on random
// leagues of 16 to 40 teams (and two words a row: 65 to 74), every r up
// to 8, among all teams or some; and where it gives up.
TEST(FewestSearch, CountsAPartAgainstPascalsRule) {
  std::mt19937 random(29);
  for (int round = 0; round < 40; round++) {
    int n = round % 5 == 4 ? 65 + static_cast<int>(random() % 10)
                           : 16 + static_cast<int>(random() % 24);
    unsigned density = 2 + static_cast<unsigned>(random() % (n > 40 ? 12 : 30));
    int words = (n + 63) / 64;
    std::vector<uint64_t> meets(static_cast<std::size_t>(n * words), 0);
    std::vector<std::vector<bool>> meet(
        static_cast<std::size_t>(n),
        std::vector<bool>(static_cast<std::size_t>(n), false));
    for (int a = 0; a < n; a++)
      for (int b = a + 1; b < n; b++)
        if (random() % 100 < density) {
          meet[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = true;
          meet[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] = true;
          meets[static_cast<std::size_t>(a * words + b / 64)] |= uint64_t{1}
                                                                 << (b % 64);
          meets[static_cast<std::size_t>(b * words + a / 64)] |= uint64_t{1}
                                                                 << (a % 64);
        }
    std::vector<uint64_t> among(static_cast<std::size_t>(words), 0);
    std::vector<int> teams;
    for (int v = 0; v < n; v++)
      if (round % 2 == 0 || random() % 4 != 0) {
        among[static_cast<std::size_t>(v / 64)] |= uint64_t{1} << (v % 64);
        teams.push_back(v);
      }
    int most = n > 64 ? 4 : n > 30 ? 6 : 8;
    std::vector<uint64_t> expected = pascalapart(meet, teams, most);
    for (int r = 0; r <= most; r++) {
      bigcount ways;
      unsigned long long nodes = 0;
      ASSERT_EQ(apartcount::counted,
                countapart(meets.data(), words, among.data(), r, ways, nodes))
          << round << " " << r;
      EXPECT_EQ(ways.text(),
                std::to_string(expected[static_cast<std::size_t>(r)]))
          << "round " << round << " r " << r;
      // Cut into pieces for 3 workers (beyond four picks), the same.
      bigcount shared;
      ASSERT_EQ(apartcount::counted,
                countapart(meets.data(), words, among.data(), r, shared, nodes,
                           nullptr, 3))
          << round << " " << r;
      EXPECT_EQ(shared.text(), ways.text()) << "round " << round << " r " << r;
    }
  }
  // 300 teams, one pair that meets: r = 60 passes 2^128, r = 65 is over the
  // tables; with no pair that meets, the count is a binomial at any size.
  int words = 5;
  std::vector<uint64_t> meets(300 * 5, 0), among(5, ~uint64_t{0});
  among[4] = (uint64_t{1} << 44) - 1;
  bigcount ways = 7;
  unsigned long long nodes = 0;
  EXPECT_EQ(apartcount::counted,
            countapart(meets.data(), words, among.data(), 65, ways, nodes));
  EXPECT_EQ(ways.text(), choose(300, 65).text());
  meets[0] = 2;
  meets[5] = 1;
  ways = 7;
  EXPECT_EQ(apartcount::toobig,
            countapart(meets.data(), words, among.data(), 60, ways, nodes));
  EXPECT_EQ(apartcount::toobig,
            countapart(meets.data(), words, among.data(), 65, ways, nodes));
  EXPECT_EQ(ways.text(), "7");
  EXPECT_EQ(apartcount::counted,
            countapart(meets.data(), words, among.data(), 5, ways, nodes));
  uint64_t fives = 300ull * 299 * 298 * 297 * 296 / 120;
  uint64_t holdingpair = 298ull * 297 * 296 / 6;
  EXPECT_EQ(ways.text(), std::to_string(fives - holdingpair));
}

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

// Large counts: a league with no games, where every set plays none.
TEST(FewestSearch, CountsBeyondSixtyFourBits) {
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
  fewestresult f = fewest(t, 100, {3}, 2);
  EXPECT_EQ(f.games, 0u);
  EXPECT_EQ(f.count.text(), choose(199, 99).text());
  ASSERT_EQ(f.sets.size(), 2u);
  EXPECT_EQ(f.sets[1].back(), 100); // 0..98 and 3, then 0..97, 99 and 3
  // Two teams that play each other, every other set free of games.
  setgames(t, 0, 1, 5);
  f = fewest(t, 3, {}, 0);
  EXPECT_EQ(f.count.text(), std::to_string(200ull * 199 * 198 / 6 - 198));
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
