// The workers take the root's branches (the first team picked) in order
// from a shared counter, each with its own copy of the walk. The fewest
// games found is shared, so every worker prunes by it; a worker that sees
// it below its own drops what it counted. At the end the workers that hold
// the fewest add up their counts: each set of the fewest games lies in one
// branch, walked by one worker, which counted it once it knew that fewest.
#include "fewestpool.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "workers.h"

namespace search {

// Fewer teams to choose from than this: walked alone.
const int smallest = 32;

void walkonworkers(fewestwalk &root, int threads) {
  const fewestproblem &p = root.p;
  // A few dozen teams end in milliseconds: not worth the threads.
  if (p.n < smallest) threads = 1;
  root.countthreads = threads; // a count in bulk at the root is shared
  bool branches = threads > 1 && root.enter(0, p.pick, p.fixed);
  root.countthreads = 1;
  if (!branches) {
    if (threads <= 1) root.extend(0, p.pick, p.fixed);
    return;
  }
  std::atomic<uint64_t> shared{root.best};
  std::atomic<int> next{0};
  int tasks = p.n - p.pick + 1;
  std::vector<bool> done(static_cast<std::size_t>(tasks), false);
  std::mutex settling; // done, root.settled and root's bound scratch
  std::vector<fewestwalk> workers(static_cast<std::size_t>(threads), root);
  for (fewestwalk &w : workers) {
    w.shared = &shared;
    w.nodes = w.countnodes = 0;
    w.sets.clear(); // the root keeps the guess
  }
  auto work = [&](std::size_t worker) {
    fewestwalk &w = workers[worker];
    for (;;) {
      int i = next.fetch_add(1);
      if (i >= tasks || w.stopped) break;
      w.branch(i, p.pick, p.fixed);
      if (w.stopped) break;
      std::lock_guard<std::mutex> hold(settling);
      done[static_cast<std::size_t>(i)] = true;
      while (root.settled < tasks &&
             done[static_cast<std::size_t>(root.settled)])
        root.settled++;
      if (root.control) {
        uint64_t known = shared.load();
        if (known < root.best) root.adopt(known);
        root.control->lower.store(root.lower(), std::memory_order_relaxed);
      }
    }
  };
  onworkers(workers.size(), work, [&] { next.store(tasks); });
  uint64_t best = shared.load();
  if (best < root.best) root.adopt(best);
  for (fewestwalk &w : workers) {
    root.nodes += w.nodes;
    root.countnodes += w.countnodes;
    root.cut = root.cut || w.cut;
    if (w.best != best) continue;
    root.count += w.count;
    for (std::vector<int> &set : w.sets) root.sets.push_back(std::move(set));
  }
  root.stopped = root.cut;
}

} // namespace search
