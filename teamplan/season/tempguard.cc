// A fixed table of temporary files and lock files for the signal handler:
// a handler may only touch plain memory and call async-signal-safe
// functions, so the paths are copied into static arrays and let go with
// unlink (and, for a reader's lock, a non-blocking flock).
#include "tempguard.h"

#include <csignal>
#include <cstring>

#include "system.h"

namespace {
// One slot: a path and whether it is in use; a lock's handle and kind.
// The handler reads a slot only once inuse is set, which happens after
// the rest is in place.
struct slot {
  char path[4096];
  int handle;  // a lock's, -1 for a temporary file
  bool shared; // a reader's lock
  volatile std::sig_atomic_t inuse;
};
} // namespace

static slot slots[8];
static bool installed = false;

extern "C" void ontermination(int sig) {
  for (slot &s : slots) {
    if (!s.inuse) continue;
    if (s.handle >= 0)
      droplocknow(s.handle, s.path, s.shared);
    else
      removenow(s.path);
  }
  // End as the signal would have, so the caller sees how the run ended.
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// Catches sig unless it was being ignored.
static void catchsignal(int sig) {
  if (std::signal(sig, ontermination) == SIG_IGN) std::signal(sig, SIG_IGN);
}

static void install() {
  installed = true;
  catchsignal(SIGINT);
  catchsignal(SIGTERM);
#ifdef SIGHUP
  catchsignal(SIGHUP);
#endif
}

// Puts path in a free slot; false when none is free or it is too long.
static bool guard(const std::string &path, int handle, bool shared) {
  if (!installed) install();
  if (path.size() >= sizeof slots[0].path) return false;
  for (slot &s : slots) {
    if (s.inuse) continue;
    std::memcpy(s.path, path.c_str(), path.size() + 1);
    s.handle = handle;
    s.shared = shared;
    s.inuse = 1;
    return true;
  }
  return false;
}

// Frees the slots of path that hold a lock (`locks`) or a temporary file.
static void unguard(const std::string &path, bool locks) {
  for (slot &s : slots)
    if (s.inuse && (s.handle >= 0) == locks && path == s.path) s.inuse = 0;
}

bool guardtemp(const std::string &path) {
  return guard(path, -1, false);
}

void unguardtemp(const std::string &path) {
  unguard(path, false);
}

bool guardlock(int handle, const std::string &path, bool shared) {
  return guard(path, handle, shared);
}

void unguardlock(const std::string &path) {
  unguard(path, true);
}
