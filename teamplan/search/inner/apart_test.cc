// The count apart on its own: each of its rules (lone teams, lone pairs,
// paths and rings, parts, the closed forms of three and four picks, the
// pivot), on cores counted on one word and on the general rows, against an
// enumeration of the sets, coefficient by coefficient.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "search/inner/apartcount.h"
#include "search/inner/apartcounter.h"

namespace {

using namespace search;

// A league for the counter: n teams and the pairs that meet.
struct apartleague {
  std::string name;
  int n = 0;
  std::vector<std::pair<int, int>> pairs;
};

int wordsof(int n) {
  return (n + 63) / 64;
}

std::vector<uint64_t> rowsof(const apartleague &l) {
  std::size_t w = static_cast<std::size_t>(wordsof(l.n));
  std::vector<uint64_t> rows(static_cast<std::size_t>(l.n) * w, 0);
  for (auto [a, b] : l.pairs) {
    std::size_t ua = static_cast<std::size_t>(a),
                ub = static_cast<std::size_t>(b);
    rows[ua * w + ub / 64] |= uint64_t{1} << (ub % 64);
    rows[ub * w + ua / 64] |= uint64_t{1} << (ua % 64);
  }
  return rows;
}

// The sets apart of each size 0..r among `among`, one by one: every set is
// grown by the teams above its last that meet none of it (`open`), and
// those of r - 1 teams count their open teams at once.
void grow(const std::vector<uint64_t> &rows, std::size_t words,
          const std::vector<uint64_t> &open, int size, int r,
          std::vector<uint64_t> &ways) {
  ways[static_cast<std::size_t>(size)]++;
  if (size == r) return;
  if (size + 1 == r) {
    for (uint64_t x : open)
      ways[static_cast<std::size_t>(r)] +=
          static_cast<uint64_t>(__builtin_popcountll(x));
    return;
  }
  std::vector<uint64_t> rest = open, next(words);
  for (std::size_t x = 0; x < words; x++)
    while (rest[x] != 0) {
      std::size_t v =
          x * 64 + static_cast<std::size_t>(__builtin_ctzll(rest[x]));
      rest[x] &= rest[x] - 1;
      for (std::size_t y = 0; y < words; y++)
        next[y] = rest[y] & ~rows[v * words + y];
      grow(rows, words, next, size + 1, r, ways);
    }
}

std::vector<uint64_t> enumerate(const apartleague &l,
                                const std::vector<int> &among, int r) {
  std::size_t words = static_cast<std::size_t>(wordsof(l.n));
  std::vector<uint64_t> rows = rowsof(l), open(words, 0);
  for (int v : among)
    open[static_cast<std::size_t>(v / 64)] |= uint64_t{1} << (v % 64);
  std::vector<uint64_t> ways(static_cast<std::size_t>(r) + 1, 0);
  grow(rows, words, open, 0, r, ways);
  return ways;
}

// The counter's coefficients 0..r for `among`, cores of up to `smallmost`
// teams counted on one word.
std::vector<std::string> counted(const apartleague &l,
                                 const std::vector<int> &among, int r,
                                 int smallmost) {
  std::vector<uint64_t> rows = rowsof(l);
  int words = wordsof(l.n);
  std::vector<uint64_t> set(static_cast<std::size_t>(words), 0);
  for (int v : among)
    set[static_cast<std::size_t>(v / 64)] |= uint64_t{1} << (v % 64);
  apartcounter counter;
  makecounter(counter, rows.data(), words, r, static_cast<int>(among.size()),
              nullptr);
  counter.smallmost = smallmost;
  std::vector<widecount> out(static_cast<std::size_t>(r) + 1, 0);
  counter.poly(set.data(), r, out.data(), 0);
  EXPECT_FALSE(counter.overflow);
  std::vector<std::string> text;
  for (widecount c : out)
    text.push_back(std::to_string(static_cast<unsigned long long>(c)));
  return text;
}

std::vector<std::string> astext(const std::vector<uint64_t> &ways) {
  std::vector<std::string> text;
  for (uint64_t c : ways) text.push_back(std::to_string(c));
  return text;
}

// Checks every coefficient up to r, on one word and on the rows, among
// `among` and among it but its first team.
void check(const apartleague &l, const std::vector<int> &among, int r) {
  std::vector<int> butfirst(among.begin() + 1, among.end());
  for (const std::vector<int> *teams :
       std::vector<const std::vector<int> *>{&among, &butfirst}) {
    std::vector<std::string> expected = astext(enumerate(l, *teams, r));
    EXPECT_EQ(counted(l, *teams, r, 64), expected)
        << l.name << " on one word, r " << r << ", " << teams->size()
        << " teams";
    EXPECT_EQ(counted(l, *teams, r, 0), expected)
        << l.name << " on the rows, r " << r << ", " << teams->size()
        << " teams";
  }
}

void check(const apartleague &l, int r) {
  std::vector<int> all;
  for (int v = 0; v < l.n; v++) all.push_back(v);
  check(l, all, r);
}

// The small graphs whose counts of the closed forms' patterns differ
// (paths of two pairs, triangles, stars, paths of three, 4-cycles,
// triangles with a tail, diamonds, K4s) and larger ones made of them.
std::vector<std::pair<std::string, std::vector<std::pair<int, int>>>>
patterns() {
  return {
      {"pair", {{0, 1}}},
      {"two pairs", {{0, 1}, {2, 3}}},
      {"path of 3", {{0, 1}, {1, 2}}},
      {"triangle", {{0, 1}, {1, 2}, {0, 2}}},
      {"star of 3", {{0, 1}, {0, 2}, {0, 3}}},
      {"path of 4", {{0, 1}, {1, 2}, {2, 3}}},
      {"4-cycle", {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
      {"triangle with a tail", {{0, 1}, {1, 2}, {0, 2}, {2, 3}}},
      {"diamond", {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}}},
      {"K4", {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}},
      {"K5",
       {{0, 1},
        {0, 2},
        {0, 3},
        {0, 4},
        {1, 2},
        {1, 3},
        {1, 4},
        {2, 3},
        {2, 4},
        {3, 4}}},
      {"wheel of 4",
       {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}}},
      {"K2,3", {{0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}}},
      {"star of 4 with a triangle", {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}}},
      {"two triangles at a team",
       {{0, 1}, {1, 2}, {0, 2}, {0, 3}, {3, 4}, {0, 4}}},
      {"5-ring", {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}}},
      {"house", {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {2, 4}, {3, 4}}},
  };
}

// Each pattern alone, among lone teams, and placed at the top of a word
// (teams 59 to 63) or across two words (62 to 66): r up to 6.
TEST(CountApart, EachPatternAgainstTheSets) {
  for (const auto &[name, pairs] : patterns()) {
    for (int at : {0, 3, 59, 62}) {
      apartleague l;
      l.name = name + " at " + std::to_string(at);
      l.n = at + 5 + (at == 3 ? 4 : 0);
      for (auto [a, b] : pairs) l.pairs.emplace_back(a + at, b + at);
      // The pattern's teams, one lone team below and those above them.
      std::vector<int> among;
      if (at > 0) among.push_back(at - 1);
      for (int v = at; v < l.n; v++) among.push_back(v);
      for (int r = 0; r <= 6; r++) check(l, among, r);
    }
  }
}

// Paths and rings of 2 to 12 teams side by side with lone pairs and a
// triangle: the closed forms of chains and of lone pairs, and parts.
TEST(CountApart, ChainsAndPartsAgainstTheSets) {
  for (int k = 2; k <= 12; k++) {
    for (bool ring : {false, true}) {
      if (ring && k < 3) continue;
      apartleague l;
      l.name = std::to_string(k) + (ring ? "-ring" : "-path");
      for (int i = 0; i + 1 < k; i++) l.pairs.emplace_back(i, i + 1);
      if (ring) l.pairs.emplace_back(k - 1, 0);
      // A second chain of k + 1 teams, lone pairs and a lone team.
      for (int i = k; i + 1 < 2 * k + 1; i++) l.pairs.emplace_back(i, i + 1);
      l.pairs.emplace_back(2 * k + 1, 2 * k + 2);
      l.pairs.emplace_back(2 * k + 3, 2 * k + 4);
      l.n = 2 * k + 6;
      apartleague parts = l;
      parts.name += " and a triangle";
      parts.pairs.push_back({l.n, l.n + 1});
      parts.pairs.push_back({l.n + 1, l.n + 2});
      parts.pairs.push_back({l.n, l.n + 2});
      parts.n = l.n + 3;
      for (int r = 0; r <= 8; r++) {
        check(l, r);
        check(parts, r);
      }
    }
  }
}

// Trees (each team below the first meets one team before it, at random or
// as a star, a spider or a caterpillar), alone and beside a ring: counted
// from their leaves up, whole or as parts; up to exactly 64 teams.
TEST(CountApart, TreesAgainstTheSets) {
  std::mt19937 random(43);
  for (int round = 0; round < 40; round++) {
    int n = round % 10 == 9 ? 64 : 4 + static_cast<int>(random() % 26);
    apartleague l;
    l.name = "tree round " + std::to_string(round);
    l.n = n;
    for (int v = 1; v < n; v++) {
      int kind = round % 4, parent = 0; // kind 1: a star
      if (kind == 0)                    // at random
        parent = static_cast<int>(random() % static_cast<unsigned>(v));
      if (kind == 2) parent = v <= 3 ? 0 : v - 3;         // a spider
      if (kind == 3) parent = v % 2 == 1 ? v - 1 : v - 2; // a caterpillar
      l.pairs.emplace_back(parent, v);
    }
    apartleague ring = l;
    ring.name += " and a ring";
    for (int i = 0; i < 5; i++) ring.pairs.emplace_back(n + i, n + (i + 1) % 5);
    ring.n = n + 5;
    int r = n == 64 ? 4 : 8;
    check(l, r);
    check(ring, r);
  }
}

// A forest of a tree, a star, a path and a ring beside lone teams is
// closed where it stands: one node (the count's root), whatever the picks.
TEST(CountApart, TreesPathsAndRingsAreClosedInOneNode) {
  apartleague l;
  l.name = "forest";
  std::mt19937 random(47);
  for (int v = 1; v < 20; v++) // a tree of 20 teams
    l.pairs.emplace_back(static_cast<int>(random() % static_cast<unsigned>(v)),
                         v);
  for (int v = 21; v < 27; v++) l.pairs.emplace_back(20, v);    // a star
  for (int v = 27; v < 35; v++) l.pairs.emplace_back(v, v + 1); // a path
  for (int i = 0; i < 6; i++) l.pairs.emplace_back(36 + i, 36 + (i + 1) % 6);
  l.n = 45; // and three lone teams
  std::vector<uint64_t> rows = rowsof(l), all(1, (uint64_t{1} << 45) - 1);
  std::vector<int> teams;
  for (int v = 0; v < l.n; v++) teams.push_back(v);
  for (int r = 5; r <= 8; r++) {
    bigcount ways;
    unsigned long long nodes = 0;
    ASSERT_EQ(apartcount::counted,
              countapart(rows.data(), 1, all.data(), r, ways, nodes));
    EXPECT_EQ(ways.text(), std::to_string(enumerate(
                               l, teams, r)[static_cast<std::size_t>(r)]))
        << "r " << r;
    EXPECT_EQ(nodes, 1u) << "r " << r;
  }
}

// A counter kept from one count to the next (as a walk keeps one for
// each number of picks) gives every count and node count a new one gives:
// fewer teams, more teams than its tables served, one word or two.
TEST(CountApart, AKeptCounterCountsAsANewOne) {
  std::mt19937 random(53);
  apartcounter kept;
  for (int round = 0; round < 30; round++) {
    // More teams each round on one word, then on two.
    int n = round < 18 ? 10 + 3 * round : 40 + 4 * round;
    int words = wordsof(n);
    apartleague l;
    l.n = n;
    for (int a = 0; a < n; a++)
      for (int b = a + 1; b < n; b++)
        if (random() % static_cast<unsigned>(n) < 3) l.pairs.emplace_back(a, b);
    std::vector<uint64_t> rows = rowsof(l);
    std::vector<uint64_t> among(static_cast<std::size_t>(words), 0);
    for (int v = 0; v < n; v++)
      if (random() % 3 != 0)
        among[static_cast<std::size_t>(v / 64)] |= uint64_t{1} << (v % 64);
    int r = 6;
    bigcount fresh, again;
    unsigned long long freshnodes = 0, keptnodes = 0;
    ASSERT_EQ(apartcount::counted, countapart(rows.data(), words, among.data(),
                                              r, fresh, freshnodes));
    ASSERT_EQ(apartcount::counted,
              countapart(rows.data(), words, among.data(), r, again, keptnodes,
                         nullptr, 1, &kept));
    EXPECT_EQ(again.text(), fresh.text()) << "round " << round;
    EXPECT_EQ(keptnodes, freshnodes) << "round " << round;
  }
}

// Random leagues of one word (up to exactly 64 teams, every one meeting
// some other) and of two, at densities from lone pairs to crowded.
TEST(CountApart, RandomLeaguesAgainstTheSets) {
  std::mt19937 random(41);
  for (int round = 0; round < 60; round++) {
    int n = round % 6 == 0   ? 64
            : round % 6 == 1 ? 65 + static_cast<int>(random() % 40)
                             : 8 + static_cast<int>(random() % 56);
    // Pairs per team on average: 1 to 12.
    double each = 1 + static_cast<double>(random() % 12);
    apartleague l;
    l.name = "round " + std::to_string(round);
    l.n = n;
    std::uniform_real_distribution<double> unit(0, 1);
    for (int a = 0; a < n; a++)
      for (int b = a + 1; b < n; b++)
        if (unit(random) < each / n) l.pairs.emplace_back(a, b);
    if (n == 64) // every team meets one: no lone team at the top
      for (int a = 0; a + 1 < n; a += 2) l.pairs.emplace_back(a, a + 1);
    // As many picks as keep the sets of one fewer below about 10^6.
    double p = each / n, sets = 1;
    int r = 1;
    while (r < 8 && sets * (n - r + 1) / r * std::pow(1 - p, r - 1) < 1e6) {
      sets *= (n - r + 1) / static_cast<double>(r) * std::pow(1 - p, r - 1);
      r++;
    }
    check(l, r);
  }
}

} // namespace
