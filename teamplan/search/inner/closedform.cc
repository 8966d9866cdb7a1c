// Closed forms for connected parts of a few shapes, so that their sets
// are counted and listed without a search:
// - complete multipartite (teams that do not meet form groups, and every
//   two teams of different groups meet: one team, a clique, a star): the
//   largest sets are the largest groups;
// - a path of k teams: k odd, the one set of every other team from an end;
//   k even, k/2 + 1 sets (every other team, switching once to the other
//   parity);
// - a cycle of k >= 4 teams: k even, the two sets of alternate teams; k
//   odd, k sets of (k - 1) / 2 teams, one per place of the double gap.
#include "closedform.h"

#include <algorithm>

#include "bits.h"

namespace search {

namespace {

// Keeps the first `limit` sets (at least one) of `sets`, in order.
void keep(std::vector<std::vector<int>> sets, std::size_t limit,
          largestresult &out) {
  for (auto &set : sets) std::sort(set.begin(), set.end());
  std::sort(sets.begin(), sets.end());
  out.size = static_cast<int>(sets[0].size());
  out.count = sets.size();
  sets.resize(std::min(sets.size(), std::max<std::size_t>(limit, 1)));
  out.sets = std::move(sets);
}

bool multipartite(const graph &g, std::size_t limit, largestresult &out) {
  const int w = g.words;
  std::vector<bitword> all(toindex(w), 0), left(toindex(w), 0),
      group(toindex(w), 0);
  for (int v = 0; v < g.n; v++) addbit(all.data(), v);
  left = all;
  std::vector<std::vector<int>> groups;
  std::size_t largest = 0;
  for (int v = lowest(left.data(), w); v >= 0; v = lowest(left.data(), w)) {
    const bitword *rv = graphrow(g, v);
    for (int i = 0; i < w; i++) group[toindex(i)] = all[toindex(i)] & ~rv[i];
    std::vector<int> teams;
    bool fits = true;
    eachbit(group.data(), w, [&](int u) {
      const bitword *ru = graphrow(g, u);
      for (int i = 0; i < w && fits; i++)
        fits = ru[i] == (all[toindex(i)] & ~group[toindex(i)]);
      teams.push_back(u);
    });
    if (!fits) return false;
    for (int i = 0; i < w; i++) left[toindex(i)] &= ~group[toindex(i)];
    largest = std::max(largest, teams.size());
    groups.push_back(std::move(teams));
  }
  std::vector<std::vector<int>> sets;
  for (auto &teams : groups)
    if (teams.size() == largest) sets.push_back(std::move(teams));
  keep(std::move(sets), limit, out);
  return true;
}

// The teams of a path or cycle in walking order from `from`.
std::vector<int> walk(const graph &g, int from) {
  std::vector<int> order{from};
  int previous = -1, current = from;
  for (;;) {
    int next = -1;
    eachbit(graphrow(g, current), g.words, [&](int u) {
      if (u != previous && next < 0) next = u;
    });
    if (next < 0 || next == from) break;
    order.push_back(next);
    previous = current;
    current = next;
  }
  return order;
}

bool pathorcycle(const graph &g, std::size_t limit, largestresult &out) {
  const int k = g.n;
  long edges = 0;
  int end = -1;
  for (int v = 0; v < k; v++) {
    int d = countteams(graphrow(g, v), g.words);
    if (d > 2) return false;
    if (d == 1 && end < 0) end = v;
    edges += d;
  }
  edges /= 2;
  std::vector<std::vector<int>> sets;
  auto every = [&](const std::vector<int> &order, int from, int to) {
    // Teams at order positions from, from + 2, ... below `to`.
    std::vector<int> set;
    for (int i = from; i < to; i += 2) set.push_back(order[toindex(i)]);
    return set;
  };
  if (edges == k - 1 && end >= 0) {
    std::vector<int> order = walk(g, end);
    if (k % 2) {
      sets.push_back(every(order, 0, k));
    } else {
      for (int j = 0; j <= k / 2; j++) {
        std::vector<int> set = every(order, 0, 2 * j);
        std::vector<int> tail = every(order, 2 * j + 1, k);
        set.insert(set.end(), tail.begin(), tail.end());
        sets.push_back(set);
      }
    }
  } else if (edges == k && end < 0 && k >= 4) {
    std::vector<int> order = walk(g, 0);
    if (k % 2 == 0) {
      sets.push_back(every(order, 0, k));
      sets.push_back(every(order, 1, k));
    } else {
      for (int i = 0; i < k; i++) {
        std::vector<int> set;
        for (int j = 0; j < k / 2; j++)
          set.push_back(order[toindex((i + 2 * j) % k)]);
        sets.push_back(set);
      }
    }
  } else {
    return false;
  }
  keep(std::move(sets), limit, out);
  return true;
}

} // namespace

bool closedform(const graph &g, std::size_t limit, largestresult &out) {
  if (g.n == 0) return false;
  return multipartite(g, limit, out) || pathorcycle(g, limit, out);
}

} // namespace search
