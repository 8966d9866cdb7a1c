// The teams' games as the fewest-games search sees them, and the tables of
// smallest games its bound reads.
#include "fewestproblem.h"

#include <algorithm>

namespace search {

// Most entries of the table of smallest games, to bound its memory.
const std::size_t tablemost = 4000000;

fewestproblem makeproblem(const gamestable &t, int k,
                          const std::vector<int> &with,
                          const std::vector<int> &order) {
  fewestproblem p;
  p.team = order;
  p.n = static_cast<int>(order.size());
  p.pick = k - static_cast<int>(with.size());
  std::size_t n = static_cast<std::size_t>(p.n);
  p.games.assign(n * n, 0);
  p.base.assign(n, 0);
  p.words = (p.n + 63) / 64;
  std::size_t words = static_cast<std::size_t>(p.words);
  p.meets.assign(n * words, 0);
  for (std::size_t u = 0; u < n; u++) {
    for (std::size_t v = 0; v < n; v++) {
      uint32_t g = gamesof(t, order[u], order[v]);
      p.games[u * n + v] = g;
      if (g != 0 && u != v)
        p.meets[u * words + v / 64] |= uint64_t{1} << v % 64;
    }
    for (int w : with) p.base[u] += gamesof(t, order[u], w);
  }
  for (std::size_t i = 0; i < with.size(); i++)
    for (std::size_t j = i + 1; j < with.size(); j++)
      p.fixed += gamesof(t, with[i], with[j]);
  // A candidate meets at most pick - 1 others among the ones picked with it.
  std::size_t triangle = n * (n + 1) / 2;
  std::size_t most =
      std::max<std::size_t>(1, tablemost / std::max<std::size_t>(1, triangle));
  p.depth = static_cast<int>(std::min<std::size_t>(
      static_cast<std::size_t>(std::max(p.pick - 1, 0)), most));
  if (p.depth == 0) return p;
  std::size_t depth = static_cast<std::size_t>(p.depth);
  p.smallest.assign(triangle * depth, 0);
  std::vector<uint32_t> low; // v's smallest games so far, ascending
  for (int v = 0; v < p.n; v++) {
    low.clear();
    for (int q = p.n - 1; q >= 0; q--) {
      if (q != v) {
        uint32_t g = p.games[static_cast<std::size_t>(v) * n +
                             static_cast<std::size_t>(q)];
        if (low.size() < depth || g < low.back()) {
          low.insert(std::upper_bound(low.begin(), low.end(), g), g);
          if (low.size() > depth) low.pop_back();
        }
      }
      if (q > v) continue;
      std::size_t x = static_cast<std::size_t>(q);
      std::size_t at =
          x * n - x * (x - 1) / 2 + static_cast<std::size_t>(v - q);
      uint32_t sum = 0;
      for (std::size_t j = 0; j < depth; j++) {
        // Fewer candidates than depth: the sums stop growing, which only
        // happens where too few are left to pick from anyway.
        if (j < low.size()) sum += low[j];
        p.smallest[j * triangle + at] = sum;
      }
    }
  }
  return p;
}

bool uniform(const fewestproblem &p) {
  std::size_t n = static_cast<std::size_t>(p.n);
  for (std::size_t u = 0; u < n; u++) {
    if (p.base[u] != p.base[0]) return false;
    for (std::size_t v = 0; v < n; v++)
      if (u != v && p.games[u * n + v] != p.games[1]) return false;
  }
  return true;
}

} // namespace search
