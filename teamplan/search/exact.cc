// The driver of the exact search: numbers the teams in search order, then
// proves the largest size and counts the sets of that size.
#include "exact.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "bound.h"
#include "branch.h"
#include "control.h"
#include "order.h"
#include "pool.h"

int searchthreads() {
  int n = static_cast<int>(std::thread::hardware_concurrency());
  if (n < 1) n = 1;
  if (const char *e = std::getenv("TEAMPLAN_THREADS")) {
    char *end = nullptr;
    long v = std::strtol(e, &end, 10);
    if (end != e && *end == 0 && v >= 1 && v < n) n = static_cast<int>(v);
  }
  return n;
}

void prepare(search &s, const graph &g, const std::vector<int> &label,
             const std::vector<int> &start, bool cliquesfirst) {
  s.n = g.n;
  s.w = std::max(1, (g.n + 63) / 64);
  std::vector<int> order = coverorder(g, cliquesfirst);
  std::vector<int> position(slot(g.n));
  for (int i = 0; i < g.n; i++) position[slot(order[slot(i)])] = i;
  s.adj.assign(slot(g.n) * slot(s.w), 0);
  s.label.resize(slot(g.n));
  for (int i = 0; i < g.n; i++) {
    int a = order[slot(i)];
    s.label[slot(i)] = label[slot(a)];
    word *r = &s.adj[slot(i) * slot(s.w)];
    eachbit(graphrow(g, a), g.words,
            [&](int b) { addbit(r, position[slot(b)]); });
  }
  for (int v : start) s.best.push_back(position[slot(v)]);
  s.candidates.resize(slot(g.n) + 2);
  s.branch.resize(slot(g.n) + 2);
  s.groupof.assign(slot(g.n), 0);
  s.ruledoutby.assign(slot(g.n), 0);
  s.teamround.assign(slot(g.n), 0);
}

// The root's bound for sizes from + 1 on (see upperbound).
static int rootbound(search &s, const word *all, int from) {
  std::vector<int> b;
  for (int r = from + 1; r <= s.n; r++) {
    if (timeisup(s.control)) break;
    bound(s, all, r, b);
    if (b.empty()) return r - 1;
  }
  return s.n;
}

int upperbound(const graph &g, int from, const searchcontrol *control) {
  search s;
  std::vector<int> label(slot(g.n));
  for (int v = 0; v < g.n; v++) label[slot(v)] = v;
  prepare(s, g, label, {});
  s.control = const_cast<searchcontrol *>(control);
  std::vector<word> all(slot(s.w), 0);
  for (int v = 0; v < g.n; v++) addbit(all.data(), v);
  return rootbound(s, all.data(), from);
}

// The result of a search stopped before its proof: the largest sets found.
static bestsets unproven(const search &s, std::size_t limit, int upper) {
  bestsets out;
  out.proven = false;
  out.upper = upper;
  out.size = static_cast<int>(s.best.size() + s.with.size());
  if (s.counting && s.target == static_cast<int>(s.best.size()) &&
      !s.first.empty()) {
    out.count = s.count;
    out.sets = s.first;
    std::sort(out.sets.begin(), out.sets.end());
    if (out.sets.size() > limit)
      out.sets.resize(std::max<std::size_t>(limit, 1));
    return out;
  }
  std::vector<int> one = s.with;
  for (int v : s.best) one.push_back(s.label[slot(v)]);
  std::sort(one.begin(), one.end());
  out.sets.push_back(one);
  out.count = 1;
  return out;
}

bestsets exactbest(const graph &g, const std::vector<int> &label,
                   const std::vector<int> &with, const std::vector<int> &start,
                   std::size_t limit, bool counting, bool likely, int threads,
                   unsigned long long budget, int upper, searchcontrol *control,
                   int offset, bool cliquesfirst) {
  if (threads <= 0) threads = searchthreads();
  search s;
  prepare(s, g, label, start, cliquesfirst);
  s.with = with;
  s.limit = limit;
  s.control = control;
  s.offset = offset;
  const int known = static_cast<int>(start.size());
  const int withsize = static_cast<int>(with.size());
  upper = std::min(upper, g.n);
  std::vector<word> all(slot(s.w), 0);
  for (int v = 0; v < g.n; v++) addbit(all.data(), v);
  // First prove the largest size, pruning every branch that cannot beat
  // the best set so far; then count, pruning those that cannot reach it.
  // A start as large as the bound needs no proof.
  bool shared = false;
  if (known >= upper) {
    likely = true;
  } else if (counting && likely) {
    // Counting at the start's size finds any larger set too (and starts
    // over there): one pass instead of two when the start is the largest.
    s.counting = true;
    s.target = known;
    run(s, all.data(), threads, budget);
  } else {
    s.counting = false;
    s.target = known + 1;
    shared = run(s, all.data(), threads, budget);
  }
  if (s.halted) return unproven(s, limit, upper + withsize);
  if (counting && (!likely || known >= upper)) {
    s.counting = true;
    s.largest = true;
    s.target = static_cast<int>(s.best.size());
    run(s, all.data(), threads, budget);
    if (s.halted) return unproven(s, limit, s.target + withsize);
  } else if (shared && static_cast<int>(s.best.size()) > known) {
    // Which largest set a worker met first depends on the scheduling:
    // take the first one of the plain order instead.
    std::size_t size = s.best.size();
    std::vector<int> found = s.best;
    s.best.clear();
    s.target = static_cast<int>(size);
    s.stopat = size;
    expand(s, 0, all.data());
    s.stop = false;
    // Stopped before it met one again: any largest set does.
    if (s.halted) s.best = found;
  }

  bestsets out;
  out.nodes = s.nodes;
  out.start = known + withsize;
  if (counting) {
    out.size = s.target + withsize;
    out.count = s.count;
    out.sets = std::move(s.first);
    std::sort(out.sets.begin(), out.sets.end());
  } else {
    out.size = static_cast<int>(s.best.size()) + withsize;
    std::vector<int> one = with;
    for (int v : s.best) one.push_back(s.label[slot(v)]);
    std::sort(one.begin(), one.end());
    out.sets.push_back(one);
  }
  out.upper = out.size;
  return out;
}
