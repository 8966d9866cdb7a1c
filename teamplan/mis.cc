// The conflict graph and the entry points of the largest-set search.
#include "mis.h"

#include <algorithm>
#include <thread>

#include "misparts.h"

graph makegraph(int n) {
  graph g;
  g.n = n;
  g.words = (n + 63) / 64;
  g.bits.assign(static_cast<size_t>(n) * static_cast<size_t>(g.words), 0);
  return g;
}

static uint64_t *row(graph &g, int v) {
  return &g.bits[static_cast<size_t>(v) * static_cast<size_t>(g.words)];
}

void addedge(graph &g, int a, int b) {
  if (a == b) return;
  row(g, a)[b / 64] |= uint64_t{1} << (b % 64);
  row(g, b)[a / 64] |= uint64_t{1} << (a % 64);
}

bool meets(const graph &g, int a, int b) {
  size_t i = static_cast<size_t>(a) * static_cast<size_t>(g.words) +
             static_cast<size_t>(b / 64);
  return (g.bits[i] >> (b % 64)) & 1;
}

// The first set for the exact search: on big leagues the best of several
// local searches from fixed seeds (run side by side when workers are
// allowed), as one walk often stalls a team or two short. Ties go to the
// lower seed, so the start does not depend on the workers. `agree` gets
// how many walks reached the size of the start.
static std::vector<int> localstart(const graph &g, int threads, int &agree) {
  agree = 1;
  if (g.n <= 64) return localbest(g, g.n);
  const int seeds = 16;
  // Past about 150 teams the exact search takes seconds, and longer walks
  // that reach the largest size at the start spare it a second pass.
  const long rounds = (g.n < 150 ? 10L : 300L) * g.n;
  std::vector<std::vector<int>> found(seeds);
  auto walk = [&](int from, int step) {
    for (int i = from; i < seeds; i += step)
      found[static_cast<size_t>(i)] =
          localbest(g, rounds, static_cast<uint64_t>(i));
  };
  int step = std::max(1, std::min(threads, seeds));
  std::vector<std::thread> pool;
  for (int i = 1; i < step; i++) pool.emplace_back(walk, i, step);
  walk(0, step);
  for (std::thread &t : pool) t.join();
  size_t bi = 0;
  for (size_t i = 1; i < found.size(); i++)
    if (found[i].size() > found[bi].size()) bi = i;
  agree = 0;
  for (const auto &f : found) agree += f.size() == found[bi].size();
  return found[bi];
}

// Solves the part of g left once `with` is taken: the teams outside it that
// meet none of it. False when `with` names no team or meets itself.
static bool solve(const graph &g, const std::vector<int> &with,
                  std::size_t limit, bool counting, int threads,
                  unsigned long long budget, bestsets &out) {
  std::vector<int> w = with;
  std::sort(w.begin(), w.end());
  w.erase(std::unique(w.begin(), w.end()), w.end());
  std::vector<char> out_of_play(static_cast<size_t>(std::max(g.n, 0)), 0);
  for (int t : w) {
    if (t < 0 || t >= g.n) return false;
    for (int u : w)
      if (meets(g, t, u)) return false;
    out_of_play[static_cast<size_t>(t)] = 1;
    for (int u = 0; u < g.n; u++)
      if (meets(g, t, u)) out_of_play[static_cast<size_t>(u)] = 1;
  }
  std::vector<int> label;
  for (int u = 0; u < g.n; u++)
    if (!out_of_play[static_cast<size_t>(u)]) label.push_back(u);
  graph sub = makegraph(static_cast<int>(label.size()));
  for (int a = 0; a < sub.n; a++)
    for (int b = a + 1; b < sub.n; b++)
      if (meets(g, label[static_cast<size_t>(a)],
                label[static_cast<size_t>(b)]))
        addedge(sub, a, b);
  if (threads <= 0) threads = searchthreads();
  int agree = 0;
  std::vector<int> start = localstart(sub, threads, agree);
  // Several walks stopping at the same size hint that it is the largest.
  bool likely = agree >= 2;
  out =
      exactbest(sub, label, w, start, limit, counting, likely, threads, budget);
  return true;
}

// Nodes a search runs alone before it is shared among workers: starting
// threads costs more than small searches take.
static const unsigned long long alone = 2000;

bestsets findwith(const graph &g, const std::vector<int> &with,
                  std::size_t limit, bool counting, int threads,
                  unsigned long long budget) {
  bestsets out;
  if (!solve(g, with, limit, counting, threads, budget, out)) return bestsets{};
  return out;
}

bestsets findbest(const graph &g, const std::vector<int> &with,
                  std::size_t limit) {
  return findwith(g, with, limit, true, 0, alone);
}

bestsets findsize(const graph &g, const std::vector<int> &with) {
  return findwith(g, with, 0, false, 0, alone);
}
