// The counting shortcuts against brute force: exact counts of any size,
// the first unions of a product, the closed forms, parts no game joins,
// and the rules inside the search, each on leagues built to hit them.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "closedform.h"
#include "exact.h"
#include "local.h"
#include "parts.h"
#include "tests/support/bruteforce.h"
#include "unions.h"

using namespace search;

namespace {

__extension__ typedef unsigned __int128 wide; // an oracle for 64-bit products

// 2^k in decimal, by doubling digit strings: an oracle apart from bigcount.
std::string powerof2(int k) {
  std::string digits = "1"; // lowest digit first
  for (int i = 0; i < k; i++) {
    int carry = 0;
    for (char &d : digits) {
      int v = (d - '0') * 2 + carry;
      d = static_cast<char>('0' + v % 10);
      carry = v / 10;
    }
    if (carry) digits += static_cast<char>('0' + carry);
  }
  return std::string(digits.rbegin(), digits.rend());
}

TEST(BigCount, AddsMultipliesAndWritesInFull) {
  std::mt19937_64 rng(7);
  for (int round = 0; round < 2000; round++) {
    unsigned long long a = rng() >> (rng() % 64), b = rng() >> (rng() % 64);
    wide sum = static_cast<wide>(a) + b;
    wide product = static_cast<wide>(a) * b;
    auto text = [](wide v) {
      std::string s;
      do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
      } while (v);
      return s;
    };
    EXPECT_EQ((bigcount(a) + bigcount(b)).text(), text(sum)) << a << "+" << b;
    EXPECT_EQ((bigcount(a) * bigcount(b)).text(), text(product))
        << a << "*" << b;
    bigcount c = a;
    c += b;
    EXPECT_EQ(c.text(), text(sum));
    EXPECT_EQ(bigcount(a) < bigcount(b), a < b);
    EXPECT_EQ(bigcount(a) == bigcount(b), a == b);
  }
  EXPECT_EQ(bigcount().text(), "0");
  EXPECT_EQ((bigcount(0) * bigcount(5)).text(), "0");
  bigcount power = 1;
  for (int k = 1; k <= 600; k++) {
    power *= 2;
    ASSERT_EQ(power.text(), powerof2(k)) << k;
  }
  // Adding 1 across every digit carries to a new one.
  bigcount below = 1;
  for (int k = 0; k < 128; k++) below *= 2;
  bigcount one = 1;
  bigcount allones = below;
  allones += ~0ULL; // 2^128 + 2^64 - 1
  EXPECT_EQ((allones + one).text(),
            (below + bigcount(~0ULL) + bigcount(1)).text());
  EXPECT_FALSE(below.small());
  EXPECT_TRUE(bigcount(~0ULL).small());
  EXPECT_EQ(bigcount(~0ULL).value(), ~0ULL);
}

// Every union of one set per list, sorted: the oracle for firstunions.
std::vector<teamset> allunions(const std::vector<std::vector<teamset>> &lists) {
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
      if (teams.empty()) continue;
      size_t size = 1 + rng() % std::min<size_t>(teams.size(), 3);
      std::vector<teamset> list;
      for (int k = 0; k < 5; k++) {
        std::vector<int> pool = teams;
        std::shuffle(pool.begin(), pool.end(), rng);
        teamset s(pool.begin(), pool.begin() + static_cast<long>(size));
        std::sort(s.begin(), s.end());
        if (std::find(list.begin(), list.end(), s) == list.end())
          list.push_back(s);
      }
      std::sort(list.begin(), list.end());
      lists.push_back(list);
    }
    std::vector<teamset> want = allunions(lists);
    for (size_t limit : {size_t{0}, size_t{1}, size_t{3}, size_t{1000}}) {
      std::vector<teamset> first(
          want.begin(),
          want.begin() + static_cast<long>(std::min(limit, want.size())));
      EXPECT_EQ(firstunions(lists, limit), first)
          << "round " << round << " limit " << limit;
    }
  }
}

// A graph of n teams from a list of games.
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

// Complete multipartite: teams in groups of the given sizes, every two
// teams of different groups meet. Teams are dealt to groups in a shuffled
// order so that groups are not runs of numbers.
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

// A path or cycle through the teams in a shuffled order.
graph ring(int n, bool closed, std::mt19937 &rng) {
  std::vector<int> order(static_cast<size_t>(n));
  for (int i = 0; i < n; i++) order[static_cast<size_t>(i)] = i;
  std::shuffle(order.begin(), order.end(), rng);
  graph g = makegraph(n);
  for (int i = 0; i + 1 < n; i++)
    addedge(g, order[static_cast<size_t>(i)],
            order[static_cast<size_t>(i + 1)]);
  if (closed) addedge(g, order[0], order[static_cast<size_t>(n - 1)]);
  return g;
}

// Whether a league must have a closed form.
enum class shape { closed, searched, either };

// closedform and both modes of findlargest against the brute force.
void agree(const graph &g, shape kind, const std::string &what) {
  largestresult want = brute(g, {});
  largestresult formed;
  bool shaped = closedform(g, 1000, formed);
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
    std::vector<std::vector<int>> first(
        want.sets.begin(), want.sets.begin() + static_cast<long>(std::min(
                                                   limit, want.sets.size())));
    EXPECT_EQ(got.sets, first) << what << " limit " << limit;
  }
  largestresult size = oneset(g, {});
  EXPECT_EQ(size.size, want.size) << what;
  ASSERT_EQ(size.sets.size(), 1u) << what;
  EXPECT_TRUE(independent(g, size.sets[0])) << what;
  EXPECT_EQ(static_cast<int>(size.sets[0].size()), want.size) << what;
}

TEST(ClosedForm, ShapesMatchBruteForce) {
  std::mt19937 rng(5);
  agree(makegraph(1), shape::closed, "one team");
  for (int n = 2; n <= 12; n++)
    agree(clique(n), shape::closed, "clique " + std::to_string(n));
  for (int leaves = 2; leaves <= 10; leaves++)
    agree(multipartite({1, leaves}, rng), shape::closed,
          "star " + std::to_string(leaves));
  const std::vector<std::vector<int>> groups = {
      {2, 2}, {3, 3, 1}, {2, 4, 4, 1}, {1, 1, 5, 3}, {3, 3, 3, 3}, {6, 2}};
  for (const auto &sizes : groups)
    agree(multipartite(sizes, rng), shape::closed,
          "multipartite " + testing::PrintToString(sizes));
  for (int n = 3; n <= 16; n++)
    agree(ring(n, false, rng), shape::closed, "path " + std::to_string(n));
  for (int n = 4; n <= 16; n++)
    agree(ring(n, true, rng), shape::closed, "cycle " + std::to_string(n));
  // Near misses of each shape go to the search.
  graph chord = makegraph(9);
  for (int i = 0; i < 9; i++) addedge(chord, i, (i + 1) % 9);
  addedge(chord, 0, 4);
  agree(chord, shape::searched, "cycle with a chord");
  graph fork = build(6, {{0, 1}, {1, 2}, {2, 3}, {2, 4}, {4, 5}});
  agree(fork, shape::searched, "a tree with a fork");
  graph almost = makegraph(7);
  for (int a = 0; a < 7; a++)
    for (int b = a + 1; b < 7; b++)
      if (!(a == 0 && b == 1) && !(a == 1 && b == 2)) addedge(almost, a, b);
  agree(almost, shape::searched, "a clique missing two games in a row");
  // A wheel: the hub meets everyone, the rim is a cycle.
  for (int rim = 5; rim <= 9; rim++) {
    graph wheel = makegraph(rim + 1);
    for (int i = 0; i < rim; i++) {
      addedge(wheel, i, (i + 1) % rim);
      addedge(wheel, rim, i);
    }
    agree(wheel, shape::searched, "wheel " + std::to_string(rim));
  }
}

// Several shapes and random pieces side by side, teams interleaved.
TEST(Parts, UnionsOfPartsMatchBruteForce) {
  std::mt19937 rng(31);
  for (int round = 0; round < 80; round++) {
    std::vector<graph> pieces;
    int n = 0;
    while (n < 14) {
      int kind = static_cast<int>(rng() % 5),
          size = 1 + static_cast<int>(rng() % 6);
      graph piece;
      if (kind == 0)
        piece = clique(size);
      else if (kind == 1)
        piece = ring(size + 2, false, rng);
      else if (kind == 2)
        piece = ring(size + 3, true, rng);
      else {
        piece = makegraph(size + 1);
        for (int a = 0; a <= size; a++)
          for (int b = a + 1; b <= size; b++)
            if (rng() % 2) addedge(piece, a, b);
      }
      n += piece.n;
      pieces.push_back(piece);
    }
    std::vector<int> place(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) place[static_cast<size_t>(i)] = i;
    std::shuffle(place.begin(), place.end(), rng);
    graph g = makegraph(n);
    int offset = 0;
    for (const graph &piece : pieces) {
      for (int a = 0; a < piece.n; a++)
        for (int b = a + 1; b < piece.n; b++)
          if (meets(piece, a, b))
            addedge(g, place[static_cast<size_t>(offset + a)],
                    place[static_cast<size_t>(offset + b)]);
      offset += piece.n;
    }
    std::string what = "round " + std::to_string(round);
    largestresult want = brute(g, {});
    for (size_t limit : {size_t{1}, size_t{7}, size_t{100000}}) {
      largestresult got = counted(g, {}, limit);
      EXPECT_EQ(got.size, want.size) << what;
      EXPECT_EQ(got.count, want.count) << what;
      std::vector<std::vector<int>> first(
          want.sets.begin(), want.sets.begin() + static_cast<long>(std::min(
                                                     limit, want.sets.size())));
      EXPECT_EQ(got.sets, first) << what;
    }
    // With a pick: the teams it meets leave their part.
    int pick = static_cast<int>(rng() % static_cast<unsigned>(n));
    largestresult wantwith = brute(g, {pick});
    largestresult gotwith = counted(g, {pick}, 3);
    EXPECT_EQ(gotwith.size, wantwith.size) << what;
    EXPECT_EQ(gotwith.count, wantwith.count) << what;
    EXPECT_EQ(oneset(g, {pick}).size, wantwith.size) << what;
  }
}

TEST(Parts, SplitsIntoConnectedParts) {
  graph g = build(8, {{0, 5}, {5, 2}, {1, 7}, {3, 3}});
  std::vector<std::vector<int>> want = {{0, 2, 5}, {1, 7}, {3}, {4}, {6}};
  EXPECT_EQ(connectedparts(g), want);
  graph sub = subgraph(g, {2, 5, 7});
  EXPECT_EQ(sub.n, 3);
  EXPECT_TRUE(meets(sub, 0, 1));
  EXPECT_FALSE(meets(sub, 1, 2));
  EXPECT_FALSE(meets(sub, 0, 2));
}

// 1000 teams in 500 meeting pairs: 2^500 largest sets, counted in full and
// the first ones listed without visiting the rest.
TEST(Parts, ManyPairsCountInFull) {
  graph g = makegraph(1000);
  for (int a = 0; a < 1000; a += 2) addedge(g, a, a + 1);
  largestresult got = counted(g, {}, 3);
  EXPECT_EQ(got.size, 500);
  EXPECT_EQ(got.count.text(), powerof2(500));
  ASSERT_EQ(got.sets.size(), 3u);
  std::vector<int> evens;
  for (int a = 0; a < 1000; a += 2) evens.push_back(a);
  EXPECT_EQ(got.sets[0], evens);
  evens.back() = 999;
  EXPECT_EQ(got.sets[1], evens);
  evens.back() = 998;
  evens[498] = 997;
  EXPECT_EQ(got.sets[2], evens);
  // With a pick, that pair gives one way only.
  largestresult with = counted(g, {1}, 1);
  EXPECT_EQ(with.size, 500);
  EXPECT_EQ(with.count.text(), powerof2(499));
  EXPECT_EQ(with.sets[0][0], 1);
}

TEST(Parts, EveryoneMeetingIsOneOfAThousand) {
  graph g = clique(1000);
  largestresult got = counted(g, {}, 2);
  EXPECT_EQ(got.size, 1);
  EXPECT_EQ(got.count, 1000u);
  EXPECT_EQ(got.sets, (std::vector<std::vector<int>>{{0}, {1}}));
  EXPECT_EQ(oneset(g, {7}).size, 1);
  EXPECT_EQ(oneset(g, {7}).sets[0], std::vector<int>{7});
}

// A hub that meets one team of each of 20 cliques of three: connected and
// of no closed shape, but once the hub is decided the candidates fall
// apart into cliques, counted as a product (2^20 sets with the hub) in a
// handful of nodes instead of one per set.
TEST(InSearch, CliquesLeftAreCountedAsAProduct) {
  const int cliques = 20;
  graph g = makegraph(3 * cliques + 1);
  const int hub = 3 * cliques;
  for (int c = 0; c < cliques; c++) {
    for (int i = 0; i < 3; i++)
      for (int j = i + 1; j < 3; j++) addedge(g, 3 * c + i, 3 * c + j);
    addedge(g, hub, 3 * c + 1);
  }
  for (int threads : {1, 3}) {
    largestresult got = counted(g, {}, 3, threads, 0);
    EXPECT_EQ(got.size, cliques + 1);
    EXPECT_EQ(got.count, 1u << cliques);
    EXPECT_LT(got.nodes, 1000u);
    std::vector<int> first;
    for (int c = 0; c < cliques; c++) first.push_back(3 * c);
    first.push_back(hub);
    ASSERT_FALSE(got.sets.empty());
    EXPECT_EQ(got.sets[0], first);
    first[cliques - 1] = 3 * cliques - 1;
    EXPECT_EQ(got.sets[1], first);
  }
  // Small enough for the brute force: 5 cliques.
  graph small = makegraph(16);
  for (int c = 0; c < 5; c++) {
    for (int i = 0; i < 3; i++)
      for (int j = i + 1; j < 3; j++) addedge(small, 3 * c + i, 3 * c + j);
    addedge(small, 15, 3 * c + 1);
  }
  agree(small, shape::searched, "hub and five cliques");
}

// Random dense leagues, where teams meeting every candidate are common, and
// leagues with a team meeting everyone, against the brute force.
TEST(InSearch, DenseLeaguesMatchBruteForce) {
  std::mt19937 rng(77);
  for (int round = 0; round < 40; round++) {
    int n = 8 + static_cast<int>(rng() % 12);
    graph g = makegraph(n);
    for (int a = 0; a < n; a++)
      for (int b = a + 1; b < n; b++)
        if (rng() % 100 < 85 || a < 2) addedge(g, a, b);
    agree(g, shape::either, "dense round " + std::to_string(round));
  }
}

// The local search gives sets of teams that do not meet, on sparse and
// dense leagues alike, and reaches the largest size on a small known one.
TEST(LocalSearch, FindsSetsOfTeamsThatDoNotMeet) {
  std::mt19937 rng(3);
  for (int percent : {5, 30, 70, 95, 100})
    for (int n : {1, 2, 40, 130}) {
      graph g = makegraph(n);
      for (int a = 0; a < n; a++)
        for (int b = a + 1; b < n; b++)
          if (static_cast<int>(rng() % 100) < percent) addedge(g, a, b);
      std::vector<int> set = localbest(g, 10L * n, 1);
      EXPECT_TRUE(independent(g, set)) << n << " " << percent;
      EXPECT_TRUE(std::is_sorted(set.begin(), set.end()));
      EXPECT_FALSE(set.empty());
      // Nothing left to add: every team outside meets a member.
      for (int v = 0; v < n; v++) {
        std::vector<int> more = set;
        if (std::count(set.begin(), set.end(), v)) continue;
        more.push_back(v);
        EXPECT_FALSE(independent(g, more)) << n << " " << percent;
      }
    }
  graph full = makegraph(300);
  for (int a = 0; a < 300; a++)
    for (int b = a + 1; b < 300; b++) addedge(full, a, b);
  EXPECT_EQ(localbest(full, 3000, 0).size(), 1u);
}

} // namespace

namespace {

// A search stopped from outside says so, with a true bound and sets of the
// size it found; parts solved by their shape need no search to stop.
TEST(Control, StoppedSearchesGiveWhatTheyFound) {
  graph g = edgefile(std::string(TESTDATA_DIR) + "/R64-k12.edges");
  ASSERT_EQ(g.n, 64);
  for (int how = 0; how < 2; how++) {
    searchstop stop;
    if (how == 0)
      stop.limit(0);
    else
      stop.interrupt();
    searchcontrol control;
    control.stop = &stop;
    for (bool counting : {true, false}) {
      largestrequest request;
      request.limit = 4;
      request.mode = counting ? largestmode::count : largestmode::oneset;
      request.control = &control;
      largestresult got = findlargest(g, request);
      EXPECT_FALSE(got.proven);
      EXPECT_GT(got.size, 0);
      EXPECT_LE(got.size, 15);
      EXPECT_GE(got.upper, 15);
      ASSERT_FALSE(got.sets.empty());
      EXPECT_LE(got.sets.size(), 4u);
      for (const auto &set : got.sets) {
        EXPECT_EQ(static_cast<int>(set.size()), got.size);
        EXPECT_TRUE(independent(g, set));
      }
    }
  }
  // Unstopped, the same entry point proves and counts.
  searchcontrol open;
  largestresult all = counted(g, {}, 4, 0, 2000, &open);
  EXPECT_TRUE(all.proven);
  EXPECT_EQ(all.size, 15);
  EXPECT_EQ(all.upper, 15);
  EXPECT_EQ(all.count, 3u);
  EXPECT_EQ(open.found.load(), 15);
  EXPECT_EQ(open.upper.load(), 15);
  // Pairs are a closed form: proven even when stopped at once.
  graph pairs = makegraph(40);
  for (int a = 0; a < 40; a += 2) addedge(pairs, a, a + 1);
  searchstop now;
  now.limit(0);
  searchcontrol late;
  late.stop = &now;
  largestresult paired = counted(pairs, {}, 2, 0, 2000, &late);
  EXPECT_TRUE(paired.proven);
  EXPECT_EQ(paired.count, 1u << 20);
}

} // namespace
