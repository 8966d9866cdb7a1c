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
#include "tempguard.h"

// Six hexadecimal digits that no other run is likely to pick; creation
// is exclusive, so a clash only costs another try.
std::string tempname(const std::string &path) {
  static std::mt19937 gen(static_cast<unsigned>(
      std::random_device()() ^
      static_cast<unsigned>(
          std::chrono::steady_clock::now().time_since_epoch().count())));
  char buf[16];
  std::snprintf(buf, sizeof buf, ".%06x.tmp",
                static_cast<unsigned>(gen() & 0xffffff));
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
static int createtemp(const std::string &path, std::string &tmp) {
  int f = -1;
  for (int tries = 0; f < 0 && tries < 100; tries++) {
    tmp = tempname(path);
    // A signal between the creation and the guard would leave it behind.
    holdsignals(true);
    f = createnew(tmp.c_str());
    int saved = errno;
    if (f >= 0) guardtemp(tmp);
    holdsignals(false);
    errno = saved;
    if (f < 0 && errno != EEXIST) break;
  }
  return f;
}

bool writetemp(const std::string &path, const std::string &text,
               std::string &tmp, std::string &err) {
  int f = createtemp(path, tmp);
  if (f < 0) {
    err = std::strerror(errno);
    return false;
  }
  const char *p = text.data();
  std::size_t left = text.size();
  bool ok = copymode(f, path.c_str()) == 0;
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
    droptemp(tmp);
  }
  return ok;
}

bool movetemp(const std::string &tmp, const std::string &path,
              std::string &err) {
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    err = ec.message();
    return false;
  }
  unguardtemp(tmp);
  return true;
}

void droptemp(const std::string &tmp) {
  std::remove(tmp.c_str());
  unguardtemp(tmp);
}
