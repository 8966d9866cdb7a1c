// The walk of the fewest-games search: its branch and bound, its bound and
// its closed-form counts of the sets that add no game.
#include "fewestwalk.h"

#include <algorithm>

#include "apartcount.h"
#include "search/control.h"
#include "smallestkeys.h"

namespace search {

std::vector<int> fewestwalk::setof(int v) const {
  std::vector<int> set;
  for (int c : chosen) set.push_back(p.team[static_cast<std::size_t>(c)]);
  set.push_back(p.team[static_cast<std::size_t>(v)]);
  // Positions follow search order, so the team numbers come out unsorted.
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
  // adopt clears count and sets and makes total the new best, so outside proving the same set goes
  // on to be counted as the first of its games.
  if (total < best) {
    adopt(total);
    if (shared) lowerto(*shared, total);
    if (control) lowerto(control->found, total);
    // Proving, the set that lowered best is the one kept.
    if (mode == walkmode::proving) sets.push_back(setof(v));
  }
  if (total != best || mode == walkmode::proving) return;
  count += 1;
  // Kept in case the search is stopped: the sets met of the fewest games.
  if (control && sets.size() < limit) sets.push_back(setof(v));
}

void lowerto(std::atomic<uint64_t> &a, uint64_t v) {
  uint64_t k = a.load(std::memory_order_relaxed);
  // A failed exchange reloads k, so the loop ends once another thread has stored v or less.
  while (v < k && !a.compare_exchange_weak(k, v)) {
  }
}

void fewestwalk::watch() {
  if (stops.over(1)) cut = stopped = true;
}

uint64_t fewestwalk::lower() {
  // Too few positions remain for another set, so best is final.
  if (p.n - settled < p.pick) return best;
  uint64_t twice = twicebound(settled, p.pick, p.fixed);
  if (groups)
    twice = std::max(twice, 2 * p.fixed + twicegroupbound(*groups, add, settled,
                                                          p.pick, groupkeys,
                                                          groupown));
  // Half the doubled bound is rounded up because games are whole: 7 gives 4.
  return std::min(best, twice / 2 + twice % 2);
}

uint64_t fewestwalk::twicebound(int q, int r, uint64_t cost) {
  // Each pick meets r - 1 others, and a game between two picks is counted from both ends, so games
  // against the chosen are doubled to match. With r = 3, add 1 and two smallest games summing to
  // 2, each key is 4; three make 12, or 6 games.
  int j = std::min(r - 1, p.depth);
  smallestkeys smallest(keys, static_cast<std::size_t>(r));
  const uint32_t *row = j > 0 ? smallestrow(p, j - 1, q) : nullptr;
  for (int v = q; v < p.n; v++) {
    uint64_t key = 2 * add[static_cast<std::size_t>(v)];
    if (row) key += row[v - q];
    smallest.offer(key);
  }
  return 2 * cost + smallest.sum();
}

bool fewestwalk::zeroways(int q, int r, bigcount &ways) {
  std::fill(zero.begin(), zero.end(), 0);
  for (int v = q; v < p.n; v++)
    if (add[static_cast<std::size_t>(v)] == 0)
      zero[static_cast<std::size_t>(v) / 64] |= uint64_t{1} << v % 64;
  std::size_t at = static_cast<std::size_t>(r);
  // Must grow before the address of counters[at] is taken, since resizing may move the elements.
  if (counters.size() <= at) counters.resize(at + 1);
  apartcount how = countapart(p.meets.data(), p.words, zero.data(), r, ways,
                              countnodes, control ? &control->stop : nullptr,
                              countthreads, &counters[at]);
  if (how == apartcount::stopped) cut = stopped = true;
  return how != apartcount::toobig;
}

bool fewestwalk::enter(int q, int r, uint64_t cost) {
  if (stopped || p.n - q < r) return false;
  nodes++;
  watch();
  if (stopped) return false;
  if (shared) {
    uint64_t known = shared->load(std::memory_order_relaxed);
    // A stale read only delays pruning: what was counted for a higher best is dropped here or left
    // out of the merge.
    if (known < best) adopt(known);
  }
  if (uselesstwice(twicebound(q, r, cost))) return false;
  if (groups && uselesstwice(2 * cost + twicegroupbound(*groups, add, q, r,
                                                        groupkeys, groupown)))
    return false;
  if (r == 1) {
    for (int v = q; v < p.n && !stopped; v++)
      found(v, cost + add[static_cast<std::size_t>(v)]);
    return false;
  }
  // With best already reached, only picks that add no game can still tie, so one bulk count
  // replaces the walk below. If it gives up, the branches are walked.
  if (mode == walkmode::counting && cost == best) {
    bigcount ways;
    if (zeroways(q, r, ways)) {
      count += ways;
      return false;
    }
  }
  return true;
}

void fewestwalk::branch(int i, int r, uint64_t cost) {
  uint64_t now = cost + add[static_cast<std::size_t>(i)];
  if (useless(now)) return;
  // Only later positions can still be picked, so only their sums change; the loop after the walk
  // undoes exactly this, even when stopped.
  for (int v = i + 1; v < p.n; v++)
    add[static_cast<std::size_t>(v)] += games(i, v);
  chosen.push_back(i);
  extend(i + 1, r - 1, now);
  chosen.pop_back();
  for (int v = i + 1; v < p.n; v++)
    add[static_cast<std::size_t>(v)] -= games(i, v);
}

void fewestwalk::extend(int q, int r, uint64_t cost) {
  if (!enter(q, r, cost)) return;
  // Leaves room for the remaining picks: with n = 10 and r = 3, the last i is 7.
  for (int i = q; i + r <= p.n && !stopped; i++) {
    branch(i, r, cost);
    // Nothing chosen means this is the root; a branch cut short must not count as settled.
    if (chosen.empty() && !stopped) {
      settled = i + 1;
      // The listing knows the fewest games: its bound says nothing new.
      if (control && mode != walkmode::listing)
        control->lower.store(lower(), std::memory_order_relaxed);
    }
  }
}

void fewestwalk::adopt(uint64_t known) {
  best = known;
  count = bigcount();
  sets.clear();
}

} // namespace search
