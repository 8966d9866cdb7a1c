// Writing the counts and the names as teampick reads them.
#include "datafiles.h"

#include <cstddef>

#include "teamname.h"

std::string numberstext(const gamelist &s, const std::vector<int> &order) {
  std::size_t n = order.size();
  std::vector<unsigned long> grid(n * n, 0);
  // The inverse of order: {2, 0, 1} gives {1, 2, 0}. It needs order to hold each index from 0 to n
  // - 1 once.
  std::vector<std::size_t> place(n);
  for (std::size_t k = 0; k < n; k++)
    place[static_cast<std::size_t>(order[k])] = k;
  for (const auto &p : s.pairs) {
    std::size_t x = place[static_cast<std::size_t>(p.first.first)];
    std::size_t y = place[static_cast<std::size_t>(p.first.second)];
    // Both mirrored cells are set; pairs without an entry stay 0.
    grid[x * n + y] = grid[y * n + x] = p.second;
  }
  std::string text;
  for (std::size_t x = 0; x < n; x++)
    for (std::size_t y = 0; y < n; y++) {
      text += std::to_string(grid[x * n + y]);
      text += y + 1 < n ? ' ' : '\n';
    }
  return text;
}

// Line k names the team of numberstext's row k only if both get the same order.
std::string teamstext(const gamelist &s, const std::vector<int> &order) {
  std::string text;
  for (int k : order)
    text += s.teams[static_cast<std::size_t>(k)].name.word + "\n";
  return text;
}
