// What the fewest-games search's tests share.
#include "fewestbrute.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/oracle.h"

using namespace search;

// Threads defaults to 1 here, while 0, the request's own default, would ask for one worker a core.
fewestresult fewest(const gamestable &t, int k, const std::vector<int> &with,
                    std::size_t limit, fewestcontrol *control,
                    fewestcounting counting, int threads) {
  fewestrequest request;
  request.threads = threads;
  request.k = k;
  request.with = with;
  request.limit = limit;
  request.control = control;
  request.counting = counting;
  return findfewest(t, request);
}

// A k outside 1 to n returns early with possible false; so does a `with` that no k-set can hold,
// since no set then reaches the tally.
brute bruteforce(const gamestable &t, int k, const std::vector<int> &with) {
  brute b;
  if (k < 1 || k > t.n) return b;
  eachksubset(t.n, k, [&](const std::vector<int> &set) {
    // The return leaves only the lambda, so this set is skipped and the enumeration goes on.
    for (int w : with)
      if (std::find(set.begin(), set.end(), w) == set.end()) return;
    uint64_t games = 0;
    for (std::size_t i = 0; i < set.size(); i++)
      for (std::size_t j = i + 1; j < set.size(); j++)
        games += gamesof(t, set[i], set[j]);
    // The first set must enter through !b.possible, because b.games starts at 0 and no set plays
    // fewer. Sets of 5, 3, 3 and 4 games leave games 3 and count 2: the first 3 clears the tally,
    // then is counted by the equality test below.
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

uint64_t gamesamong(const gamestable &t, const std::vector<int> &set) {
  uint64_t games = 0;
  for (std::size_t i = 0; i < set.size(); i++)
    for (std::size_t j = i + 1; j < set.size(); j++)
      games += gamesof(t, set[i], set[j]);
  return games;
}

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
  // Compared as text because the search's count is a bigcount, the brute force's a plain 64-bit
  // number.
  EXPECT_EQ(f.count.text(), std::to_string(b.count)) << what;
  // The brute force keeps every tied set, so its list is cut to `limit` only after the full count
  // was compared.
  if (b.sets.size() > limit) b.sets.resize(limit);
  EXPECT_EQ(f.sets, b.sets) << what;
  // Only proving: the same games, no count, one set that plays them.
  fewestresult proof =
      fewest(t, k, with, limit, nullptr, fewestcounting::proofonly);
  EXPECT_EQ(proof.games, b.games) << what << " proof";
  EXPECT_TRUE(proof.count.zero()) << what << " proof";
  // One set is expected even with a limit of 0; the assert also guards the index below.
  ASSERT_EQ(proof.sets.size(), 1u) << what << " proof";
  // Any of the tied sets may come back, so it is checked by its properties, not against b.sets[0].
  const std::vector<int> &set = proof.sets[0];
  EXPECT_EQ(set.size(), static_cast<std::size_t>(k)) << what << " proof";
  EXPECT_TRUE(std::is_sorted(set.begin(), set.end())) << what << " proof";
  EXPECT_EQ(gamesamong(t, set), b.games) << what << " proof";
  for (int w : with)
    EXPECT_NE(std::find(set.begin(), set.end(), w), set.end()) << what;
}

// The number of games is drawn only for pairs that meet, so changing a draw shifts every later
// league from the same seed. `most` must be at least 1, as it is a divisor.
gamestable randomleague(std::mt19937 &random, int n, unsigned density,
                        uint32_t most) {
  gamestable t = makegamestable(n);
  for (int a = 0; a < n; a++)
    for (int b = a + 1; b < n; b++)
      if (random() % 100 < density)
        setgames(t, a, b, 1 + static_cast<uint32_t>(random() % most));
  return t;
}

// A repeated draw is dropped, not redrawn: 5, 2, 5 gives {5, 2}, unsorted. n must be at least 1.
std::vector<int> randomwith(std::mt19937 &random, int n) {
  std::vector<int> with;
  int given = static_cast<int>(random() % 4);
  for (int i = 0; i < given; i++) {
    int w = static_cast<int>(random() % static_cast<unsigned>(n));
    if (std::find(with.begin(), with.end(), w) == with.end()) with.push_back(w);
  }
  return with;
}

std::vector<int> teamsbesides(int n, const std::vector<int> &with) {
  std::vector<int> rest;
  for (int v = 0; v < n; v++)
    if (std::find(with.begin(), with.end(), v) == with.end()) rest.push_back(v);
  return rest;
}

gamestable divisionleague(std::mt19937 &random, int n) {
  gamestable t = makegamestable(n);
  // The last division may be smaller: 10 teams at size 4 split into 0-3, 4-7 and 8-9.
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
