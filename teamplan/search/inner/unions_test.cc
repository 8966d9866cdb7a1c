// firstunions against every union of one set per list, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "unions.h"

using namespace search;

namespace {

// Every union of one set per list, sorted: the oracle for firstunions.
std::vector<teamset> allunions(const std::vector<std::vector<teamset>> &lists) {
  // One empty union to start from, so the first list's sets pass through unchanged and an empty
  // list leaves no unions at all.
  std::vector<teamset> out{{}};
  for (const auto &list : lists) {
    std::vector<teamset> next;
    for (const teamset &u : out)
      for (const teamset &s : list) {
        teamset t = u;
        t.insert(t.end(), s.begin(), s.end());
        std::sort(t.begin(), t.end());
        next.push_back(t);
      }
    out.swap(next);
  }
  // The product does not come out in order: lists {1},{2} and {0},{3} give {0,1}, {1,3}, {0,2},
  // {2,3}, where {0,2} belongs second.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(FirstUnions, AreTheFirstOfAllUnionsInOrder) {
  std::mt19937 rng(99);
  for (int round = 0; round < 300; round++) {
    // Teams 0..n-1 dealt to lists at random; each list's sets of one size.
    int n = 4 + static_cast<int>(rng() % 14);
    int parts = 1 + static_cast<int>(rng() % 4);
    std::vector<std::vector<int>> owned(static_cast<size_t>(parts));
    for (int t = 0; t < n; t++) owned[rng() % owned.size()].push_back(t);
    std::vector<std::vector<teamset>> lists;
    for (const auto &teams : owned) {
      // With no teams the modulus below would be zero.
      if (teams.empty()) continue;
      size_t size = 1 + rng() % std::min<size_t>(teams.size(), 3);
      std::vector<teamset> list;
      // Five draws less the repeats leave one to five sets; two teams drawn as a pair leave one,
      // which firstunions adds to its fixed part.
      for (int k = 0; k < 5; k++) {
        std::vector<int> pool = teams;
        std::shuffle(pool.begin(), pool.end(), rng);
        teamset s(pool.begin(), pool.begin() + static_cast<long>(size));
        std::sort(s.begin(), s.end());
        if (std::find(list.begin(), list.end(), s) == list.end())
          list.push_back(s);
      }
      // firstunions needs sorted lists: stepping to a list's next set must make the union later.
      std::sort(list.begin(), list.end());
      lists.push_back(list);
    }
    std::vector<teamset> want = allunions(lists);
    // At most four lists of five sets make 625 unions, so a limit of 1000 asks for more than exist
    // and must return them all.
    for (size_t limit : {size_t{0}, size_t{1}, size_t{3}, size_t{1000}}) {
      std::vector<teamset> first(
          want.begin(),
          want.begin() + static_cast<long>(std::min(limit, want.size())));
      EXPECT_EQ(firstunions(lists, limit), first)
          << "round " << round << " limit " << limit;
    }
  }
}

} // namespace
