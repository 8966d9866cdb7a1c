// The conflict graph and the entry points of the largest-set search.
#include "mis.h"

#include <algorithm>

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

// How long the local search runs: short, as the exact search soon finds
// the largest sets itself; longer runs did not make it faster.
static long rounds(int n) {
  return n;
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
  std::vector<int> start = localbest(sub, rounds(sub.n));
  out = exactbest(sub, label, w, start, limit, counting, threads, budget);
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
