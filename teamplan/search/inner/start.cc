// The first set for the exact search: seeded local searches, in seed order
// until two of them agree on the largest size so far.
#include "start.h"

#include <algorithm>
#include <atomic>

#include "local.h"
#include "workers.h"

namespace search {

// Runs the walks of seeds first to first + batch - 1 into found, one on
// this thread and the others on their own, each worker taking the next
// seed: the walks of a worker the system cannot start are run by the
// others. A walk that fails (out of memory) has its exception thrown again
// once every worker has ended.
static void walkbatch(const graph &g,
                      const std::vector<std::vector<int>> &opponents,
                      long rounds, int first, int batch, searchcontrol *control,
                      int enough, std::vector<std::vector<int>> &found) {
  std::atomic<int> next{first};
  const int end = first + batch;
  auto walk = [&](std::size_t) {
    for (int i; (i = next.fetch_add(1)) < end;)
      found[static_cast<size_t>(i)] = localbest(
          g, rounds, static_cast<uint64_t>(i), control, enough, &opponents);
  };
  onworkers(static_cast<std::size_t>(batch), walk, [&] { next.store(end); });
}

// The first prefix of the done walks in which two reach its largest size;
// none: seeds.
static int agreeingprefix(const std::vector<std::vector<int>> &found, int done,
                          int seeds) {
  size_t largest = 0;
  int reached = 0;
  for (int i = 0; i < done; i++) {
    size_t size = found[static_cast<size_t>(i)].size();
    if (size > largest) largest = size, reached = 0;
    if (size == largest && ++reached == 2) return i + 1;
  }
  return seeds;
}

// On big leagues one walk often stalls a team or two short, so walks go
// on (in batches as wide as the workers) until, in seed order, two reach
// the largest size of the walks before them. The answer is the first walk
// of that size: the same whatever the number of workers.
std::vector<int> localstart(const graph &g, int threads, int &agree, int enough,
                            searchcontrol *control, int offset,
                            walklength length,
                            const std::vector<std::vector<int>> *opponents) {
  agree = 1;
  if (g.n <= 64) return localbest(g, g.n, 0, control, enough, opponents);
  const int seeds = 16;
  // Past about 150 teams the exact search takes seconds, and longer walks
  // that reach the largest size at the start spare it a second pass.
  // Divisions make the exact search cheap, and there the walks were most
  // of the time.
  const long perteam = g.n < 150 || length == walklength::quick ? 10L
                       : length == walklength::brief            ? 30L
                                                                : 300L;
  const long rounds = perteam * g.n;
  std::vector<std::vector<int>> found(seeds);
  // Read by every walk, built once.
  std::vector<std::vector<int>> own;
  if (!opponents) {
    own = opponentlists(g);
    opponents = &own;
  }
  const int step = std::max(1, std::min(threads, seeds));
  // Past 300 teams the proof seldom ends, and the best walk is the answer:
  // all of them run.
  const bool agreeing = g.n < 300 || length == walklength::quick;
  int done = 0, prefix = seeds;
  while (done < seeds && prefix == seeds) {
    int batch = std::min(step, seeds - done);
    walkbatch(g, *opponents, rounds, done, batch, control, enough, found);
    done += batch;
    if (control)
      for (int i = 0; i < done; i++)
        raiseto(control->found,
                offset +
                    static_cast<int>(found[static_cast<size_t>(i)].size()));
    if (agreeing) prefix = agreeingprefix(found, done, seeds);
  }
  prefix = std::min(prefix, done);
  size_t bi = 0;
  for (size_t i = 1; i < static_cast<size_t>(prefix); i++)
    if (found[i].size() > found[bi].size()) bi = i;
  agree = 0;
  for (size_t i = 0; i < static_cast<size_t>(prefix); i++)
    agree += found[i].size() == found[bi].size();
  return found[bi];
}

} // namespace search
