// The CPUs this process may use on Linux: its affinity mask (taskset,
// numactl, a container's cpuset) and its cgroup CPU quota.
#include <sched.h>

#include <cerrno>

#include "cpus.h"

namespace search {

// The CPUs of the affinity mask, 0 when it cannot be read; the mask grows
// until it holds every CPU the kernel knows of.
static int affinitycpus() {
  for (int cpus = 1024; cpus <= 1 << 20; cpus *= 2) {
    cpu_set_t *set = CPU_ALLOC(static_cast<size_t>(cpus));
    if (!set) return 0;
    const size_t size = CPU_ALLOC_SIZE(static_cast<size_t>(cpus));
    int count = 0;
    bool tried = sched_getaffinity(0, size, set) == 0;
    if (tried) count = CPU_COUNT_S(size, set);
    const bool small = !tried && errno == EINVAL;
    CPU_FREE(set);
    if (!small) return count;
  }
  return 0;
}

int allowedcpus() {
  const int mask = affinitycpus(), quota = cgroupcpus();
  if (mask == 0) return quota;
  return quota > 0 && quota < mask ? quota : mask;
}

} // namespace search
