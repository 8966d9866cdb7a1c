// The edit distance with a swap of neighbours as one step, and the near
// misses it finds for commands, options and teams alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nearmiss.h"

namespace {

TEST(NearMiss, EditDistanceCountsASwapAsOneStep) {
  struct {
    const char *a, *b;
    std::size_t most, want;
  } cases[] = {
      {"best", "best", 3, 0},
      {"bset", "best", 3, 1},
      {"chek", "check", 3, 1},
      {"limt", "limit", 3, 1},
      {"lmiit", "limit", 3, 1},
      {"ab", "ba", 3, 1},
      {"abcd", "badc", 3, 2},
      {"kitten", "sitting", 5, 3},
      {"", "abc", 5, 3},
      {"abc", "", 5, 3},
      // Each byte is edited once: "ca" to "abc" is not a swap then an
      // insertion between the swapped pair.
      {"ca", "abc", 5, 3},
      // Counted up to most + 1 only.
      {"kitten", "sitting", 1, 2},
      {"a", "abcdef", 2, 3},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(editdistance(c.a, c.b, c.most), c.want) << c.a << " " << c.b;
    EXPECT_EQ(editdistance(c.b, c.a, c.most), c.want) << c.b << " " << c.a;
  }
}

TEST(NearMiss, FindsSwappedLettersInNamesOfEveryKind) {
  const std::vector<std::string> commands = {"check",  "grid", "best",
                                             "fewest", "page", "import"};
  const std::vector<std::string> teams = {"mets", "lions", "red_sox"};
  struct {
    std::string want;
    const std::vector<std::string> *among;
    std::vector<std::size_t> near;
  } cases[] = {
      {"bset", &commands, {2}}, {"fewset", &commands, {3}},
      {"pgae", &commands, {4}}, {"imoprt", &commands, {5}},
      {"plan", &commands, {}},  {"mtes", &teams, {0}},
      {"loins", &teams, {1}},   {"red_osx", &teams, {2}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(nearmisses(c.want, *c.among), c.near) << c.want;
}

} // namespace
