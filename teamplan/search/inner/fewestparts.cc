// Solving by parts: the teams left are split into the connected parts of
// "meets"; every subset of a part is weighed (its size, its games among
// itself and against the `with` teams), and the parts' tables of "how many
// subsets of size s play g games" are multiplied, up to p.pick teams and
// `most` games. The smallest g with a set of p.pick teams is the fewest.
#include "fewestparts.h"

#include <cstddef>
#include <vector>

#include "bits.h"
#include "walkwatch.h"

namespace search {

namespace {

// The most teams of a part: its 2^size subsets are weighed one by one.
const int mostpart = 20;

// The most entries times steps the product may take.
const unsigned long long mostwork = 200000000;

// The connected parts of p's teams, each a list of positions; empty when a
// part has more than mostpart teams.
std::vector<std::vector<int>> partsof(const fewestproblem &p) {
  std::vector<std::vector<int>> parts;
  std::vector<bool> seen(static_cast<std::size_t>(p.n), false);
  std::size_t words = static_cast<std::size_t>(p.words);
  for (int start = 0; start < p.n; start++) {
    if (seen[static_cast<std::size_t>(start)]) continue;
    std::vector<int> part{start};
    seen[static_cast<std::size_t>(start)] = true;
    for (std::size_t i = 0; i < part.size(); i++) {
      const uint64_t *row = &p.meets[static_cast<std::size_t>(part[i]) * words];
      eachbit(row, p.words, [&](int u) {
        if (seen[static_cast<std::size_t>(u)]) return;
        seen[static_cast<std::size_t>(u)] = true;
        part.push_back(u);
      });
      if (part.size() > static_cast<std::size_t>(mostpart)) return {};
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

// How many subsets of the part have each size s (up to `picks`) and games g
// (up to `cap`): table[s * (cap + 1) + g].
std::vector<uint64_t> weigh(const fewestproblem &p,
                            const std::vector<int> &part, int picks,
                            uint64_t cap) {
  std::size_t c = part.size(), width = static_cast<std::size_t>(cap) + 1;
  std::size_t n = static_cast<std::size_t>(p.n);
  std::vector<uint64_t> table((static_cast<std::size_t>(picks) + 1) * width, 0);
  std::vector<uint64_t> games(std::size_t{1} << c, 0);
  table[0] = 1;
  for (std::size_t mask = 1; mask < games.size(); mask++) {
    std::size_t low = static_cast<std::size_t>(__builtin_ctzll(mask));
    std::size_t rest = mask & (mask - 1);
    std::size_t v = static_cast<std::size_t>(part[low]);
    uint64_t g = games[rest] + p.base[v];
    for (std::size_t j = low + 1; j < c; j++)
      if (rest >> j & 1)
        g += p.games[v * n + static_cast<std::size_t>(part[j])];
    games[mask] = g;
    std::size_t size = static_cast<std::size_t>(bitcount(mask));
    if (size <= static_cast<std::size_t>(picks) && g <= cap)
      table[size * width + static_cast<std::size_t>(g)]++;
  }
  return table;
}

} // namespace

bool solvebyparts(const fewestproblem &p, uint64_t most, uint64_t &games,
                  bigcount &count, searchcontrol *control) {
  if (p.pick < 1 || most < p.fixed) return false;
  std::vector<std::vector<int>> parts = partsof(p);
  if (parts.empty()) return false;
  uint64_t cap = most - p.fixed;
  std::size_t width = static_cast<std::size_t>(cap) + 1;
  std::size_t rows = static_cast<std::size_t>(p.pick) + 1;
  // Every part multiplies the whole table by its own: bound that work.
  unsigned long long work = 0;
  for (const std::vector<int> &part : parts) {
    unsigned long long sizes =
        std::min<unsigned long long>(part.size(), rows - 1) + 1;
    work += (rows * width) * sizes * std::min<unsigned long long>(width, 64) +
            (1ull << part.size()) * part.size();
    if (work > mostwork) return false;
  }
  std::vector<bigcount> table(rows * width), next(rows * width);
  table[0] = 1;
  std::size_t reach = 0; // the most teams the parts so far hold
  walkwatch stops(control);
  for (const std::vector<int> &part : parts) {
    if (stops.over(walkwatch::look)) return false;
    std::vector<uint64_t> own = weigh(p, part, p.pick, cap);
    std::fill(next.begin(), next.end(), bigcount());
    for (std::size_t s = 0; s <= reach && s < rows; s++)
      for (std::size_t g = 0; g < width; g++) {
        const bigcount &here = table[s * width + g];
        if (here.zero()) continue;
        for (std::size_t a = 0; a <= part.size() && s + a < rows; a++)
          for (std::size_t b = 0; g + b < width; b++) {
            uint64_t ways = own[a * width + b];
            if (ways == 0) continue;
            bigcount &there = next[(s + a) * width + g + b];
            if (ways == 1)
              there += here;
            else
              there += here * bigcount(ways);
          }
      }
    table.swap(next);
    reach += part.size();
  }
  for (std::size_t g = 0; g < width; g++) {
    const bigcount &ways = table[static_cast<std::size_t>(p.pick) * width + g];
    if (ways.zero()) continue;
    games = p.fixed + g;
    count = ways;
    return true;
  }
  return false;
}

} // namespace search
