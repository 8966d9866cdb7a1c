// Splitting a league into parts no game joins: the largest sets of the
// league are the unions of one largest set of each part.
#include "parts.h"

#include "bits.h"

namespace search {

// Floods outward from the lowest team not yet in a part until every team is placed, which also
// orders the parts by lowest team. A team no one meets forms a part alone.
std::vector<std::vector<int>> connectedparts(const graph &g) {
  const int w = g.words;
  std::vector<bitword> left(toindex(w), 0), reached(toindex(w), 0),
      frontier(toindex(w), 0);
  for (int v = 0; v < g.n; v++) addbit(left.data(), v);
  std::vector<std::vector<int>> parts;
  for (int v = lowest(left.data(), w); v >= 0; v = lowest(left.data(), w)) {
    std::fill(reached.begin(), reached.end(), 0);
    addbit(reached.data(), v);
    dropbit(left.data(), v);
    std::vector<int> todo{v};
    while (!todo.empty()) {
      int u = todo.back();
      todo.pop_back();
      const bitword *ru = graphrow(g, u);
      for (int i = 0; i < w; i++) {
        frontier[toindex(i)] = ru[i] & left[toindex(i)];
        left[toindex(i)] &= ~frontier[toindex(i)];
        reached[toindex(i)] |= frontier[toindex(i)];
      }
      eachbit(frontier.data(), w, [&](int x) { todo.push_back(x); });
    }
    std::vector<int> part;
    // Reading the bits, not the flood order, sorts the part: games 0-5 and 5-2 flood as 0, 5, 2
    // but give {0, 2, 5}.
    eachbit(reached.data(), w, [&](int x) { part.push_back(x); });
    parts.push_back(std::move(part));
  }
  return parts;
}

graph subgraph(const graph &g, const std::vector<int> &teams) {
  // Every team in its own place (a league of one part, no picks): a copy,
  // not a walk over every game.
  bool same = static_cast<int>(teams.size()) == g.n;
  for (size_t i = 0; i < teams.size() && same; i++)
    same = teams[i] == static_cast<int>(i);
  if (same) return g;
  graph sub = makegraph(static_cast<int>(teams.size()));
  std::vector<int> position(toindex(g.n), -1);
  for (size_t i = 0; i < teams.size(); i++)
    position[toindex(teams[i])] = static_cast<int>(i);
  for (size_t i = 0; i < teams.size(); i++)
    eachbit(graphrow(g, teams[i]), g.words, [&](int u) {
      int j = position[toindex(u)];
      if (j > static_cast<int>(i)) addedge(sub, static_cast<int>(i), j);
    });
  return sub;
}

} // namespace search
