// Whole-or-nothing file writes, the same on POSIX systems and Windows.
#include "writefile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "disk.h"
#include "system.h"
#include "tempguard.h"

// Six hexadecimal digits that no other run is likely to pick; creation
// is exclusive, so a clash only costs another try.
std::string tempname(const std::string &path, const char *end) {
  static std::mt19937 gen(static_cast<unsigned>(
      std::random_device()() ^
      static_cast<unsigned>(
          std::chrono::steady_clock::now().time_since_epoch().count())));
  char buf[16];
  std::snprintf(buf, sizeof buf, ".%06x%s",
                static_cast<unsigned>(gen() & 0xffffff), end);
  return path + buf;
}

bool istempof(const std::string &name, const std::string &file) {
  // file + ".XXXXXX.tmp"
  if (name.size() != file.size() + 11 || name.compare(0, file.size(), file))
    return false;
  std::string rest = name.substr(file.size());
  if (rest[0] != '.' || rest.compare(7, 4, ".tmp") != 0) return false;
  for (std::size_t i = 1; i < 7; i++)
    if (!std::strchr("0123456789abcdef", rest[i]) || rest[i] == '\0')
      return false;
  return true;
}

// Creates a new temporary file beside path and guards it against signals;
// the descriptor, or -1 with errno set.
static int createtemp(disk &d, const std::string &path, std::string &tmp) {
  int f = -1;
  for (int tries = 0; f < 0 && tries < 100; tries++) {
    tmp = tempname(path, ".tmp");
    // A signal between the creation and the guard would leave it behind.
    holdsignals(true);
    f = d.createnew(tmp);
    int saved = errno;
    if (f >= 0) guardtemp(tmp);
    holdsignals(false);
    errno = saved;
    if (f < 0 && errno != EEXIST) break;
  }
  return f;
}

bool writetemp(disk &d, const std::string &path, const std::string &text,
               std::string &tmp, std::string &err, std::string &stays) {
  stays.clear();
  int f = createtemp(d, path, tmp);
  if (f < 0) {
    err = std::strerror(errno);
    tmp.clear();
    return false;
  }
  const char *p = text.data();
  std::size_t left = text.size();
  bool ok = d.copymode(f, path) == 0;
  while (ok && left > 0) {
    long n = d.writesome(f, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (ok && d.syncfile(f) != 0) ok = false;
  int saved = errno;
  if (d.closefile(f) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    err = std::strerror(saved);
    if (droptemp(d, tmp, stays)) tmp.clear();
  }
  return ok;
}

bool movetemp(disk &d, const std::string &tmp, const std::string &path,
              std::string &err) {
  if (d.rename(tmp, path) != 0) {
    err = std::strerror(errno);
    return false;
  }
  unguardtemp(tmp);
  return true;
}

bool droptemp(disk &d, const std::string &tmp, std::string &err) {
  bool ok = d.remove(tmp) == 0;
  if (!ok) err = std::strerror(errno);
  unguardtemp(tmp);
  return ok;
}
