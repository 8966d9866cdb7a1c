// The entry points of the largest-set search: take the picked teams out,
// find a first set by local search, then search exactly.
#include <algorithm>

#include "exact.h"
#include "local.h"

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
