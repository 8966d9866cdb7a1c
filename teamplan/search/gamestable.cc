// The games table: made empty, filled a pair at a time, read a pair at a
// time.
#include "gamestable.h"

#include <cstddef>

namespace search {

gamestable makegamestable(int n) {
  gamestable t;
  t.n = n;
  t.games.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0);
  return t;
}

void setgames(gamestable &t, int a, int b, uint32_t games) {
  if (a == b) return;
  std::size_t n = static_cast<std::size_t>(t.n);
  std::size_t x = static_cast<std::size_t>(a), y = static_cast<std::size_t>(b);
  t.games[x * n + y] = games;
  t.games[y * n + x] = games;
}

uint32_t gamesof(const gamestable &t, int a, int b) {
  std::size_t n = static_cast<std::size_t>(t.n);
  return t.games[static_cast<std::size_t>(a) * n + static_cast<std::size_t>(b)];
}

} // namespace search
