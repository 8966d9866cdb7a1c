// The search order: teams grouped into cliques of teams that all meet (a
// greedy cover), group after group, so the bound's groups at the top of the
// search are these cliques; teams of small cliques follow in degree order.
#include "order.h"

#include <cstdint>

#include "bits.h"

namespace search {

namespace {

// The search order, and how many teams lead it in cliques of four or more.
std::vector<int> ordered(const graph &g, ordering order, int &grouped) {
  const int w = g.words;
  size_t n = toindex(g.n);
  std::vector<int> degree(n, 0), out, rest;
  std::vector<bitword> left(toindex(w), 0), cand(toindex(w), 0);
  for (int v = 0; v < g.n; v++) {
    addbit(left.data(), v);
    degree[toindex(v)] = countteams(graphrow(g, v), w);
  }
  // Only cliques of four or more (divisions) lead; sparse random leagues
  // have few and search faster in the degree order.
  const size_t big = order == ordering::cliquesfirst ? 4 : SIZE_MAX;
  std::vector<int> clique, candlist;
  while (!noteams(left.data(), w)) {
    int v = -1;
    eachbit(left.data(), w, [&](int u) {
      if (v < 0 || degree[toindex(u)] < degree[toindex(v)]) v = u;
    });
    clique.assign(1, v);
    for (int i = 0; i < w; i++)
      cand[toindex(i)] = left[toindex(i)] & graphrow(g, v)[i];
    while (!noteams(cand.data(), w)) {
      // The candidate meeting most other candidates keeps the clique
      // growing; ties to the lowest team.
      int pick = -1, most = -1;
      eachbit(cand.data(), w, [&](int u) {
        int c = countcommon(graphrow(g, u), cand.data(), w);
        if (c > most) most = c, pick = u;
      });
      clique.push_back(pick);
      for (int i = 0; i < w; i++) cand[toindex(i)] &= graphrow(g, pick)[i];
    }
    for (int u : clique) {
      dropbit(left.data(), u);
      (clique.size() >= big ? out : rest).push_back(u);
      eachcommon(graphrow(g, u), left.data(), w,
                 [&](int x) { degree[toindex(x)]--; });
    }
  }
  // The rest in the degree order among themselves, highest degree last.
  std::vector<bitword> inrest(toindex(w), 0);
  for (int u : rest) addbit(inrest.data(), u);
  for (int u : rest)
    degree[toindex(u)] = countcommon(graphrow(g, u), inrest.data(), w);
  std::vector<int> tail(rest.size());
  for (size_t pos = rest.size(); pos-- > 0;) {
    int pick = -1;
    for (int v : rest)
      if (hasbit(inrest.data(), v) &&
          (pick < 0 || degree[toindex(v)] > degree[toindex(pick)]))
        pick = v;
    dropbit(inrest.data(), pick);
    tail[pos] = pick;
    eachcommon(graphrow(g, pick), inrest.data(), w,
               [&](int u) { degree[toindex(u)]--; });
  }
  grouped = static_cast<int>(out.size());
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

} // namespace

std::vector<int> coverorder(const graph &g, ordering order) {
  int grouped = 0;
  return ordered(g, order, grouped);
}

bool divisionleague(const graph &g) {
  int grouped = 0;
  ordered(g, ordering::cliquesfirst, grouped);
  return 2 * grouped > g.n;
}

} // namespace search
