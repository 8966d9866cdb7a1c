// The CPUs this process may run on: its affinity and its CPU quota.
#ifndef TEAMPLAN_SEARCH_INNER_CPUS_H
#define TEAMPLAN_SEARCH_INNER_CPUS_H

#include <string>

namespace search {

// The CPUs a quota of `quota` microseconds of CPU time per `period`
// gives, rounded up (a quota of 1.5 CPUs keeps two busy half the time);
// 0 for no quota (a quota or period of 0 or less).
int quotacpus(long long quota, long long period);

// The CPUs the cgroup quotas allow this process, the least along its
// cgroup's path up to the root: cgroup v2's cpu.max, or v1's
// cpu.cfs_quota_us over cpu.cfs_period_us, found through
// ROOT/proc/self/cgroup and ROOT/proc/self/mountinfo (root "" on a live
// system; the tests give a folder). 0 when no quota applies or none can be
// read.
int cgroupcpus(const std::string &root = "");

// The CPUs this process may use: the least of its affinity mask and its
// cgroup quota; 0 when neither is known (platform file).
int allowedcpus();

} // namespace search

#endif
