// The fewest-games search's first guess: a set built greedily and mended
// by swaps.
#include "inner/firstguess.h"

#include "control.h"

namespace search {

uint64_t firstguess(const fewestproblem &p, std::vector<int> *set,
                    const searchcontrol *control) {
  std::size_t n = static_cast<std::size_t>(p.n);
  std::vector<uint64_t> against = p.base; // games against the set
  std::vector<bool> in(n, false);
  std::vector<uint64_t> total(n, 0);
  for (std::size_t u = 0; u < n; u++)
    for (std::size_t v = 0; v < n; v++) total[u] += p.games[u * n + v];
  auto take = [&](std::size_t u, bool join) {
    in[u] = join;
    for (std::size_t v = 0; v < n; v++)
      if (join)
        against[v] += p.games[u * n + v];
      else
        against[v] -= p.games[u * n + v];
  };
  uint64_t cost = p.fixed;
  for (int i = 0; i < p.pick; i++) {
    std::size_t pickme = n;
    for (std::size_t v = 0; v < n; v++)
      if (!in[v] &&
          (pickme == n || against[v] < against[pickme] ||
           (against[v] == against[pickme] && total[v] < total[pickme])))
        pickme = v;
    cost += against[pickme];
    take(pickme, true);
  }
  // Swap one team out and one in while that lowers the games.
  for (int round = 0; round < 200 && !timeisup(control); round++) {
    std::size_t leaving = n, joining = n;
    uint64_t gain = 0;
    for (std::size_t u = 0; u < n; u++) {
      if (!in[u]) continue;
      for (std::size_t v = 0; v < n; v++) {
        if (in[v]) continue;
        uint64_t leave = against[u], enter = against[v] - p.games[u * n + v];
        if (leave > enter && leave - enter > gain) {
          gain = leave - enter;
          leaving = u;
          joining = v;
        }
      }
    }
    if (leaving == n) break;
    take(leaving, false);
    take(joining, true);
    cost -= gain;
  }
  if (set) {
    set->clear();
    for (std::size_t v = 0; v < n; v++)
      if (in[v]) set->push_back(static_cast<int>(v));
  }
  return cost;
}

} // namespace search
