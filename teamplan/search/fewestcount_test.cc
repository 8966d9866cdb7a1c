// Counts of sets: the bulk count against Pascal's rule, past 64 bits.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "fewestbrute.h"
#include "search/inner/apartcount.h"

namespace {

using namespace search;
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

} // namespace
