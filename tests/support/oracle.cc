// The oracles: plain recursion and plain counting, with no pruning beyond
// the rule itself, so that they are right by reading.
#include "oracle.h"

#include <algorithm>

// Whether teams a and b meet by either row.
static bool meets(const std::vector<std::vector<bool>> &meet, int a, int b) {
  std::size_t x = static_cast<std::size_t>(a), y = static_cast<std::size_t>(b);
  return meet[x][y] || meet[y][x];
}

// Records chosen, a set of no two teams that meet holding `with`, then
// every such set made by adding teams from `from` on that are not in it.
static void extend(const std::vector<std::vector<bool>> &meet,
                   const std::vector<bool> &required, int from,
                   std::vector<int> &chosen, largest &best) {
  int size = static_cast<int>(chosen.size());
  if (best.count == 0 || size > best.size) {
    best.size = size;
    best.count = 0;
    best.sets.clear();
  }
  if (size == best.size) {
    best.count++;
    std::vector<int> set = chosen;
    std::sort(set.begin(), set.end());
    best.sets.push_back(set);
  }
  int n = static_cast<int>(meet.size());
  for (int v = from; v < n; v++) {
    if (required[static_cast<std::size_t>(v)]) continue;
    bool free = true;
    for (int c : chosen)
      if (meets(meet, c, v)) free = false;
    if (!free) continue;
    chosen.push_back(v);
    extend(meet, required, v + 1, chosen, best);
    chosen.pop_back();
  }
}

largest largestsets(const std::vector<std::vector<bool>> &meet,
                    const std::vector<int> &with) {
  int n = static_cast<int>(meet.size());
  std::vector<bool> required(meet.size(), false);
  std::vector<int> chosen;
  for (int t : with) {
    if (t < 0 || t >= n) return largest();
    if (required[static_cast<std::size_t>(t)]) continue;
    for (int c : chosen)
      if (meets(meet, c, t)) return largest();
    required[static_cast<std::size_t>(t)] = true;
    chosen.push_back(t);
  }
  largest best;
  extend(meet, required, 0, chosen, best);
  std::sort(best.sets.begin(), best.sets.end());
  return best;
}

void eachksubset(int n, int k,
                 const std::function<void(const std::vector<int> &)> &visit) {
  if (k < 0 || k > n) return;
  std::vector<int> set(static_cast<std::size_t>(k));
  for (int i = 0; i < k; i++) set[static_cast<std::size_t>(i)] = i;
  for (;;) {
    visit(set);
    // The last place that can still move up moves up by one; the places
    // after it follow on from it.
    int i = k - 1;
    while (i >= 0 && set[static_cast<std::size_t>(i)] == n - k + i) i--;
    if (i < 0) return;
    set[static_cast<std::size_t>(i)]++;
    for (int j = i + 1; j < k; j++)
      set[static_cast<std::size_t>(j)] =
          set[static_cast<std::size_t>(j - 1)] + 1;
  }
}
