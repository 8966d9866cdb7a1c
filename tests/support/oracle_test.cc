// The oracles on small leagues checked by hand, and the two against each
// other on random ones.
#include "oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>

namespace {

using sets = std::vector<std::vector<int>>;

// A want of {{}} is one visit with the empty set, while {} is no visit at all: k = 0 gives the
// first even when n is 0, and k = -1 or k > n gives the second.
TEST(EachKSubset, ListsEverySetInOrder) {
  struct {
    int n, k;
    sets want;
  } cases[] = {
      {0, 0, {{}}},
      {3, 0, {{}}},
      {3, 1, {{0}, {1}, {2}}},
      {4, 2, {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}},
      {5,
       3,
       {{0, 1, 2},
        {0, 1, 3},
        {0, 1, 4},
        {0, 2, 3},
        {0, 2, 4},
        {0, 3, 4},
        {1, 2, 3},
        {1, 2, 4},
        {1, 3, 4},
        {2, 3, 4}}},
      {3, 3, {{0, 1, 2}}},
      {2, 3, {}},
      {3, -1, {}},
      {0, 1, {}},
  };
  for (const auto &c : cases) {
    sets got;
    eachksubset(c.n, c.k, [&](const std::vector<int> &s) { got.push_back(s); });
    EXPECT_EQ(got, c.want) << c.n << " choose " << c.k;
  }
}

// Against the subsets of a bit mask: the same sets, each once, in order.
TEST(EachKSubset, AgreesWithTheBitsOfEveryMask) {
  for (int n = 0; n <= 10; n++)
    for (int k = 0; k <= n; k++) {
      sets want;
      // Bit t of mask stands for team t, so the masks cover each subset once: for n = 4, mask 10
      // (binary 1010) is {1, 3}.
      for (unsigned mask = 0; mask < (1u << n); mask++) {
        std::vector<int> s;
        for (int t = 0; t < n; t++)
          if (mask >> t & 1) s.push_back(t);
        if (static_cast<int>(s.size()) == k) want.push_back(s);
      }
      // Counting masks up is not lexicographic order: {1, 2} is mask 6 and comes before {0, 3},
      // mask 9, so want is sorted before the comparison.
      std::sort(want.begin(), want.end());
      sets got;
      eachksubset(n, k, [&](const std::vector<int> &s) { got.push_back(s); });
      EXPECT_EQ(got, want) << n << " choose " << k;
    }
}

// A league of n teams in which the pairs listed meet, by the row of the
// first team only (largestsets reads either row).
std::vector<std::vector<bool>>
league(int n, const std::vector<std::pair<int, int>> &pairs) {
  // All entries start false and each pair sets one of them: {2, 1} marks row 2 and leaves row 1 as
  // it was. The teams index directly, so they must lie in 0..n-1.
  std::vector<std::vector<bool>> meet(
      static_cast<std::size_t>(n),
      std::vector<bool>(static_cast<std::size_t>(n)));
  for (const auto &p : pairs)
    meet[static_cast<std::size_t>(p.first)]
        [static_cast<std::size_t>(p.second)] = true;
  return meet;
}

TEST(LargestSets, SmallLeagues) {
  // Teams 0 and 2 each meet 1 but not each other, which leaves {0, 2} as the one largest set.
  const std::vector<std::pair<int, int>> path = {{0, 1}, {2, 1}};
  const std::vector<std::pair<int, int>> square = {
      {0, 1}, {1, 2}, {2, 3}, {3, 0}};
  struct {
    const char *name;
    int n;
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> with;
    int size;
    unsigned long long count;
    sets want;
  } cases[] = {
      {"no teams", 0, {}, {}, 0, 1, {{}}},
      {"one team", 1, {}, {}, 1, 1, {{0}}},
      {"a pair that meets", 2, {{0, 1}}, {}, 1, 2, {{0}, {1}}},
      {"by the second row only", 2, {{1, 0}}, {}, 1, 2, {{0}, {1}}},
      {"a team's own entry", 2, {{0, 0}}, {}, 2, 1, {{0, 1}}},
      {"nobody meets", 3, {}, {}, 3, 1, {{0, 1, 2}}},
      {"a path", 3, path, {}, 2, 1, {{0, 2}}},
      {"a triangle", 3, {{0, 1}, {1, 2}, {2, 0}}, {}, 1, 3, {{0}, {1}, {2}}},
      {"a square", 4, square, {}, 2, 2, {{0, 2}, {1, 3}}},
      {"a star", 4, {{0, 1}, {0, 2}, {0, 3}}, {}, 3, 1, {{1, 2, 3}}},
      {"a five-cycle",
       5,
       {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}},
       {},
       2,
       5,
       {{0, 2}, {0, 3}, {1, 3}, {1, 4}, {2, 4}}},
      {"a path with its middle", 3, path, {1}, 1, 1, {{1}}},
      {"a square with 3", 4, square, {3}, 2, 1, {{1, 3}}},
      {"a path with an end named twice", 3, path, {2, 2}, 2, 1, {{0, 2}}},
      {"a star with two leaves",
       4,
       {{0, 1}, {0, 2}, {0, 3}},
       {3, 1},
       3,
       1,
       {{1, 2, 3}}},
      {"with two that meet", 3, path, {0, 1}, 0, 0, {}},
      {"with no such team", 3, path, {3}, 0, 0, {}},
      {"with a negative team", 3, path, {-1}, 0, 0, {}},
  };
  // Size 0 alone is ambiguous, so count matters: no teams gives one empty set (count 1), while a
  // `with` that cannot be met gives none (count 0).
  for (const auto &c : cases) {
    largest got = largestsets(league(c.n, c.pairs), c.with);
    EXPECT_EQ(got.size, c.size) << c.name;
    EXPECT_EQ(got.count, c.count) << c.name;
    EXPECT_EQ(got.sets, c.want) << c.name;
  }
}

// Against the largest k for which some set of k teams holds `with` and no
// two that meet, found among all k-sets.
TEST(LargestSets, AgreesWithTheKSubsets) {
  // The fixed seed makes each run draw the same leagues, so a failing round can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 40; round++) {
    int n = 1 + round % 12;
    std::vector<std::vector<bool>> meet(
        static_cast<std::size_t>(n),
        std::vector<bool>(static_cast<std::size_t>(n)));
    // The two entries of a pair are drawn apart, each true about one time in three, so many pairs
    // meet by one row only. A team's own entry may be true as well and must not matter.
    for (auto &row : meet)
      for (std::size_t b = 0; b < row.size(); b++) row[b] = random() % 3 == 0;
    std::vector<int> with;
    // These rounds have n = 2, 5, 8 or 11; in the others `with` stays empty.
    if (round % 3 == 1)
      with = {static_cast<int>(random() % static_cast<unsigned>(n))};
    largest want;
    // Sizes go down and the loop stops after the first k that yields a set, so want holds only the
    // largest. It always finds one, since the empty set, or the required team alone, qualifies.
    for (int k = n; k >= 0 && want.count == 0; k--) {
      eachksubset(n, k, [&](const std::vector<int> &s) {
        for (int t : with)
          if (std::find(s.begin(), s.end(), t) == s.end()) return;
        // Both orders of each pair come up here, so looking at meet[a][b] alone still covers
        // either row.
        for (int a : s)
          for (int b : s)
            if (a != b &&
                meet[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)])
              return;
        want.size = k;
        want.count++;
        want.sets.push_back(s);
      });
    }
    largest got = largestsets(meet, with);
    std::string what = "round " + std::to_string(round);
    EXPECT_EQ(got.size, want.size) << what;
    EXPECT_EQ(got.count, want.count) << what;
    // The order can be compared as it stands: eachksubset visits in the same lexicographic order
    // that largestsets sorts into.
    EXPECT_EQ(got.sets, want.sets) << what;
  }
}

} // namespace
