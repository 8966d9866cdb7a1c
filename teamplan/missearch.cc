// Branch and bound for the largest sets of non-meeting teams, seen as the
// largest cliques of the complement: bitset rows, a bound from covering the
// candidates by groups of teams that all meet each other (each group gives
// at most one team), tightened by unit propagation over those groups.
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "misparts.h"

namespace {

using word = uint64_t;

// Bits set in x, without relying on a popcount instruction being allowed.
int pop(word x) {
  x = x - ((x >> 1) & 0x5555555555555555ULL);
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
  return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

int ones(const word *a, int w) {
  int c = 0;
  for (int i = 0; i < w; i++) c += pop(a[i]);
  return c;
}

bool none(const word *a, int w) {
  for (int i = 0; i < w; i++)
    if (a[i]) return false;
  return true;
}

void set(word *a, int v) {
  a[v >> 6] |= word{1} << (v & 63);
}
void unset(word *a, int v) {
  a[v >> 6] &= ~(word{1} << (v & 63));
}

// The lowest team of a from word i on, or -1.
int first(const word *a, int w, int i = 0) {
  for (; i < w; i++)
    if (a[i]) return i * 64 + __builtin_ctzll(a[i]);
  return -1;
}

// Iterates the teams of a bitset in ascending order.
#define EACH(v, a, w)                                                          \
  for (int wi_ = 0; wi_ < (w); wi_++)                                          \
    for (word m_ = (a)[wi_]; m_; m_ &= m_ - 1)                                 \
      if (int v = wi_ * 64 + __builtin_ctzll(m_); true)

// A subtree left for a worker: the set so far and its candidates.
struct task {
  std::vector<int> chosen;
  std::vector<word> cand;
  int depth = 0;
};

struct search {
  int n = 0, w = 0;
  std::vector<word> adj;  // conflict rows, in search order
  std::vector<int> label; // search index -> league team
  std::vector<int> with;  // league teams in every set, ascending
  std::size_t limit = 0;
  bool counting = true;
  int target = 0; // counting: size counted; else the size sought
  unsigned long long count = 0, nodes = 0;
  std::vector<int> chosen;            // search indices of the current set
  std::vector<int> best;              // not counting: a largest set found
  std::vector<std::vector<int>> heap; // the first sets so far, a max-heap
  std::vector<int> tmp;
  // Per depth: candidates, a child's candidates, branching teams.
  std::vector<std::vector<word>> mem;
  std::vector<std::vector<int>> branch;
  // Scratch of the bound, used between recursions only: the groups'
  // teams, each team's group, the teams in groups, and the propagation.
  std::vector<std::vector<int>> members;
  std::vector<int> grp;
  std::vector<word> left, fit, ing;
  std::vector<char> live, state;
  std::vector<int> cnt, queue, seq, seqgroup, fixed, stack, singles, killer;
  std::vector<unsigned> gstamp, xstamp, hseen;
  std::vector<int> hits; // per group: conflicts of a team being moved
  unsigned stamp = 0, hstamp = 0;
  // Sharing between workers: the largest size known to exist, in search
  // teams (null when alone).
  std::atomic<int> *known = nullptr;
  bool stop = false;                      // abandon the search
  unsigned long long budget = ULLONG_MAX; // nodes before stopping
  std::size_t stopat = 0;                 // not counting: stop at this size
  std::vector<task> *tasks = nullptr;     // gathering subtrees at splitdepth
  int splitdepth = 0;

  const word *row(int v) const {
    return &adj[static_cast<size_t>(v) * static_cast<size_t>(w)];
  }
};

// Keeps the current set when it is among the first `limit` so far.
void keep(search &s) {
  if (s.limit == 0) return;
  if (s.heap.size() == s.limit) {
    // A set whose smallest team is past the worst kept set's first team
    // comes after it: skip the sort.
    int low = s.with.empty() ? INT_MAX : s.with[0];
    for (int v : s.chosen) low = std::min(low, s.label[static_cast<size_t>(v)]);
    if (!s.heap.front().empty() && low > s.heap.front()[0]) return;
  }
  s.tmp = s.with;
  for (int v : s.chosen) s.tmp.push_back(s.label[static_cast<size_t>(v)]);
  std::sort(s.tmp.begin(), s.tmp.end());
  if (s.heap.size() < s.limit) {
    s.heap.push_back(s.tmp);
    std::push_heap(s.heap.begin(), s.heap.end());
  } else if (s.tmp < s.heap.front()) {
    std::pop_heap(s.heap.begin(), s.heap.end());
    s.heap.back() = s.tmp;
    std::push_heap(s.heap.begin(), s.heap.end());
  }
}

// Tells the other workers that a set of `size` teams exists.
void publish(search &s, int size) {
  if (!s.known) return;
  int k = s.known->load(std::memory_order_relaxed);
  while (k < size && !s.known->compare_exchange_weak(k, size)) {
  }
}

// Takes up a larger size another worker found. What this worker explored
// so far held no set that large (it would have raised), so its count
// restarts from zero.
void sync(search &s) {
  if (!s.known) return;
  int k = s.known->load(std::memory_order_relaxed);
  int want = s.counting ? k : k + 1;
  if (want > s.target) {
    s.target = want;
    s.count = 0;
    s.heap.clear();
  }
}

// A set of `have` teams exists with candidates left: the size sought grows.
void raise(search &s, int have) {
  if (s.counting) {
    s.target = have + 1;
    s.count = 0;
    s.heap.clear();
    publish(s, have + 1);
  } else {
    s.best = s.chosen;
    s.target = have + 1;
    publish(s, have);
    if (s.stopat && s.best.size() >= s.stopat) s.stop = true;
  }
}

// The current set can take no more teams.
void finish(search &s) {
  int have = static_cast<int>(s.chosen.size());
  if (!s.counting) {
    if (have >= s.target) raise(s, have);
    return;
  }
  if (have > s.target) {
    s.target = have;
    s.count = 0;
    s.heap.clear();
    publish(s, have);
  }
  if (have == s.target) {
    s.count++;
    keep(s);
  }
}

// Tries to fit v into the groups without a new group: into a group whose
// teams it all meets, by moving v's one conflict in a group to another, or
// (only when `deep`, instead of the moves) by unit propagation showing that v
// and some groups cannot all give a team (those groups are then closed). True
// when v needs no branch.
// Taking a team rules out the teams it meets, so only the groups holding
// teams it meets are touched.
bool absorb(search &s, int v, bool deep) {
  const int w = s.w;
  if (++s.stamp == 0) {
    // Wrapped: no old mark may pass for a fresh one.
    std::fill(s.gstamp.begin(), s.gstamp.end(), 0u);
    std::fill(s.xstamp.begin(), s.xstamp.end(), 0u);
    s.stamp = 1;
  }
  s.queue.clear();
  s.seq.assign(1, v);
  s.seqgroup.assign(1, -1);
  // open(k) starts group k's count of teams still possible this round.
  auto open = [&](int k) {
    size_t kk = static_cast<size_t>(k);
    if (s.gstamp[kk] != s.stamp) {
      s.gstamp[kk] = s.stamp;
      s.cnt[kk] = static_cast<int>(s.members[kk].size());
      s.state[kk] = s.live[kk] ? 0 : 2;
    }
  };
  // Rules out the teams that seq[t] meets; -2 when one group was left
  // with one team... returns a group left with none, or -1.
  auto take = [&](size_t t) {
    const word *ru = s.row(s.seq[t]);
    for (int i = 0; i < w; i++)
      for (word m = ru[i] & s.ing[static_cast<size_t>(i)]; m; m &= m - 1) {
        int x = i * 64 + __builtin_ctzll(m);
        if (s.xstamp[static_cast<size_t>(x)] == s.stamp) continue;
        int k = s.grp[static_cast<size_t>(x)];
        open(k);
        size_t kk = static_cast<size_t>(k);
        if (s.state[kk] != 0) continue;
        s.xstamp[static_cast<size_t>(x)] = s.stamp;
        s.killer[static_cast<size_t>(x)] = static_cast<int>(t);
        if (--s.cnt[kk] == 0) return k;
        if (s.cnt[kk] == 1) s.queue.push_back(k);
      }
    return -1;
  };
  int fit = take(0);
  if (fit >= 0) {
    s.members[static_cast<size_t>(fit)].push_back(v);
    s.grp[static_cast<size_t>(v)] = fit;
    set(s.ing.data(), v);
    return true;
  }
  // The team of group k not yet ruled out.
  auto survivor = [&](int k) {
    for (int x : s.members[static_cast<size_t>(k)])
      if (s.xstamp[static_cast<size_t>(x)] != s.stamp) return x;
    return -1;
  };
  // Moving the one conflicting team u of some group to a group it fits:
  // only groups of teams u meets can take it, so count u's conflicts per
  // group instead of scanning every group. (The deep pass comes after
  // every team's moves were tried.)
  if (!deep)
    for (int k : s.queue) {
      int u = survivor(k);
      const word *ru = s.row(u);
      if (++s.hstamp == 0) {
        std::fill(s.hseen.begin(), s.hseen.end(), 0u);
        s.hstamp = 1;
      }
      int to = -1;
      for (int i = 0; i < w; i++)
        for (word m = ru[i] & s.ing[static_cast<size_t>(i)]; m; m &= m - 1) {
          int x = i * 64 + __builtin_ctzll(m);
          int j = s.grp[static_cast<size_t>(x)];
          size_t jj = static_cast<size_t>(j);
          if (j == k || !s.live[jj] || (to >= 0 && j > to)) continue;
          if (s.hseen[jj] != s.hstamp) {
            s.hseen[jj] = s.hstamp;
            s.hits[jj] = 0;
          }
          if (++s.hits[jj] == static_cast<int>(s.members[jj].size())) to = j;
        }
      if (to >= 0) {
        auto &mk = s.members[static_cast<size_t>(k)];
        mk.erase(std::find(mk.begin(), mk.end(), u));
        mk.push_back(v);
        s.grp[static_cast<size_t>(v)] = k;
        set(s.ing.data(), v);
        s.members[static_cast<size_t>(to)].push_back(u);
        s.grp[static_cast<size_t>(u)] = to;
        return true;
      }
    }
  if (!deep) return false;
  // Groups of one team untouched by v are units too.
  for (int k : s.singles) {
    open(k);
    if (s.state[static_cast<size_t>(k)] == 0 &&
        s.cnt[static_cast<size_t>(k)] == 1)
      s.queue.push_back(k);
  }
  // Unit propagation: a group left with one team must give it, which rules
  // out more, until a group is left with none.
  int conflict = -1;
  for (size_t qi = 0; qi < s.queue.size() && conflict < 0; qi++) {
    int k = s.queue[qi];
    size_t kk = static_cast<size_t>(k);
    if (s.state[kk] != 0) continue;
    int u = survivor(k);
    s.state[kk] = 1;
    s.fixed[kk] = u;
    s.seq.push_back(u);
    s.seqgroup.push_back(k);
    conflict = take(s.seq.size() - 1);
  }
  if (conflict < 0) return false;
  // Close only the groups the conflict depends on: for each ruled-out team
  // of an involved group, the group of the team that ruled it out.
  s.stack.assign(1, conflict);
  s.state[static_cast<size_t>(conflict)] = 3;
  while (!s.stack.empty()) {
    int k = s.stack.back();
    s.stack.pop_back();
    s.live[static_cast<size_t>(k)] = 0;
    int keepv = s.state[static_cast<size_t>(k)] == 4
                    ? s.fixed[static_cast<size_t>(k)]
                    : -1;
    for (int x : s.members[static_cast<size_t>(k)]) {
      if (x == keepv) continue;
      int j = s.seqgroup[static_cast<size_t>(s.killer[static_cast<size_t>(x)])];
      if (j >= 0 && s.state[static_cast<size_t>(j)] == 1) {
        s.state[static_cast<size_t>(j)] = 4;
        s.stack.push_back(j);
      }
    }
  }
  return true;
}

// Covers the candidates p by r - 1 groups of mutually meeting teams (each
// gives at most one team to a set) and leaves in b the teams that fit no
// group: only they need a branch, as the rest cannot give r teams.
void bound(search &s, const word *p, int r, std::vector<int> &b) {
  const int w = s.w;
  const int q = r - 1;
  const size_t qq = static_cast<size_t>(q);
  b.clear();
  if (s.members.size() < qq) {
    s.members.resize(qq);
    s.live.resize(qq);
    s.state.resize(qq);
    s.fixed.resize(qq);
    s.cnt.resize(qq);
    s.gstamp.resize(qq, 0);
    s.hseen.resize(qq, 0);
    s.hits.resize(qq, 0);
  }
  s.left.assign(p, p + w);
  s.ing.assign(static_cast<size_t>(w), 0);
  s.fit.resize(static_cast<size_t>(w));
  s.singles.clear();
  word *u = s.left.data();
  word *f = s.fit.data();
  for (int k = 0; k < q; k++) {
    if (none(u, w)) return;
    auto &mk = s.members[static_cast<size_t>(k)];
    mk.clear();
    std::copy(u, u + w, f);
    for (int v = first(f, w); v >= 0; v = first(f, w, v >> 6)) {
      mk.push_back(v);
      s.grp[static_cast<size_t>(v)] = k;
      unset(u, v);
      const word *rv = s.row(v);
      for (int i = 0; i < w; i++) f[i] &= rv[i];
    }
    for (int i = 0; i < w; i++) s.ing[static_cast<size_t>(i)] |= p[i] & ~u[i];
    s.live[static_cast<size_t>(k)] = 1;
    if (mk.size() == 1) s.singles.push_back(k);
  }
  // Every team's moves first: the propagation closes groups for good, and
  // a closed group takes no team a later move would have put there.
  EACH(v, u, w) {
    if (!absorb(s, v, false)) b.push_back(v);
  }
  size_t nb = 0;
  for (int v : b)
    if (!absorb(s, v, true)) b[nb++] = v;
  b.resize(nb);
}

// True when every two candidates meet.
bool allmeet(const search &s, const word *p) {
  EACH(v, p, s.w) {
    const word *rv = s.row(v);
    for (int i = 0; i < s.w; i++) {
      word others = p[i];
      if (i == (v >> 6)) others &= ~(word{1} << (v & 63));
      if (others & ~rv[i]) return false;
    }
  }
  return true;
}

void expand(search &s, int depth, const word *pin) {
  if (s.stop) return;
  if (++s.nodes > s.budget) {
    s.stop = true;
    return;
  }
  const int w = s.w;
  if (s.tasks && depth == s.splitdepth) {
    s.tasks->push_back(task{s.chosen, std::vector<word>(pin, pin + w), depth});
    return;
  }
  sync(s);
  std::vector<word> &m = s.mem[static_cast<size_t>(depth)];
  if (m.size() < 2 * static_cast<size_t>(w))
    m.resize(2 * static_cast<size_t>(w));
  word *p = m.data();
  word *child = p + w;
  std::copy(pin, pin + w, p);
  std::vector<int> &b = s.branch[static_cast<size_t>(depth)];
  const size_t base = s.chosen.size();
  for (;;) {
    // A candidate that meets no other candidate is in every largest set.
    EACH(v, p, w) {
      const word *rv = s.row(v);
      bool alone = true;
      for (int i = 0; i < w && alone; i++) alone = (rv[i] & p[i]) == 0;
      if (alone) s.chosen.push_back(v);
    }
    for (size_t i = base; i < s.chosen.size(); i++) unset(p, s.chosen[i]);
    int have = static_cast<int>(s.chosen.size());
    int np = ones(p, w);
    if (np == 0) {
      finish(s);
      break;
    }
    if (have >= s.target) raise(s, have);
    int r = s.target - have;
    if (np < r) break;
    if (s.counting && r == 1 && allmeet(s, p)) {
      s.count += static_cast<unsigned long long>(np);
      if (s.limit) EACH(v, p, w) {
          s.chosen.push_back(v);
          keep(s);
          s.chosen.pop_back();
        }
      break;
    }
    bound(s, p, r, b);
    const int target = s.target;
    bool again = false;
    for (size_t i = b.size(); i-- > 0;) {
      int v = b[i];
      const word *rv = s.row(v);
      for (int j = 0; j < w; j++) child[j] = p[j] & ~rv[j];
      unset(child, v);
      s.chosen.push_back(v);
      expand(s, depth + 1, child);
      s.chosen.pop_back();
      unset(p, v);
      if (s.stop) break;
      if (s.target != target) {
        again = true; // the bound of this node is out of date
        break;
      }
    }
    if (!again) break;
  }
  s.chosen.resize(base);
}

// The search order: teams grouped into cliques of teams that all meet
// (a greedy cover), group after group, so the bound's groups at the top of
// the search are these cliques.
std::vector<int> coverorder(const graph &g) {
  size_t n = static_cast<size_t>(g.n);
  std::vector<int> deg(n, 0), out;
  std::vector<char> gone(n, 0);
  for (int a = 0; a < g.n; a++)
    for (int b = 0; b < g.n; b++) deg[static_cast<size_t>(a)] += meets(g, a, b);
  std::vector<int> cand, rest;
  // Only cliques of four or more (divisions) lead; sparse random leagues
  // have few and search faster in the degree order.
  const size_t big = 4;
  while (out.size() + rest.size() < n) {
    int v = -1;
    for (int u = 0; u < g.n; u++)
      if (!gone[static_cast<size_t>(u)] &&
          (v < 0 || deg[static_cast<size_t>(u)] < deg[static_cast<size_t>(v)]))
        v = u;
    if (v < 0) break;
    std::vector<int> clique{v};
    cand.clear();
    for (int u = 0; u < g.n; u++)
      if (!gone[static_cast<size_t>(u)] && meets(g, v, u)) cand.push_back(u);
    while (!cand.empty()) {
      // The candidate meeting most other candidates keeps the clique growing.
      size_t bi = 0;
      int bc = -1;
      for (size_t i = 0; i < cand.size(); i++) {
        int c = 0;
        for (int x : cand) c += meets(g, cand[i], x);
        if (c > bc) bc = c, bi = i;
      }
      int u = cand[bi];
      clique.push_back(u);
      std::vector<int> keepc;
      for (int x : cand)
        if (x != u && meets(g, u, x)) keepc.push_back(x);
      cand.swap(keepc);
    }
    for (int u : clique) {
      gone[static_cast<size_t>(u)] = 1;
      if (clique.size() >= big)
        out.push_back(u);
      else
        rest.push_back(u);
      for (int x = 0; x < g.n; x++)
        if (meets(g, u, x)) deg[static_cast<size_t>(x)]--;
    }
  }
  // The rest in the degree order among themselves.
  std::vector<char> isrest(n, 0);
  for (int u : rest) isrest[static_cast<size_t>(u)] = 1;
  std::vector<int> deg2(n, 0);
  for (int a : rest)
    for (int b : rest) deg2[static_cast<size_t>(a)] += meets(g, a, b);
  std::vector<int> tail(rest.size());
  for (size_t pos = rest.size(); pos-- > 0;) {
    int pickv = -1;
    for (int v : rest)
      if (isrest[static_cast<size_t>(v)] &&
          (pickv < 0 ||
           deg2[static_cast<size_t>(v)] > deg2[static_cast<size_t>(pickv)]))
        pickv = v;
    if (pickv < 0) break;
    isrest[static_cast<size_t>(pickv)] = 0;
    tail[pos] = pickv;
    for (int u : rest)
      if (meets(g, pickv, u)) deg2[static_cast<size_t>(u)]--;
  }
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

// Folds the results of workers into s: the largest size any found, and
// the counts and first sets of those that counted at that size.
void combine(search &s, std::vector<search> &workers) {
  for (search &x : workers) {
    s.nodes += x.nodes;
    if (s.counting) {
      if (x.target > s.target) {
        s.target = x.target;
        s.count = 0;
        s.heap.clear();
      }
      if (x.target < s.target) continue;
      s.count += x.count;
      for (auto &set : x.heap) s.heap.push_back(std::move(set));
    } else if (x.best.size() > s.best.size()) {
      s.best = x.best;
      s.target = x.target;
    }
  }
  if (s.counting) {
    std::sort(s.heap.begin(), s.heap.end());
    if (s.heap.size() > s.limit) s.heap.resize(s.limit);
    std::make_heap(s.heap.begin(), s.heap.end());
  }
}

// Runs the search from the root, alone while it stays small (`budget`
// nodes), else on `threads` workers sharing the subtrees two levels down.
// The result does not depend on the scheduling: the size is exact, the
// count and first sets come from the workers that ended at that size.
// True when workers took part.
bool run(search &s, const word *all, int threads, unsigned long long budget) {
  const unsigned long long before = s.nodes;
  if (threads > 1) s.budget = before + budget;
  expand(s, 0, all);
  s.budget = ULLONG_MAX;
  if (!s.stop) return false;
  // Too big to stay alone: what was found so far still stands as a lower
  // bound, but the count starts again.
  s.stop = false;
  s.count = 0;
  s.heap.clear();
  std::vector<task> tasks;
  s.tasks = &tasks;
  s.splitdepth = 2;
  expand(s, 0, all);
  s.tasks = nullptr;
  std::atomic<int> known(s.counting ? s.target
                                    : static_cast<int>(s.best.size()));
  std::atomic<std::size_t> next(0);
  std::vector<search> workers(static_cast<std::size_t>(threads), s);
  for (search &x : workers) {
    x.known = &known;
    x.nodes = 0;
    x.count = 0;
    x.heap.clear();
  }
  auto work = [&](search &x) {
    for (;;) {
      std::size_t i = next.fetch_add(1);
      if (i >= tasks.size()) break;
      x.chosen = tasks[i].chosen;
      expand(x, tasks[i].depth, tasks[i].cand.data());
    }
  };
  std::vector<std::thread> pool;
  for (std::size_t i = 1; i < workers.size(); i++)
    pool.emplace_back(work, std::ref(workers[i]));
  work(workers[0]);
  for (std::thread &t : pool) t.join();
  combine(s, workers);
  return true;
}

} // namespace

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

bestsets exactbest(const graph &g, const std::vector<int> &label,
                   const std::vector<int> &with, const std::vector<int> &start,
                   std::size_t limit, bool counting, bool likely, int threads,
                   unsigned long long budget) {
  if (threads <= 0) threads = searchthreads();
  search s;
  s.n = g.n;
  s.w = std::max(1, (g.n + 63) / 64);
  std::vector<int> ord = coverorder(g);
  std::vector<int> pos(static_cast<size_t>(g.n));
  for (int i = 0; i < g.n; i++)
    pos[static_cast<size_t>(ord[static_cast<size_t>(i)])] = i;
  s.adj.assign(static_cast<size_t>(g.n) * static_cast<size_t>(s.w), 0);
  s.label.resize(static_cast<size_t>(g.n));
  for (int i = 0; i < g.n; i++) {
    int a = ord[static_cast<size_t>(i)];
    s.label[static_cast<size_t>(i)] = label[static_cast<size_t>(a)];
    word *r = &s.adj[static_cast<size_t>(i) * static_cast<size_t>(s.w)];
    for (int b = 0; b < g.n; b++)
      if (meets(g, a, b)) set(r, pos[static_cast<size_t>(b)]);
  }
  s.with = with;
  s.limit = limit;
  int known = static_cast<int>(start.size());
  for (int v : start) s.best.push_back(pos[static_cast<size_t>(v)]);
  s.mem.resize(static_cast<size_t>(g.n) + 2);
  s.grp.assign(static_cast<size_t>(g.n), 0);
  s.killer.assign(static_cast<size_t>(g.n), 0);
  s.xstamp.assign(static_cast<size_t>(g.n), 0);
  s.branch.resize(static_cast<size_t>(g.n) + 2);
  std::vector<word> all(static_cast<size_t>(s.w), 0);
  for (int v = 0; v < g.n; v++) set(all.data(), v);
  // First prove the largest size, pruning every branch that cannot beat
  // the best set so far; then count, pruning those that cannot reach it.
  bool shared = false;
  if (counting && likely) {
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
  if (counting && !likely) {
    s.counting = true;
    s.target = static_cast<int>(s.best.size());
    run(s, all.data(), threads, budget);
  } else if (shared && static_cast<int>(s.best.size()) > known) {
    // Which largest set a worker met first depends on the scheduling:
    // take the first one of the plain order instead.
    std::size_t size = s.best.size();
    s.best.clear();
    s.target = static_cast<int>(size);
    s.stopat = size;
    expand(s, 0, all.data());
    s.stop = false;
  }

  bestsets out;
  out.nodes = s.nodes;
  out.start = known + static_cast<int>(with.size());
  if (counting) {
    out.size = s.target + static_cast<int>(with.size());
    out.count = s.count;
    out.sets = std::move(s.heap);
    std::sort(out.sets.begin(), out.sets.end());
  } else {
    out.size = static_cast<int>(s.best.size() + with.size());
    std::vector<int> one = with;
    for (int v : s.best) one.push_back(s.label[static_cast<size_t>(v)]);
    std::sort(one.begin(), one.end());
    out.sets.push_back(one);
  }
  return out;
}
