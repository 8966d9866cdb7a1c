// The walk of the fewest-games search over one problem: its state and its
// branch and bound, shared by the counting and the listing passes.
#ifndef TEAMPLAN_SEARCH_FEWESTWALK_H
#define TEAMPLAN_SEARCH_FEWESTWALK_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bigcount.h"
#include "control.h"
#include "fewest.h"
#include "fewestproblem.h"
#include "inner/bits.h"

using search::bitcount;

// One run of the search over a problem.
struct fewestwalk {
  const fewestproblem &p;
  bool listing;      // list sets of exactly `best` games, in order
  std::size_t limit; // when listing: how many sets to list
  uint64_t best;     // fewest games known (games of a set found)
  bigcount count;    // sets found with `best` games
  std::vector<std::vector<int>> sets; // when listing: the sets found
  std::vector<uint64_t> add;    // each position's games against the chosen
  std::vector<int> chosen;      // positions chosen, in order
  std::vector<uint64_t> keys;   // scratch for the bound
  std::vector<uint64_t> zero;   // scratch bitset: candidates adding no game
  unsigned long long nodes = 0; // nodes visited
  bool stopped = false;         // the listing has all it needs, or cut
  fewestcontrol *control;       // none: never stopped from outside
  bool cut = false;             // stopped by the control
  int settled = 0; // first position whose branches at the root are not done

  fewestwalk(const fewestproblem &problem_, bool listing_, std::size_t limit_,
             uint64_t best_, fewestcontrol *control_)
      : p(problem_), listing(listing_), limit(limit_), best(best_),
        add(problem_.base), zero(static_cast<std::size_t>(problem_.words), 0),
        control(control_) {}

  // The chosen positions and v, as ascending team numbers.
  std::vector<int> setof(int v) const {
    std::vector<int> set;
    for (int c : chosen) set.push_back(p.team[static_cast<std::size_t>(c)]);
    set.push_back(p.team[static_cast<std::size_t>(v)]);
    std::sort(set.begin(), set.end());
    return set;
  }

  // The games of position u against position v.
  uint32_t games(int u, int v) const {
    return p.games[static_cast<std::size_t>(u) * static_cast<std::size_t>(p.n) +
                   static_cast<std::size_t>(v)];
  }

  // A whole set of `total` games: the chosen positions and v.
  void found(int v, uint64_t total) {
    if (listing) {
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
    }
    if (total != best) return;
    count += 1;
    // Kept in case the search is stopped: the sets met of the fewest games.
    if (control && sets.size() < limit) sets.push_back(setof(v));
  }

  // Checks the control every 1024 nodes: counts them for the progress line
  // and stops the search once time is up.
  void watch() {
    if (!control || nodes % 1024 != 0) return;
    control->stop.nodes.fetch_add(1024, std::memory_order_relaxed);
    if (timeisup(&control->stop)) cut = stopped = true;
  }

  // The fewest games a set may play that no branch of the search has yet
  // shown it does not beat: best, or the bound over positions from
  // `settled` on, where the branches not yet done lie, if that is lower.
  uint64_t lower() {
    if (p.n - settled < p.pick) return best;
    uint64_t twice = bound(settled, p.pick, p.fixed);
    return std::min(best, twice / 2 + twice % 2);
  }

  // Twice the least games that r more teams from positions q.. can bring
  // to the `cost` games chosen so far.
  uint64_t bound(int q, int r, uint64_t cost) {
    keys.clear();
    int j = std::min(r - 1, p.depth);
    for (int v = q; v < p.n; v++) {
      uint64_t key = 2 * add[static_cast<std::size_t>(v)];
      if (j > 0)
        key +=
            p.smallest[smallestat(p, v, q) + static_cast<std::size_t>(j - 1)];
      keys.push_back(key);
    }
    std::size_t want = static_cast<std::size_t>(r);
    std::nth_element(keys.begin(), keys.begin() + static_cast<long>(want - 1),
                     keys.end());
    uint64_t sum = 2 * cost;
    for (std::size_t i = 0; i < want; i++) sum += keys[i];
    return sum;
  }

  // The number of ways to pick r teams from positions q.. that add no game
  // at all, when a closed form gives it (r at most 3, or candidates that
  // play nobody among themselves); false otherwise.
  bool closedform(int q, int r, bigcount &ways) {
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

  // Picks r more teams from positions q.. to the chosen ones, of `cost`
  // games so far.
  void run(int q, int r, uint64_t cost) {
    if (stopped || p.n - q < r) return;
    nodes++;
    watch();
    if (stopped) return;
    if (bound(q, r, cost) > 2 * best) return;
    if (r == 1) {
      for (int v = q; v < p.n && !stopped; v++)
        found(v, cost + add[static_cast<std::size_t>(v)]);
      return;
    }
    if (!listing && cost == best) {
      bigcount ways;
      if (closedform(q, r, ways)) {
        count += ways;
        return;
      }
    }
    for (int i = q; i + r <= p.n && !stopped; i++) {
      uint64_t now = cost + add[static_cast<std::size_t>(i)];
      if (now > best) continue;
      for (int v = i + 1; v < p.n; v++)
        add[static_cast<std::size_t>(v)] += games(i, v);
      chosen.push_back(i);
      run(i + 1, r - 1, now);
      chosen.pop_back();
      for (int v = i + 1; v < p.n; v++)
        add[static_cast<std::size_t>(v)] -= games(i, v);
      if (chosen.empty() && !stopped) {
        settled = i + 1;
        if (control) control->lower.store(lower(), std::memory_order_relaxed);
      }
    }
  }
};

#endif
