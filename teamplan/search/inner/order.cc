// The search order. On leagues of divisions: teams grouped into cliques of
// teams that all meet (a greedy cover), group after group, so the bound's
// groups at the top of the search are these cliques; teams of small
// cliques follow in degree order. Elsewhere every team in degree order.
// What tells them apart is the cover's size against a set's: with
// divisions (and planted cliques) every clique gives the largest set a
// team or nearly; on random graphs of uneven degrees the cover has twice
// as many cliques or more, and its order only gets in the way.
#include "order.h"

#include <cstddef>
#include <cstdint>

#include "bits.h"
#include "local.h"

namespace search {

namespace {} // namespace

greedycover coverof(const graph &g) {
  const int w = g.words;
  greedycover out;
  std::vector<int> degree(toindex(g.n), 0);
  std::vector<bitword> left(toindex(w), 0), cand(toindex(w), 0);
  for (int v = 0; v < g.n; v++) {
    addbit(left.data(), v);
    degree[toindex(v)] = countteams(graphrow(g, v), w);
  }
  std::vector<int> clique;
  while (!noteams(left.data(), w)) {
    out.shape.groups++;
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
    const bool big = clique.size() >= 4;
    for (int u : clique) {
      dropbit(left.data(), u);
      out.teams.push_back(u);
      out.big.push_back(big);
      out.shape.grouped += big;
      eachcommon(graphrow(g, u), left.data(), w,
                 [&](int x) { degree[toindex(x)]--; });
    }
  }
  return out;
}

namespace {

// The teams `rest` in the degree order among themselves, highest degree
// last (taken out one by one: the order of a degeneracy, in which each
// team meets the most of those before it); ties to the earliest in rest.
std::vector<int> bydegree(const graph &g, const std::vector<int> &rest) {
  const int w = g.words;
  std::vector<int> degree(toindex(g.n), 0);
  std::vector<bitword> inrest(toindex(w), 0);
  for (int u : rest) addbit(inrest.data(), u);
  for (int u : rest)
    degree[toindex(u)] = countcommon(graphrow(g, u), inrest.data(), w);
  std::vector<int> tail(rest.size());
  // The teams not taken yet, in rest's order: each pick scans only them.
  std::vector<int> alive = rest;
  for (size_t pos = rest.size(); pos-- > 0;) {
    size_t at = 0;
    for (size_t i = 1; i < alive.size(); i++)
      if (degree[toindex(alive[i])] > degree[toindex(alive[at])]) at = i;
    const int pick = alive[at];
    alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(at));
    dropbit(inrest.data(), pick);
    tail[pos] = pick;
    eachcommon(graphrow(g, pick), inrest.data(), w,
               [&](int u) { degree[toindex(u)]--; });
  }
  return tail;
}

// The search order from the cover: cliques first, the teams of cliques
// of four or more in cover order and the others after them in degree
// order; or every team in degree order.
std::vector<int> arrange(const graph &g, const greedycover &c, ordering order) {
  if (order == ordering::degree) {
    // Ties to the lowest team rather than to the cover's order: 3-35 %
    // fewer nodes on the p_hat, brock and keller graphs.
    std::vector<int> teams(toindex(g.n));
    for (int v = 0; v < g.n; v++) teams[toindex(v)] = v;
    return bydegree(g, teams);
  }
  std::vector<int> out, rest;
  for (size_t i = 0; i < c.teams.size(); i++)
    (c.big[i] ? out : rest).push_back(c.teams[i]);
  std::vector<int> tail = bydegree(g, rest);
  out.insert(out.end(), tail.begin(), tail.end());
  return out;
}

} // namespace

ordering ordershape(const leagueshape &shape, int known) {
  // Measured (cover cliques / a largest set): leagues of divisions
  // 1.00-1.04 (1.5 at 30 teams), random leagues with 12 or 16 games a
  // team 1.5-1.7 and johnson16-2-4 1.75, where the cover order is 1.1x
  // to 3x fewer nodes than the degree order; random leagues with 20 to 48
  // games a team 1.87-2.33 (1.2x-1.4x fewer in the degree order), p_hat,
  // brock, sanr and keller graphs 2.0-4.3, where the degree order is 2x
  // to 30x fewer (p_hat300-3 319,251 -> 9,312). The line is drawn at 1.9,
  // not lower: a quick start short of the largest set raises the ratio
  // (san400_0.7_2: 34 cliques, 30 teams, but 18 from quick walks).
  return 10 * shape.groups >= 19 * known ? ordering::degree
                                         : ordering::cliquesfirst;
}

searchplan planfor(const graph &g, ordering how, int known,
                   const greedycover *given) {
  searchplan plan;
  greedycover own;
  if (!given) own = coverof(g);
  const greedycover &cover = given ? *given : own;
  plan.chosen = how;
  if (how == ordering::byshape) {
    if (known < 1) known = static_cast<int>(localbest(g, 0).size());
    plan.chosen = ordershape(cover.shape, known);
  }
  plan.order = arrange(g, cover, plan.chosen);
  // The tight cover's rules pay where divisions make the cover tight deep
  // in the search; on the degree order's leagues they only cost (p_hat,
  // brock, sanr: 10-30 % more nodes with them).
  plan.tightrules =
      2 * cover.shape.grouped > g.n &&
      (how != ordering::byshape || plan.chosen == ordering::cliquesfirst);
  // Proving a size, they pay only where the cover is as tight as
  // divisions make it (groups at most a tenth above the set known:
  // D200-d16 338 nodes with them, 4,235 without); at johnson16-2-4's 1.75
  // they take 224,063 nodes against 31,277, and on gen200_p0.9_44 (1.13),
  // D64-d16 (1.5) and R64-k32 (1.86) 7-45 % more. Counting keeps them:
  // there the tight cover's closed count is what they bring.
  plan.tightproof = plan.tightrules && (how != ordering::byshape ||
                                        10 * cover.shape.groups <= 11 * known);
  return plan;
}

leagueshape shapeof(const graph &g) {
  return coverof(g).shape;
}

std::vector<int> coverorder(const graph &g, ordering order) {
  return arrange(g, coverof(g), order);
}

bool divisionleague(const graph &g) {
  return divisionleague(shapeof(g), g.n);
}

bool divisionleague(const leagueshape &shape, int n) {
  return 2 * shape.grouped > n;
}

} // namespace search
