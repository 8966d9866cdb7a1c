// The walk of the fewest-games search: its branch and bound, its bound and
// its closed-form counts of the sets that add no game.
#include "inner/fewestwalk.h"

#include <algorithm>

#include "bits.h"
#include "control.h"

namespace search {

std::vector<int> fewestwalk::setof(int v) const {
  std::vector<int> set;
  for (int c : chosen) set.push_back(p.team[static_cast<std::size_t>(c)]);
  set.push_back(p.team[static_cast<std::size_t>(v)]);
  std::sort(set.begin(), set.end());
  return set;
}

void fewestwalk::found(int v, uint64_t total) {
  if (mode == walkmode::listing) {
    if (total != best) return;
    sets.push_back(setof(v));
    if (sets.size() >= limit) stopped = true;
    return;
  }
  if (total < best) {
    best = total;
    count = bigcount();
    sets.clear();
    if (control) control->found.store(best, std::memory_order_relaxed);
    // Proving, the set that lowered best is the one kept.
    if (mode == walkmode::proving) sets.push_back(setof(v));
  }
  if (total != best || mode == walkmode::proving) return;
  count += 1;
  // Kept in case the search is stopped: the sets met of the fewest games.
  if (control && sets.size() < limit) sets.push_back(setof(v));
}

void fewestwalk::watch() {
  if (!control || nodes % 1024 != 0) return;
  control->stop.nodes.fetch_add(1024, std::memory_order_relaxed);
  if (timeisup(&control->stop)) cut = stopped = true;
}

uint64_t fewestwalk::lower() {
  if (p.n - settled < p.pick) return best;
  uint64_t twice = twicebound(settled, p.pick, p.fixed);
  return std::min(best, twice / 2 + twice % 2);
}

uint64_t fewestwalk::twicebound(int q, int r, uint64_t cost) {
  keys.clear();
  int j = std::min(r - 1, p.depth);
  for (int v = q; v < p.n; v++) {
    uint64_t key = 2 * add[static_cast<std::size_t>(v)];
    if (j > 0)
      key += p.smallest[smallestat(p, v, q) + static_cast<std::size_t>(j - 1)];
    keys.push_back(key);
  }
  std::size_t want = static_cast<std::size_t>(r);
  std::nth_element(keys.begin(), keys.begin() + static_cast<long>(want - 1),
                   keys.end());
  uint64_t sum = 2 * cost;
  for (std::size_t i = 0; i < want; i++) sum += keys[i];
  return sum;
}

bool fewestwalk::zeroways(int q, int r, bigcount &ways) {
  std::size_t words = static_cast<std::size_t>(p.words);
  std::fill(zero.begin(), zero.end(), 0);
  uint32_t m = 0;
  for (int v = q; v < p.n; v++)
    if (add[static_cast<std::size_t>(v)] == 0) {
      zero[static_cast<std::size_t>(v) / 64] |= uint64_t{1} << v % 64;
      m++;
    }
  // Pairs that meet among them, and each one's partners there.
  uint64_t edges = 0, cherries = 0;
  for (int v = q; v < p.n; v++) {
    if (add[static_cast<std::size_t>(v)] != 0) continue;
    const uint64_t *row = &p.meets[static_cast<std::size_t>(v) * words];
    uint64_t degree = 0;
    for (std::size_t w = 0; w < words; w++)
      degree += static_cast<uint64_t>(bitcount(row[w] & zero[w]));
    edges += degree;
    if (degree > 1) cherries += degree * (degree - 1) / 2;
  }
  edges /= 2;
  if (edges == 0) {
    ways = choose(m, static_cast<uint32_t>(r));
    return true;
  }
  if (r > 3) return false;
  uint64_t mm = m;
  if (r == 2) {
    ways = bigcount();
    ways += mm * (mm - 1) / 2 - edges;
    return true;
  }
  // r == 3: triples minus those holding a pair that meets, by inclusion
  // and exclusion over the pairs: e (m - 2) - cherries + triangles.
  uint64_t triangles = 0;
  for (int v = q; v < p.n; v++) {
    if (add[static_cast<std::size_t>(v)] != 0) continue;
    const uint64_t *row = &p.meets[static_cast<std::size_t>(v) * words];
    // Each partner u of v among them, and the partners the two share.
    for (std::size_t w = 0; w < words; w++)
      for (uint64_t bits = row[w] & zero[w]; bits != 0; bits &= bits - 1) {
        std::size_t u =
            w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits));
        const uint64_t *other = &p.meets[u * words];
        for (std::size_t x = 0; x < words; x++)
          triangles +=
              static_cast<uint64_t>(bitcount(row[x] & other[x] & zero[x]));
      }
  }
  triangles /= 6; // each triangle, from each corner, both ways
  uint64_t triples = mm * (mm - 1) * (mm - 2) / 6;
  ways = bigcount();
  ways += triples - (edges * (mm - 2) - cherries + triangles);
  return true;
}

void fewestwalk::extend(int q, int r, uint64_t cost) {
  if (stopped || p.n - q < r) return;
  nodes++;
  watch();
  if (stopped) return;
  if (uselesstwice(twicebound(q, r, cost))) return;
  if (r == 1) {
    for (int v = q; v < p.n && !stopped; v++)
      found(v, cost + add[static_cast<std::size_t>(v)]);
    return;
  }
  if (mode == walkmode::counting && cost == best) {
    bigcount ways;
    if (zeroways(q, r, ways)) {
      count += ways;
      return;
    }
  }
  for (int i = q; i + r <= p.n && !stopped; i++) {
    uint64_t now = cost + add[static_cast<std::size_t>(i)];
    if (useless(now)) continue;
    for (int v = i + 1; v < p.n; v++)
      add[static_cast<std::size_t>(v)] += games(i, v);
    chosen.push_back(i);
    extend(i + 1, r - 1, now);
    chosen.pop_back();
    for (int v = i + 1; v < p.n; v++)
      add[static_cast<std::size_t>(v)] -= games(i, v);
    if (chosen.empty() && !stopped) {
      settled = i + 1;
      if (control) control->lower.store(lower(), std::memory_order_relaxed);
    }
  }
}

} // namespace search
