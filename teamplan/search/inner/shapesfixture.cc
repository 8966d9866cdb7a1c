// What the counting tests share.
#include "shapesfixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "closedform.h"
#include "tests/support/bruteforce.h"

using namespace search;

std::string powerof2(int k) {
  std::string digits = "1"; // lowest digit first
  for (int i = 0; i < k; i++) {
    int carry = 0;
    for (char &d : digits) {
      // With a carry of 0 or 1, v is at most 9 * 2 + 1 = 19, so the next carry is again 0 or 1 and
      // a doubling adds at most one digit: "61" (16) becomes "23" (32).
      int v = (d - '0') * 2 + carry;
      d = static_cast<char>('0' + v % 10);
      carry = v / 10;
    }
    if (carry) digits += static_cast<char>('0' + carry);
  }
  return std::string(digits.rbegin(), digits.rend());
}

graph build(int n, const std::vector<std::pair<int, int>> &games) {
  graph g = makegraph(n);
  for (auto [a, b] : games) addedge(g, a, b);
  return g;
}

graph clique(int n) {
  graph g = makegraph(n);
  for (int a = 0; a < n; a++)
    for (int b = a + 1; b < n; b++) addedge(g, a, b);
  return g;
}

// Teams of one group never meet, so the largest sets are the largest groups whole: sizes {3, 3, 2}
// give size 3 and count 2.
graph multipartite(const std::vector<int> &sizes, std::mt19937 &rng) {
  int n = 0;
  for (int s : sizes) n += s;
  std::vector<int> group;
  for (size_t k = 0; k < sizes.size(); k++)
    for (int i = 0; i < sizes[k]; i++) group.push_back(static_cast<int>(k));
  std::shuffle(group.begin(), group.end(), rng);
  graph g = makegraph(n);
  for (int a = 0; a < n; a++)
    for (int b = a + 1; b < n; b++)
      if (group[static_cast<size_t>(a)] != group[static_cast<size_t>(b)])
        addedge(g, a, b);
  return g;
}

graph ring(int n, bool closed, std::mt19937 &rng) {
  std::vector<int> order(static_cast<size_t>(n));
  for (int i = 0; i < n; i++) order[static_cast<size_t>(i)] = i;
  std::shuffle(order.begin(), order.end(), rng);
  graph g = makegraph(n);
  for (int i = 0; i + 1 < n; i++)
    addedge(g, order[static_cast<size_t>(i)],
            order[static_cast<size_t>(i + 1)]);
  // Closing takes at least three teams: with n = 2 this game is the one the loop already added.
  if (closed) addedge(g, order[0], order[static_cast<size_t>(n - 1)]);
  return g;
}

void agree(const graph &g, shape kind, const std::string &what) {
  largestresult want = brute(g, {});
  largestresult formed;
  bool shaped = closedform(g, 1000, formed);
  // With either, only the shape goes unchecked: a closed form that is found must still match the
  // brute force.
  if (kind != shape::either) {
    EXPECT_EQ(shaped, kind == shape::closed) << what;
  }
  if (shaped) {
    EXPECT_EQ(formed.size, want.size) << what;
    EXPECT_EQ(formed.count, want.count) << what;
    EXPECT_EQ(formed.sets, want.sets) << what;
  }
  for (size_t limit : {size_t{0}, size_t{1}, size_t{4}, size_t{1000}}) {
    largestresult got = counted(g, {}, limit);
    EXPECT_EQ(got.size, want.size) << what;
    EXPECT_EQ(got.count, want.count) << what;
    // The kept sets must be a prefix of the brute force's list, order included: of 6 sets, the
    // limits keep 0, 1, 4 and 6, while size and count stay those of the whole league.
    std::vector<std::vector<int>> first(
        want.sets.begin(), want.sets.begin() + static_cast<long>(std::min(
                                                   limit, want.sets.size())));
    EXPECT_EQ(got.sets, first) << what << " limit " << limit;
  }
  largestresult size = oneset(g, {});
  EXPECT_EQ(size.size, want.size) << what;
  // Stops here unless there is exactly one set, as sets[0] is read next. Which largest set comes
  // back is left open, so it is checked for having no two teams that meet and for its size.
  ASSERT_EQ(size.sets.size(), 1u) << what;
  EXPECT_TRUE(independent(g, size.sets[0])) << what;
  EXPECT_EQ(static_cast<int>(size.sets[0].size()), want.size) << what;
}
