// Whole-or-nothing file writes, the same on POSIX systems and Windows.
#include "writefile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "system.h"

// A name for a temporary beside path that no other run is likely to pick;
// creation is exclusive, so a clash only costs another try.
static std::string tempname(const std::string &path) {
  static std::mt19937 gen(static_cast<unsigned>(
      std::random_device()() ^
      static_cast<unsigned>(
          std::chrono::steady_clock::now().time_since_epoch().count())));
  char buf[16];
  std::snprintf(buf, sizeof buf, ".%06x.tmp",
                static_cast<unsigned>(gen() & 0xffffff));
  return path + buf;
}

bool writetemp(const std::string &path, const std::string &text,
               std::string &tmp, std::string &err) {
  int f = -1;
  for (int tries = 0; f < 0 && tries < 100; tries++) {
    tmp = tempname(path);
    f = createnew(tmp.c_str());
    if (f < 0 && errno != EEXIST) break;
  }
  if (f < 0) {
    err = std::strerror(errno);
    return false;
  }
  const char *p = text.data();
  std::size_t left = text.size();
  bool ok = true;
  while (ok && left > 0) {
    long n = writesome(f, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (ok && syncfile(f) != 0) ok = false;
  int saved = errno;
  if (closefile(f) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    err = std::strerror(saved);
    std::remove(tmp.c_str());
  }
  return ok;
}

bool movetemp(const std::string &tmp, const std::string &path,
              std::string &err) {
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) err = ec.message();
  return !ec;
}

void droptemp(const std::string &tmp) {
  std::remove(tmp.c_str());
}
