// The first set for the exact search: several seeded local searches.
#include <algorithm>
#include <thread>

#include "local.h"

// On big leagues the best of several walks (run side by side when workers
// are allowed), as one walk often stalls a team or two short. Ties go to
// the lower seed, so the start does not depend on the workers.
std::vector<int> localstart(const graph &g, int threads, int &agree, int enough,
                            const searchcontrol *control) {
  agree = 1;
  if (g.n <= 64) return localbest(g, g.n, 0, control, enough);
  const int seeds = 16;
  // Past about 150 teams the exact search takes seconds, and longer walks
  // that reach the largest size at the start spare it a second pass.
  const long rounds = (g.n < 150 ? 10L : 300L) * g.n;
  std::vector<std::vector<int>> found(seeds);
  auto walk = [&](int from, int step) {
    for (int i = from; i < seeds; i += step)
      found[static_cast<size_t>(i)] =
          localbest(g, rounds, static_cast<uint64_t>(i), control, enough);
  };
  int step = std::max(1, std::min(threads, seeds));
  std::vector<std::thread> pool;
  for (int i = 1; i < step; i++) pool.emplace_back(walk, i, step);
  walk(0, step);
  for (std::thread &t : pool) t.join();
  size_t bi = 0;
  for (size_t i = 1; i < found.size(); i++)
    if (found[i].size() > found[bi].size()) bi = i;
  agree = 0;
  for (const auto &f : found) agree += f.size() == found[bi].size();
  return found[bi];
}
