// The worker pool: a search too big to stay alone is cut two levels down
// into subtrees that workers take in turn. The result does not depend on
// the scheduling: the size is exact, the count and first sets come from
// the workers that ended at that size.
#include "pool.h"

#include <atomic>

#include "branch.h"
#include "results.h"
#include "workers.h"

namespace search {

bool searchfromroot(searchstate &s, const bitword *all, int threads,
                    unsigned long long budget) {
  const unsigned long long before = s.work();
  if (threads > 1) s.budget = before + budget;
  expand(s, 0, all);
  s.budget = ULLONG_MAX;
  if (!s.stop || s.halted) return false;
  // Too big to stay alone: what was found so far still stands as a lower
  // bound, but the count starts again.
  s.stop = false;
  s.count = 0;
  s.first.clear();
  std::vector<task> tasks;
  s.tasks = &tasks;
  s.splitdepth = 2;
  expand(s, 0, all);
  s.tasks = nullptr;
  if (s.halted) return false;
  std::atomic<int> known(s.counting ? s.target
                                    : static_cast<int>(s.best.size()));
  std::atomic<std::size_t> next(0);
  std::vector<searchstate> workers(static_cast<std::size_t>(threads), s);
  for (searchstate &x : workers) {
    x.known = &known;
    x.nodes = 0;
    x.closedsteps = 0;
    x.count = 0;
    x.first.clear();
  }
  auto work = [&](std::size_t worker) {
    searchstate &x = workers[worker];
    for (;;) {
      std::size_t i = next.fetch_add(1);
      if (i >= tasks.size()) break;
      x.chosen = tasks[i].chosen;
      expand(x, tasks[i].depth, tasks[i].candidates.data());
    }
  };
  // A worker that fails (out of memory) stops the others by taking the
  // rest of the tasks.
  onworkers(workers.size(), work, [&] { next.store(tasks.size()); });
  combine(s, workers);
  return true;
}

} // namespace search
