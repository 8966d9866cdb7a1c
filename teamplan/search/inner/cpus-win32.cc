// The CPUs this process may use on Windows: its affinity mask (start /affinity,
// a job object's limit), within its processor group.
#include <windows.h>

#include "cpus.h"

namespace search {

int allowedcpus() {
  DWORD_PTR process = 0, system = 0;
  if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) return 0;
  int count = 0;
  for (; process; process &= process - 1) count++;
  return count;
}

} // namespace search
