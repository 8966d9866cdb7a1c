// The workers follow the CPUs the process may use: the cgroup quota read
// from fixture trees of /proc and cgroup files, the affinity mask under
// taskset (ctest runs these tests again under `taskset -c 0,1`), and
// TEAMPLAN_THREADS over both.
#include "cpus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "search/largest.h"
#include "tests/support/files.h"
#include "tests/support/folder.h"

using namespace search;

// The remainder adds one CPU, so 150000 / 100000 gives 1 + 1 = 2 and 1 / 1000000 gives 0 + 1 = 1.
// A positive quota over a positive period thus never comes out as 0, the value that stands for no
// quota.
TEST(Cpus, QuotaRoundsUp) {
  struct row {
    long long quota, period;
    int cpus;
  } rows[] = {{200000, 100000, 2}, {150000, 100000, 2}, {50000, 100000, 1},
              {100000, 100000, 1}, {-1, 100000, 0},     {0, 100000, 0},
              {100000, 0, 0},      {1, 1000000, 1},     {800000, 100000, 8}};
  for (const row &r : rows)
    EXPECT_EQ(quotacpus(r.quota, r.period), r.cpus)
        << r.quota << " / " << r.period;
}

namespace {

// A root holding the files the quota is read from: path -> bytes.
void plant(const std::string &root,
           const std::vector<std::pair<std::string, std::string>> &files) {
  for (const auto &f : files) {
    // Joined as strings: each planted path starts with a slash, and the path operator / would let
    // such an absolute path replace the root.
    std::filesystem::path p = root + f.first;
    std::filesystem::create_directories(p.parent_path());
    // A failed ASSERT returns from this helper only, so the calling test fails but still runs on
    // with the files written so far.
    ASSERT_TRUE(writewhole(p.string(), f.second)) << p;
  }
}

// There are no tags before the lone dash, so it is word 6, with the type at word 7 and the super
// options at word 9, the last one cgroupcpus needs.
const std::string v2mount =
    "30 23 0:26 / /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw\n";
// The mounts are told apart by their super options, matched as whole items: "cpu" is found in
// "rw,cpu,cpuacct" but not in "rw,memory".
const std::string v1mounts =
    "20 19 0:17 / /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n"
    "21 19 0:18 / /sys/fs/cgroup/cpu,cpuacct rw - cgroup cgroup "
    "rw,cpu,cpuacct\n";

} // namespace

// Each case plants a tree and reads it back through cgroupcpus. With quotas of 5, none and 3 CPUs
// from the cgroup upwards, the least goes 5, 5, 3, and the mount point without a cpu.max leaves it
// at 3. The garbled "2x0000" must give 0: a reader content with the leading 2 would report one
// CPU.
TEST(Cpus, CgroupQuotaFromFixtures) {
  struct fixture {
    const char *what;
    std::vector<std::pair<std::string, std::string>> files;
    // 0 when no quota applies or none can be read.
    int cpus;
  } cases[] = {
      {"v2: a quota of two CPUs on the process's cgroup",
       {{"/proc/self/cgroup", "0::/box\n"},
        {"/proc/self/mountinfo", v2mount},
        {"/sys/fs/cgroup/box/cpu.max", "200000 100000\n"}},
       2},
      {"v2: no quota",
       {{"/proc/self/cgroup", "0::/box\n"},
        {"/proc/self/mountinfo", v2mount},
        {"/sys/fs/cgroup/box/cpu.max", "max 100000\n"}},
       0},
      {"v2: a parent's quota holds below it, the least counts",
       {{"/proc/self/cgroup", "0::/a/b/c\n"},
        {"/proc/self/mountinfo", v2mount},
        {"/sys/fs/cgroup/a/cpu.max", "300000 100000\n"},
        {"/sys/fs/cgroup/a/b/cpu.max", "max 100000\n"},
        {"/sys/fs/cgroup/a/b/c/cpu.max", "500000 100000\n"}},
       3},
      {"v2: a container sees its own cgroup at the mount's root",
       {{"/proc/self/cgroup", "0::/\n"},
        {"/proc/self/mountinfo", v2mount},
        {"/sys/fs/cgroup/cpu.max", "150000 100000\n"}},
       2},
      {"v2: the mount's root is the process's cgroup (no cgroup namespace)",
       {{"/proc/self/cgroup", "0::/docker/abc\n"},
        {"/proc/self/mountinfo",
         "30 23 0:26 /docker/abc /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"},
        {"/sys/fs/cgroup/cpu.max", "400000 100000\n"}},
       4},
      {"v2: a mount point with a space",
       {{"/proc/self/cgroup", "0::/x\n"},
        {"/proc/self/mountinfo",
         "30 23 0:26 / /cg\\040two rw shared:4 - cgroup2 none rw\n"},
        {"/cg two/x/cpu.max", "100000 100000\n"}},
       1},
      {"v2: cpu.max unreadable or garbled",
       {{"/proc/self/cgroup", "0::/box\n"},
        {"/proc/self/mountinfo", v2mount},
        {"/sys/fs/cgroup/box/cpu.max", "2x0000 100000\n"}},
       0},
      {"v1: the cpu controller's quota",
       {{"/proc/self/cgroup", "4:memory:/job\n3:cpu,cpuacct:/job\n"},
        {"/proc/self/mountinfo", v1mounts},
        {"/sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_quota_us", "250000\n"},
        {"/sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_period_us", "100000\n"}},
       3},
      {"v1: a quota of -1 is none",
       {{"/proc/self/cgroup", "3:cpu,cpuacct:/job\n"},
        {"/proc/self/mountinfo", v1mounts},
        {"/sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_quota_us", "-1\n"},
        {"/sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_period_us", "100000\n"}},
       0},
      {"v1: the memory controller's files do not count",
       {{"/proc/self/cgroup", "4:memory:/job\n"},
        {"/proc/self/mountinfo", v1mounts},
        {"/sys/fs/cgroup/memory/job/cpu.cfs_quota_us", "100000\n"},
        {"/sys/fs/cgroup/memory/job/cpu.cfs_period_us", "100000\n"}},
       0},
      {"no cgroup files at all", {}, 0},
  };
  for (const fixture &c : cases) {
    scratchfolder root;
    plant(root.path, c.files);
    EXPECT_EQ(cgroupcpus(root.path), c.cpus) << c.what;
  }
}

namespace {

// Sets or clears an environment variable for the scope.
struct envset {
  // A copy of the name, as the destructor needs it again.
  std::string name;
  envset(const char *n, const char *value) : name(n) {
    if (value)
      setenv(n, value, 1);
    else
      unsetenv(n);
  }
  // Clears the variable whatever it held before, so when a nested envset of the same name ends,
  // the outer one's value is gone too.
  ~envset() { unsetenv(name.c_str()); }
};

// How many CPUs ctest's run under taskset allows (CPUS_AT_MOST), 0 when
// the tests run as they are.
int atmost() {
  // Text that is no number also gives 0, which skips the checks against the limit.
  const char *e = std::getenv("CPUS_AT_MOST");
  return e ? std::atoi(e) : 0;
}

} // namespace

TEST(Cpus, WorkersFollowTheCpusAllowed) {
  // A value inherited from the shell would otherwise override the CPU count under test.
  envset none("TEAMPLAN_THREADS", nullptr);
  // May be 0 where the count is unknown, hence the floor of 1 below.
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  const int allowed = allowedcpus();
  // 0 would mean that neither mask nor quota is known, and the minimum below would then expect no
  // workers.
  ASSERT_GE(allowed, 1);
  EXPECT_EQ(searchthreads(), std::min(allowed, std::max(cores, 1)));
  if (atmost() > 0) {
    // An upper limit and not an equality, as a cgroup quota can allow fewer CPUs than the mask.
    EXPECT_LE(allowed, atmost());
    EXPECT_LE(searchthreads(), atmost());
  }
}

TEST(Cpus, EnvironmentWinsUpToOnePerCore) {
  const int cores =
      std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  {
    envset one("TEAMPLAN_THREADS", "1");
    EXPECT_EQ(searchthreads(), 1);
  }
  {
    // More than the CPUs allowed when asked for, never more than the cores.
    envset three("TEAMPLAN_THREADS", "3");
    // The affinity mask and quota are left out on purpose: with 8 cores and 2 CPUs allowed this
    // expects 3, on a 2-core machine 2.
    EXPECT_EQ(searchthreads(), std::min(3, cores));
    // Replaces the 3 while `three` is still in scope, so searchthreads must read the variable anew
    // on each call.
    envset many("TEAMPLAN_THREADS", "100000");
    EXPECT_EQ(searchthreads(), cores);
  }
  envset none("TEAMPLAN_THREADS", nullptr);
  // The count with the variable unset, which each unusable value below has to fall back to.
  const int plain = searchthreads();
  for (const char *bad : {"", "0", "-2", "2x", "many"}) {
    envset e("TEAMPLAN_THREADS", bad);
    EXPECT_EQ(searchthreads(), plain) << '"' << bad << '"';
  }
}
