// The fewest-games search's first guess: a set built greedily, mended by
// swaps, then shaken (a few teams swapped at random) and mended again a
// few hundred times, keeping the best set met. A guess at the fewest
// prunes the exact walk from its first node, and stopped early the search
// still shows that set.
#include "firstguess.h"

#include <algorithm>
#include <random>

#include "search/control.h"
#include "startwatch.h"

namespace search {

namespace {

// A set of p.pick teams and each team's games against it.
struct guessset {
  const fewestproblem *p;
  std::vector<uint64_t> against; // games against the set (and `with`)
  std::vector<bool> in;
  std::vector<int> members;
  uint64_t cost = 0;           // games among the set and `with`
  unsigned long long work = 0; // pairs weighed by mend

  explicit guessset(const fewestproblem &problem)
      : p(&problem), against(problem.base),
        in(static_cast<std::size_t>(problem.n), false), cost(problem.fixed) {}

  uint32_t games(std::size_t u, std::size_t v) const {
    return p->games[u * static_cast<std::size_t>(p->n) + v];
  }

  void join(std::size_t u) {
    cost += against[u];
    in[u] = true;
    members.push_back(static_cast<int>(u));
    for (std::size_t v = 0; v < in.size(); v++) against[v] += games(u, v);
  }

  void leave(std::size_t u) {
    in[u] = false;
    for (std::size_t v = 0; v < in.size(); v++) against[v] -= games(u, v);
    cost -= against[u];
    for (int &m : members)
      if (m == static_cast<int>(u)) {
        m = members.back();
        members.pop_back();
        break;
      }
  }

  // The best single swap of a member for a team outside, while it lowers
  // the games.
  void mend(startwatch &watch) {
    std::size_t n = in.size();
    for (int round = 0; round < 200 && !watch.over(); round++) {
      std::size_t leaving = n, joining = n;
      uint64_t gain = 0;
      for (int m : members) {
        std::size_t u = static_cast<std::size_t>(m);
        for (std::size_t v = 0; v < n; v++) {
          if (in[v]) continue;
          uint64_t out = against[u], enter = against[v] - games(u, v);
          if (out > enter && out - enter > gain) {
            gain = out - enter;
            leaving = u;
            joining = v;
          }
        }
      }
      work += members.size() * n;
      if (leaving == n) break;
      leave(leaving);
      join(joining);
    }
  }
};

// How many times the guess is shaken and mended, and the most pairs the
// shaking may weigh (a few milliseconds).
const int shakes = 300;
const unsigned long long mostwork = 20000000;

} // namespace

uint64_t firstguess(const fewestproblem &p, std::vector<int> *set,
                    const searchcontrol *control) {
  std::size_t n = static_cast<std::size_t>(p.n);
  std::vector<uint64_t> total(n, 0);
  for (std::size_t u = 0; u < n; u++)
    for (std::size_t v = 0; v < n; v++) total[u] += p.games[u * n + v];
  guessset now(p);
  for (int i = 0; i < p.pick; i++) {
    std::size_t pickme = n;
    for (std::size_t v = 0; v < n; v++)
      if (!now.in[v] &&
          (pickme == n || now.against[v] < now.against[pickme] ||
           (now.against[v] == now.against[pickme] && total[v] < total[pickme])))
        pickme = v;
    now.join(pickme);
  }
  startwatch watch(control);
  now.mend(watch);
  std::vector<int> best = now.members;
  uint64_t fewest = now.cost;
  // Shaken: one to three members out for teams outside, at random (with a
  // fixed seed, so that a search runs the same each time).
  std::mt19937 random(1);
  int outside = p.n - p.pick;
  unsigned long long work = 0;
  for (int shake = 0; shake < shakes && outside > 0 && fewest > p.fixed &&
                      work < mostwork && !watch.came();
       shake++) {
    int swaps = 1 + static_cast<int>(random() % 3);
    for (int s = 0; s < swaps; s++) {
      std::size_t u =
          static_cast<std::size_t>(now.members[random() % now.members.size()]);
      std::size_t v = u;
      while (now.in[v]) v = random() % n;
      now.leave(u);
      now.join(v);
    }
    now.work = 0;
    now.mend(watch);
    work += now.work;
    if (now.cost < fewest) {
      fewest = now.cost;
      best = now.members;
    } else if (now.cost > fewest + fewest / 8 + 1) {
      // Too far from the best: start the next shake from it again.
      guessset again(p);
      for (int m : best) again.join(static_cast<std::size_t>(m));
      now = std::move(again);
    }
  }
  if (set) {
    *set = best;
    std::sort(set->begin(), set->end());
  }
  return fewest;
}

} // namespace search
