// The layered group bound. A pair's games g are at least the sum, over the
// layers' thresholds t1 < t2 < ... up to g, of t(k) - t(k-1). In layer k
// the teams are covered greedily by groups in which every two play at
// least t(k) games; r teams taking a(i) from group i hold at least the sum
// of a(i)(a(i) - 1)/2 such pairs, least when spread evenly: the r smallest
// of 0, 1, 2, ... over each group's teams. Layer one also carries each
// team's games against the teams chosen (the j-th cheapest of a group
// brings them plus j pairs), so its smallest are taken at every node; the
// other layers depend only on the first candidate and r, and are tabled.
#include "groupbound.h"

#include <algorithm>
#include <cstddef>

#include "smallestkeys.h"

namespace search {

namespace {

// The most layers, and the most entries of the table of the others.
const std::size_t mostlayers = 6;
const std::size_t mosttable = 1000000;

// Greedy groups of p's positions in which every two play at least t games:
// from the team that has most such partners left, the partner that has
// most, while one meets all the group. Each group ascending.
std::vector<std::vector<int>> cover(const fewestproblem &p, uint32_t t) {
  std::size_t n = static_cast<std::size_t>(p.n);
  auto games = [&](int u, int v) {
    return p
        .games[static_cast<std::size_t>(u) * n + static_cast<std::size_t>(v)];
  };
  std::vector<int> degree(n, 0), order;
  for (int u = 0; u < p.n; u++) {
    order.push_back(u);
    for (int v = 0; v < p.n; v++)
      if (u != v && games(u, v) >= t) degree[static_cast<std::size_t>(u)]++;
  }
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return degree[static_cast<std::size_t>(a)] >
           degree[static_cast<std::size_t>(b)];
  });
  std::vector<bool> taken(n, false);
  std::vector<std::vector<int>> groups;
  std::vector<int> open;
  for (int v : order) {
    if (taken[static_cast<std::size_t>(v)]) continue;
    std::vector<int> group{v};
    taken[static_cast<std::size_t>(v)] = true;
    open.clear();
    for (int u : order)
      if (!taken[static_cast<std::size_t>(u)] && games(v, u) >= t)
        open.push_back(u);
    while (!open.empty()) {
      int u = open.front(); // the most partners: order is by them
      group.push_back(u);
      taken[static_cast<std::size_t>(u)] = true;
      std::vector<int> still;
      for (std::size_t i = 1; i < open.size(); i++)
        if (games(u, open[i]) >= t) still.push_back(open[i]);
      open.swap(still);
    }
    std::sort(group.begin(), group.end());
    groups.push_back(std::move(group));
  }
  return groups;
}

// The thresholds of the layers: the distinct games a pair plays, or some
// of them spread over their range when there are many.
std::vector<uint32_t> thresholds(const fewestproblem &p) {
  std::vector<uint32_t> values;
  for (uint32_t g : p.games)
    if (g != 0) values.push_back(g);
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  if (values.size() <= mostlayers) return values;
  std::vector<uint32_t> some;
  for (std::size_t i = 0; i < mostlayers; i++)
    some.push_back(values[i * (values.size() - 1) / (mostlayers - 1)]);
  return some;
}

// Adds w times layer's least pairs for every q and r to rest.
void tablelayer(const fewestproblem &p,
                const std::vector<std::vector<int>> &groups, uint64_t w,
                std::vector<uint64_t> &rest) {
  std::size_t n = static_cast<std::size_t>(p.n);
  std::size_t width = static_cast<std::size_t>(p.pick) + 1;
  std::vector<int> groupof(n, 0);
  for (std::size_t g = 0; g < groups.size(); g++)
    for (int v : groups[g])
      groupof[static_cast<std::size_t>(v)] = static_cast<int>(g);
  std::vector<std::size_t> size(groups.size(), 0);
  std::vector<uint64_t> atleast(n + 1, 0); // groups holding more than j
  for (int q = p.n - 1; q >= 0; q--) {
    std::size_t &s =
        size[static_cast<std::size_t>(groupof[static_cast<std::size_t>(q)])];
    atleast[s]++;
    s++;
    // The r smallest of: atleast[0] zeros, atleast[1] ones, ...
    uint64_t sum = 0;
    std::size_t r = 0, j = 0;
    uint64_t left = atleast[0];
    std::size_t at = static_cast<std::size_t>(q) * width;
    while (r < width) {
      while (left == 0 && j + 1 <= n && atleast[j + 1] != 0)
        left = atleast[++j];
      if (left == 0) break; // fewer candidates than picks: no set
      rest[at + r] += w * sum;
      sum += j;
      left--;
      r++;
    }
    for (; r < width; r++) rest[at + r] += w * sum;
  }
}

} // namespace

groupbound makegroupbound(const fewestproblem &p) {
  groupbound b;
  b.pick = p.pick;
  std::vector<uint32_t> layers = thresholds(p);
  if (layers.empty() || p.pick < 1) return b;
  b.least = layers[0];
  b.groups = cover(p, layers[0]);
  std::size_t width = static_cast<std::size_t>(p.pick) + 1;
  if (layers.size() < 2 || static_cast<std::size_t>(p.n) * width > mosttable)
    return b;
  b.rest.assign(static_cast<std::size_t>(p.n) * width, 0);
  for (std::size_t k = 1; k < layers.size(); k++)
    tablelayer(p, cover(p, layers[k]), layers[k] - layers[k - 1], b.rest);
  return b;
}

uint64_t twicegroupbound(const groupbound &b, const std::vector<uint64_t> &add,
                         int q, int r, std::vector<uint64_t> &keys,
                         std::vector<uint64_t> &own) {
  std::size_t want = static_cast<std::size_t>(r);
  smallestkeys smallest(keys, want);
  for (const std::vector<int> &group : b.groups) {
    if (group.back() < q) continue;
    own.clear();
    for (auto it = std::lower_bound(group.begin(), group.end(), q);
         it != group.end(); ++it)
      own.push_back(2 * add[static_cast<std::size_t>(*it)]);
    std::sort(own.begin(), own.end());
    for (std::size_t j = 0; j < own.size(); j++) {
      uint64_t key = own[j] + 2 * static_cast<uint64_t>(j) * b.least;
      if (smallest.full(key)) break; // the group's keys only grow
      smallest.offer(key);
    }
  }
  uint64_t sum = smallest.sum();
  if (!b.rest.empty())
    sum += 2 * b.rest[static_cast<std::size_t>(q) *
                          (static_cast<std::size_t>(b.pick) + 1) +
                      want];
  return sum;
}

} // namespace search
