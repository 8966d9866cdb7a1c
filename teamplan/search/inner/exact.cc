// The driver of the exact search: numbers the teams in search order, then
// proves the largest size and counts the sets of that size.
#include "exact.h"

#include <algorithm>

#include "bound.h"
#include "branch.h"
#include "order.h"
#include "pool.h"
#include "search/control.h"
#include "search/searchthreads.h"

namespace search {

ordering prepare(searchstate &s, const graph &g, const std::vector<int> &label,
                 const std::vector<int> &start, ordering how,
                 const greedycover *cover) {
  s.n = g.n;
  s.w = std::max(1, (g.n + 63) / 64);
  searchplan plan = planfor(g, how, static_cast<int>(start.size()), cover);
  const std::vector<int> &order = plan.order;
  std::vector<int> position(toindex(g.n));
  for (int i = 0; i < g.n; i++) position[toindex(order[toindex(i)])] = i;
  s.adj.assign(toindex(g.n) * toindex(s.w), 0);
  s.label.resize(toindex(g.n));
  for (int i = 0; i < g.n; i++) {
    int a = order[toindex(i)];
    s.label[toindex(i)] = label[toindex(a)];
    bitword *r = &s.adj[toindex(i) * toindex(s.w)];
    eachbit(graphrow(g, a), g.words,
            [&](int b) { addbit(r, position[toindex(b)]); });
  }
  for (int v : start) s.best.push_back(position[toindex(v)]);
  s.tightrules = plan.tightrules;
  s.tightproof = plan.tightproof;
  s.candidates.resize(toindex(g.n) + 2);
  s.branch.resize(toindex(g.n) + 2);
  s.bound.groupof.assign(toindex(g.n), 0);
  s.bound.ruledoutby.assign(toindex(g.n), 0);
  s.bound.teamround.assign(toindex(g.n), 0);
  return plan.chosen;
}

// The root's bound for sizes from + 1 on (see upperbound), by halving the
// sizes between: a size the bound rules out rules out every larger one,
// and ten tries at most replace one per size (p_hat700-1: 34 tries, a
// sixth of the whole search).
static int rootbound(searchstate &s, const bitword *all, int from) {
  std::vector<int> b;
  // Sizes up to lo are not ruled out; sizes above hi are.
  int lo = from, hi = s.n;
  while (lo < hi) {
    if (s.halt(searchstate::lookticks)) return s.n;
    const int r = lo + (hi - lo + 1) / 2;
    branchteams(s, all, r, b);
    if (b.empty())
      hi = r - 1;
    else
      lo = r;
  }
  return hi;
}

int upperbound(const graph &g, int from, const searchcontrol *control,
               const greedycover *cover) {
  searchstate s;
  std::vector<int> label(toindex(g.n));
  for (int v = 0; v < g.n; v++) label[toindex(v)] = v;
  // The root's bound as the cover order gives it, which is tight on
  // divisions, where it often spares the search.
  prepare(s, g, label, {}, ordering::cliquesfirst, cover);
  s.control = const_cast<searchcontrol *>(control);
  std::vector<bitword> all(toindex(s.w), 0);
  for (int v = 0; v < g.n; v++) addbit(all.data(), v);
  return rootbound(s, all.data(), from);
}

// The result of a search stopped before its proof: the largest sets found.
static largestresult unproven(const searchstate &s, std::size_t limit,
                              int upper) {
  largestresult out;
  out.proven = false;
  out.nodes = s.nodes;
  out.closedsteps = s.closedsteps;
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
  for (int v : s.best) one.push_back(s.label[toindex(v)]);
  std::sort(one.begin(), one.end());
  out.sets.push_back(one);
  out.count = 1;
  return out;
}

// Which largest set a worker met first depends on the scheduling: after a
// shared size-only search, the first one of the plain order instead.
static void firstinorder(searchstate &s, const bitword *all) {
  std::size_t size = s.best.size();
  std::vector<int> found = s.best;
  s.best.clear();
  s.target = static_cast<int>(size);
  s.stopat = size;
  expand(s, 0, all);
  s.stop = false;
  // Stopped before it met one again: any largest set does.
  if (s.halted) s.best = found;
}

// The result of a search that ended with its proof.
static largestresult proven(searchstate &s, const exactparams &params) {
  const int withsize = static_cast<int>(params.with.size());
  largestresult out;
  out.nodes = s.nodes;
  out.closedsteps = s.closedsteps;
  out.start = static_cast<int>(params.start.size()) + withsize;
  if (params.mode == largestmode::count) {
    out.size = s.target + withsize;
    out.count = s.count;
    out.sets = std::move(s.first);
    std::sort(out.sets.begin(), out.sets.end());
  } else {
    out.size = static_cast<int>(s.best.size()) + withsize;
    std::vector<int> one = params.with;
    for (int v : s.best) one.push_back(s.label[toindex(v)]);
    std::sort(one.begin(), one.end());
    out.sets.push_back(one);
  }
  out.upper = out.size;
  return out;
}

// The search exactbest runs, or with params.trial alone on this thread up
// to that many nodes: false when it gave up there.
static bool exactrun(const graph &g, const exactparams &params,
                     largestresult &out, unsigned long long &spent) {
  const int threads = params.threads > 0 ? params.threads : searchthreads();
  const unsigned long long budget = params.alonenodes;
  const std::size_t limit = params.limit;
  const bool counting = params.mode == largestmode::count;
  bool likely = params.guess == startguess::likely;
  searchstate s;
  const ordering chosen =
      prepare(s, g, params.label, params.start, params.order, params.cover);
  s.with = params.with;
  s.limit = limit;
  s.control = params.control;
  s.offset = params.offset;
  // With no sets to keep, a count met again is taken from the table.
  s.counted.on = counting && limit == 0;
  s.counted.w = s.w;
  s.refuted.on = true;
  s.refuted.w = s.w;
  const int known = static_cast<int>(params.start.size());
  const int withsize = static_cast<int>(params.with.size());
  const int upper = std::min(params.upper, g.n);
  std::vector<bitword> all(toindex(s.w), 0);
  for (int v = 0; v < g.n; v++) addbit(all.data(), v);
  // One pass from the root; false when a trial gave up in it. `shared`:
  // the size-only pass ran on workers.
  bool shared = false;
  // A trial gives up in the cliques-first order past its nodes: there
  // longer walks may find a larger start (planted cliques, divisions). In
  // the degree order they found none larger on any graph measured, and
  // the search goes to the end, except for a count from a start the walks
  // did not agree on: longer walks that agree spare it the size-only pass
  // (sanr400_0.5: 79,171 nodes instead of 122,269).
  const bool trial = params.trial > 0 && chosen != ordering::degree;
  if (params.trial > 0 && chosen == ordering::degree && counting && !likely &&
      known < upper)
    return false;
  auto pass = [&](bool sizeonly) {
    if (!trial) {
      bool workers = searchfromroot(s, all.data(), threads, budget);
      if (sizeonly) shared = workers;
      spent = s.nodes;
      return true;
    }
    s.budget = params.trial;
    expand(s, 0, all.data());
    s.budget = ULLONG_MAX;
    spent = s.nodes;
    return !s.stop || s.halted;
  };
  // First prove the largest size, pruning every branch that cannot beat
  // the best set so far; then count, pruning those that cannot reach it.
  // A start as large as the bound needs no proof.
  // Walks that agree two teams or more below a bound within an eighth of
  // their size are proven first (planted cliques: on gen200_p0.9_44 they
  // agree on 40 teams, the bound and the largest size are 44): counting
  // at their size would count the sets of 40 inside the larger ones
  // before it meets one (4,595 nodes, against 976 for both passes), and
  // so near the bound the size-only pass costs little where they are
  // right (san200_0.9_3 184 -> 242 nodes, san400_0.7_2 306 -> 346). One
  // below the bound, division leagues keep their one pass (D200-d16:
  // 27,073 nodes, 27,411 in two).
  const int gap = upper - known;
  if (counting && likely && gap >= 2 && 8 * gap <= known) likely = false;
  if (known >= upper) {
    likely = true;
  } else if (counting && likely) {
    // Counting at the start's size finds any larger set too (and starts
    // over there): one pass instead of two when the start is the largest.
    s.counting = true;
    s.target = known;
    if (!pass(false)) return false;
  } else {
    s.counting = false;
    s.target = known + 1;
    if (!pass(true)) return false;
  }
  if (s.halted) {
    out = unproven(s, limit, upper + withsize);
    return true;
  }
  if (counting && (!likely || known >= upper)) {
    s.counting = true;
    s.largest = true;
    s.target = static_cast<int>(s.best.size());
    if (!pass(false)) return false;
    if (s.halted) {
      out = unproven(s, limit, s.target + withsize);
      return true;
    }
  } else if (shared && static_cast<int>(s.best.size()) > known) {
    firstinorder(s, all.data());
  }
  out = proven(s, params);
  return true;
}

largestresult exactbest(const graph &g, const exactparams &params) {
  exactparams all = params;
  all.trial = 0;
  largestresult out;
  unsigned long long spent = 0;
  exactrun(g, all, out, spent);
  return out;
}

bool exacttrial(const graph &g, const exactparams &params, largestresult &out,
                unsigned long long &spent) {
  spent = 0;
  return exactrun(g, params, out, spent);
}

} // namespace search
