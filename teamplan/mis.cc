// Largest independent sets by plain branching over bitsets.
#include "mis.h"

#include <algorithm>

graph makegraph(int n) {
  graph g;
  g.n = n;
  g.words = (n + 63) / 64;
  g.bits.assign(static_cast<size_t>(n) * static_cast<size_t>(g.words), 0);
  return g;
}

static uint64_t *row(graph &g, int v) {
  return &g.bits[static_cast<size_t>(v) * static_cast<size_t>(g.words)];
}

void addedge(graph &g, int a, int b) {
  if (a == b) return;
  row(g, a)[b / 64] |= uint64_t{1} << (b % 64);
  row(g, b)[a / 64] |= uint64_t{1} << (a % 64);
}

bool meets(const graph &g, int a, int b) {
  size_t i = static_cast<size_t>(a) * static_cast<size_t>(g.words) +
             static_cast<size_t>(b / 64);
  return (g.bits[i] >> (b % 64)) & 1;
}

namespace {
struct search {
  const graph &g;
  std::size_t limit;
  bestsets best;
  std::vector<int> chosen;
};
} // namespace

// Extends `chosen` by teams v >= from that meet no chosen team, in
// ascending order, so sets are found in lexicographic order.
static void grow(search &s, std::vector<char> &free, int from) {
  int room = 0;
  for (int v = from; v < s.g.n; v++) room += free[static_cast<size_t>(v)];
  if (static_cast<int>(s.chosen.size()) + room < s.best.size) return;
  for (int v = from; v < s.g.n; v++) {
    if (!free[static_cast<size_t>(v)]) continue;
    std::vector<char> next = free;
    for (int u = v; u < s.g.n; u++)
      if (u == v || meets(s.g, u, v)) next[static_cast<size_t>(u)] = 0;
    s.chosen.push_back(v);
    grow(s, next, v + 1);
    s.chosen.pop_back();
  }
  // A set is maximal-by-size only when counted at the largest size.
  int size = static_cast<int>(s.chosen.size());
  if (size > s.best.size) {
    s.best.size = size;
    s.best.count = 0;
    s.best.sets.clear();
  }
  if (size == s.best.size) {
    s.best.count++;
    if (s.best.sets.size() < s.limit) s.best.sets.push_back(s.chosen);
  }
}

bestsets findbest(const graph &g, const std::vector<int> &with,
                  std::size_t limit) {
  search s{g, limit, {}, {}};
  std::vector<char> free(static_cast<size_t>(g.n), 1);
  for (int w : with)
    for (int u = 0; u < g.n; u++)
      if (u == w || meets(g, u, w)) free[static_cast<size_t>(u)] = 0;
  s.chosen = with;
  std::sort(s.chosen.begin(), s.chosen.end());
  grow(s, free, 0);
  for (auto &set : s.best.sets) std::sort(set.begin(), set.end());
  std::sort(s.best.sets.begin(), s.best.sets.end());
  return s.best;
}
