// The result side of a search: the size it counts or seeks, the count and
// the first sets in order, and what workers tell each other.
#include "results.h"

#include <algorithm>

#include "search/control.h"
#include "unions.h"

namespace search {

bool offer(searchstate &s, const std::vector<int> &set) {
  if (s.first.size() < s.limit) {
    s.first.push_back(set);
    std::push_heap(s.first.begin(), s.first.end());
    return true;
  }
  if (s.limit == 0 || !(set < s.first.front())) return false;
  std::pop_heap(s.first.begin(), s.first.end());
  s.first.back() = set;
  std::push_heap(s.first.begin(), s.first.end());
  return true;
}

// Makes room for sets of league teams as bitsets (s.teambits) and the way
// back from a league team to its search index (s.indexof).
static void marklabels(searchstate &s) {
  if (!s.teambits.empty()) return;
  int top = 0;
  for (int t : s.label) top = std::max(top, t);
  for (int t : s.with) top = std::max(top, t);
  s.teambits.assign(toindex(top / 64 + 1), 0);
  s.indexof.assign(toindex(top + 1), -1);
  for (size_t v = 0; v < s.label.size(); v++)
    s.indexof[toindex(s.label[v])] = static_cast<int>(v);
}

// Puts the current set, in order, into s.scratch; true when it would be
// among the first `limit` so far. Walking the set as a bitset of league
// teams gives its teams in order without a sort, and a set past the worst
// kept one is dropped at its first team that differs.
static bool comesfirst(searchstate &s) {
  marklabels(s);
  bitword *bits = s.teambits.data();
  const int words = static_cast<int>(s.teambits.size());
  for (int t : s.with) addbit(bits, t);
  for (int v : s.chosen) addbit(bits, s.label[toindex(v)]);
  const teamset *worst = s.first.size() == s.limit ? &s.first.front() : nullptr;
  int order = 0; // against the worst: -1 before, 1 after, 0 equal so far
  s.scratch.clear();
  for (int i = 0; i < words && order <= 0; i++)
    for (bitword m = bits[i]; m && order <= 0; m &= m - 1) {
      int t = i * 64 + __builtin_ctzll(m);
      if (worst && order == 0 && s.scratch.size() < worst->size()) {
        int w = (*worst)[s.scratch.size()];
        order = t < w ? -1 : t > w ? 1 : 0;
      }
      s.scratch.push_back(t);
    }
  for (int t : s.with) dropbit(bits, t);
  for (int v : s.chosen) dropbit(bits, s.label[toindex(v)]);
  return !worst || order < 0;
}

void keepfirst(searchstate &s) {
  if (s.limit == 0) return;
  if (comesfirst(s)) offer(s, s.scratch);
}

// Tells the other workers (and the progress display) that a set of `size`
// teams exists.
static void publish(searchstate &s, int size) {
  if (s.control) raiseto(s.control->found, s.offset + size);
  if (!s.known) return;
  int k = s.known->load(std::memory_order_relaxed);
  while (k < size && !s.known->compare_exchange_weak(k, size)) {
  }
}

// What this worker explored so far held no set as large as the size
// another one found (it would have grown), so its count restarts from zero.
void catchup(searchstate &s) {
  if (!s.known) return;
  int k = s.known->load(std::memory_order_relaxed);
  int want = s.counting ? k : k + 1;
  if (want > s.target) {
    s.target = want;
    s.count = 0;
    s.first.clear();
  }
}

void grow(searchstate &s, int have) {
  if (s.counting) {
    s.target = have + 1;
    s.count = 0;
    s.first.clear();
    publish(s, have + 1);
  } else {
    s.best = s.chosen;
    s.target = have + 1;
    publish(s, have);
    if (s.stopat && s.best.size() >= s.stopat) s.stop = true;
  }
}

void atleaf(searchstate &s) {
  int have = static_cast<int>(s.chosen.size());
  if (!s.counting) {
    if (have >= s.target) grow(s, have);
    return;
  }
  if (have > s.target) {
    s.target = have;
    s.count = 0;
    s.first.clear();
    s.best = s.chosen;
    publish(s, have);
  }
  if (have == s.target) {
    s.count += 1;
    keepfirst(s);
  }
}

void atcliques(searchstate &s, std::size_t k) {
  const int total = static_cast<int>(s.chosen.size() + k);
  if (!s.counting) {
    if (total < s.target) return;
    for (std::size_t i = 0; i < k; i++) s.chosen.push_back(s.cliques[i][0]);
    grow(s, total);
    s.chosen.resize(s.chosen.size() - k);
    return;
  }
  if (total > s.target) {
    s.target = total;
    s.count = 0;
    s.first.clear();
    s.best = s.chosen;
    for (std::size_t i = 0; i < k; i++) s.best.push_back(s.cliques[i][0]);
    publish(s, total);
  }
  if (total < s.target) return;
  // The product of the clique sizes, in 64 bits while it fits.
  bigcount product = 1;
  unsigned long long factor = 1;
  for (std::size_t i = 0; i < k; i++) {
    unsigned long long size = s.cliques[i].size();
    if (factor > ULLONG_MAX / size) {
      product *= factor;
      factor = 1;
    }
    factor *= size;
  }
  product *= factor;
  s.count += product;
  if (s.limit == 0) return;
  // With the first sets full, the first completion (the lowest team of
  // each clique) decides most often: when it comes too late, all do.
  if (s.first.size() == s.limit) {
    const size_t base = s.chosen.size();
    for (std::size_t i = 0; i < k; i++) {
      int low = s.cliques[i][0];
      for (int v : s.cliques[i])
        if (s.label[toindex(v)] < s.label[toindex(low)]) low = v;
      s.chosen.push_back(low);
    }
    bool early = comesfirst(s);
    s.chosen.resize(base);
    if (!early) return;
  }
  // The first completions in order: one list per clique, and the current
  // set as a list of one set.
  std::vector<std::vector<teamset>> lists(k + 1);
  teamset fixed = s.with;
  for (int v : s.chosen) fixed.push_back(s.label[toindex(v)]);
  std::sort(fixed.begin(), fixed.end());
  lists[k].push_back(fixed);
  for (std::size_t i = 0; i < k; i++) {
    for (int v : s.cliques[i]) lists[i].push_back({s.label[toindex(v)]});
    std::sort(lists[i].begin(), lists[i].end());
  }
  firstunions(lists, s.limit,
              [&](const teamset &set) { return offer(s, set); });
}

void atpairs(searchstate &s, const bitword *p, unsigned long long missing) {
  s.count += missing;
  if (s.limit == 0 || missing == 0) return;
  // The pairs in order of their league teams; the first one rejected ends
  // it, as every later pair comes after it.
  teamset fixed = s.with;
  for (int v : s.chosen) fixed.push_back(s.label[toindex(v)]);
  // The candidates in league order, by walking their teams as a bitset.
  marklabels(s);
  std::vector<int> &order = s.scratch;
  order.clear();
  eachbit(p, s.w,
          [&](int v) { addbit(s.teambits.data(), s.label[toindex(v)]); });
  eachbit(s.teambits.data(), static_cast<int>(s.teambits.size()),
          [&](int t) { order.push_back(s.indexof[toindex(t)]); });
  for (int v : order) dropbit(s.teambits.data(), s.label[toindex(v)]);
  teamset set;
  for (size_t i = 0; i < order.size(); i++)
    for (size_t j = i + 1; j < order.size(); j++) {
      if (hasbit(s.row(order[i]), order[j])) continue;
      set = fixed;
      set.push_back(s.label[toindex(order[i])]);
      set.push_back(s.label[toindex(order[j])]);
      std::sort(set.begin(), set.end());
      if (!offer(s, set)) return;
    }
}

bool countedbefore(searchstate &s, const bitword *p, subtree &t) {
  t.noted = s.counted.on && s.counting && !s.tasks && s.count.small();
  if (!t.noted) return false;
  t.needed = s.target - static_cast<int>(s.chosen.size());
  unsigned long long found = 0;
  if (findsubcount(s.counted, p, t.needed, found)) {
    s.count += found;
    return true;
  }
  t.target = s.target;
  t.before = s.count.value();
  return false;
}

void subtreeend(searchstate &s, const bitword *p, const subtree &t) {
  if (!t.noted || s.stop || s.target != t.target || !s.count.small()) return;
  keepsubcount(s.counted, p, t.needed, s.count.value() - t.before);
}

// The largest size any worker found, and the counts and first sets of
// those that counted at that size.
void combine(searchstate &s, std::vector<searchstate> &workers) {
  for (searchstate &x : workers) {
    s.nodes += x.nodes;
    s.closedsteps += x.closedsteps;
    s.halted = s.halted || x.halted;
    if (x.best.size() > s.best.size() && s.counting) s.best = x.best;
    if (s.counting) {
      if (x.target > s.target) {
        s.target = x.target;
        s.count = 0;
        s.first.clear();
      }
      if (x.target < s.target) continue;
      s.count += x.count;
      for (auto &set : x.first) s.first.push_back(std::move(set));
    } else if (x.best.size() > s.best.size()) {
      s.best = x.best;
      s.target = x.target;
    }
  }
  if (s.counting) {
    std::sort(s.first.begin(), s.first.end());
    if (s.first.size() > s.limit) s.first.resize(s.limit);
    std::make_heap(s.first.begin(), s.first.end());
  }
}

} // namespace search
