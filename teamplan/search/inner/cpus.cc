// The cgroup CPU quota of this process, read from the files the kernel
// shows under /proc and the cgroup mounts: a container's CPU limit is
// there and nowhere else.
#include "cpus.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace search {

namespace {

// The first line of a file, "" when it cannot be read.
std::string firstline(const std::string &path) {
  std::ifstream in(path);
  std::string line;
  if (!std::getline(in, line)) return "";
  return line;
}

// A whole number of a file's first line; false when it holds none.
bool readnumber(const std::string &path, long long &value) {
  std::istringstream in(firstline(path));
  return static_cast<bool>(in >> value);
}

// The CPUs cgroup v2 allows in the folder dir ("QUOTA PERIOD" or "max
// PERIOD" in cpu.max), 0 for none.
int v2cpus(const std::string &dir) {
  std::istringstream in(firstline(dir + "/cpu.max"));
  std::string quota;
  long long period = 0;
  if (!(in >> quota >> period) || quota == "max") return 0;
  std::istringstream number(quota);
  long long q = 0;
  if (!(number >> q) || !number.eof()) return 0;
  return quotacpus(q, period);
}

// The CPUs cgroup v1 allows in the folder dir, 0 for none (a quota of -1).
int v1cpus(const std::string &dir) {
  long long quota = 0, period = 0;
  if (!readnumber(dir + "/cpu.cfs_quota_us", quota) ||
      !readnumber(dir + "/cpu.cfs_period_us", period))
    return 0;
  return quotacpus(quota, period);
}

// The least of two CPU counts where 0 is no limit.
int least(int a, int b) {
  if (a == 0) return b;
  if (b == 0) return a;
  return a < b ? a : b;
}

// The words of a line split at spaces.
std::vector<std::string> words(const std::string &line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A path of mountinfo with its octal escapes (\040 for a space) undone.
std::string unescape(const std::string &s) {
  std::string out;
  for (size_t i = 0; i < s.size(); i++) {
    if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] >= '0' &&
        s[i + 1] <= '3') {
      int c = 0;
      bool octal = true;
      for (size_t j = i + 1; j <= i + 3; j++) {
        octal = octal && s[j] >= '0' && s[j] <= '7';
        c = c * 8 + (s[j] - '0');
      }
      if (octal) {
        out += static_cast<char>(c);
        i += 3;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// True when the comma-separated list has the item.
bool listhas(const std::string &list, const std::string &item) {
  std::istringstream in(list);
  for (std::string part; std::getline(in, part, ',');)
    if (part == item) return true;
  return false;
}

// This process's cgroup paths: v2's, and v1's for the cpu controller
// ("" when it has none).
void cgrouppaths(const std::string &root, std::string &v2, std::string &v1) {
  std::ifstream in(root + "/proc/self/cgroup");
  for (std::string line; std::getline(in, line);) {
    size_t a = line.find(':');
    size_t b = a == std::string::npos ? a : line.find(':', a + 1);
    if (b == std::string::npos) continue;
    std::string controllers = line.substr(a + 1, b - a - 1);
    std::string path = line.substr(b + 1);
    if (line.compare(0, a, "0") == 0 && controllers.empty())
      v2 = path;
    else if (listhas(controllers, "cpu"))
      v1 = path;
  }
}

// The quota along the path from the cgroup folder under a mount up to the
// mount point: a parent's limit holds for its children.
int alongpath(const std::string &root, const std::string &mountpoint,
              const std::string &mountroot, const std::string &path, bool v2) {
  // The process's path below the mount's root; outside it (a container
  // that sees only its own cgroup), the mount point itself.
  std::string below;
  if (mountroot == "/")
    below = path == "/" ? "" : path;
  else if (path.compare(0, mountroot.size(), mountroot) == 0 &&
           (path.size() == mountroot.size() || path[mountroot.size()] == '/'))
    below = path.substr(mountroot.size());
  int cpus = 0;
  for (;;) {
    std::string dir = root + mountpoint + below;
    cpus = least(cpus, v2 ? v2cpus(dir) : v1cpus(dir));
    if (below.empty()) break;
    below.erase(below.rfind('/'));
  }
  return cpus;
}

} // namespace

int quotacpus(long long quota, long long period) {
  if (quota <= 0 || period <= 0) return 0;
  long long cpus = quota / period + (quota % period != 0);
  return cpus > 1 << 20 ? 1 << 20 : static_cast<int>(cpus);
}

int cgroupcpus(const std::string &root) {
  std::string v2, v1;
  cgrouppaths(root, v2, v1);
  if (v2.empty() && v1.empty()) return 0;
  std::ifstream in(root + "/proc/self/mountinfo");
  int cpus = 0;
  for (std::string line; std::getline(in, line);) {
    // ID PARENT MAJOR:MINOR ROOT MOUNTPOINT OPTIONS [TAGS...] - TYPE SOURCE
    // SUPEROPTIONS
    std::vector<std::string> f = words(line);
    size_t dash = 6;
    while (dash < f.size() && f[dash] != "-") dash++;
    if (f.size() < 5 || dash + 3 >= f.size()) continue;
    const std::string &type = f[dash + 1];
    std::string mountroot = unescape(f[3]), mountpoint = unescape(f[4]);
    if (type == "cgroup2" && !v2.empty())
      cpus = least(cpus, alongpath(root, mountpoint, mountroot, v2, true));
    else if (type == "cgroup" && !v1.empty() && listhas(f[dash + 3], "cpu"))
      cpus = least(cpus, alongpath(root, mountpoint, mountroot, v1, false));
  }
  return cpus;
}

} // namespace search
