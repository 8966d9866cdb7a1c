// The workers of a big search: the CPUs this process may use, or the
// environment's number.
#include "searchthreads.h"

#include <cstdlib>
#include <thread>

#include "search/inner/cpus.h"

namespace search {

int searchthreads() {
  int cores = static_cast<int>(std::thread::hardware_concurrency());
  if (cores < 1) cores = 1;
  // The CPUs this process may use (taskset, a container's limit), which
  // may be far fewer than the machine's: more workers than that only take
  // turns.
  int n = allowedcpus();
  if (n < 1 || n > cores) n = cores;
  // The environment's number wins, up to one per core.
  if (const char *e = std::getenv("TEAMPLAN_THREADS")) {
    char *end = nullptr;
    long v = std::strtol(e, &end, 10);
    if (end != e && *end == 0 && v >= 1)
      n = v < cores ? static_cast<int>(v) : cores;
  }
  return n;
}

} // namespace search
