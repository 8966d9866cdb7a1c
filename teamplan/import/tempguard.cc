// A fixed table of temporary files for the signal handler: a handler may
// only touch plain memory and call async-signal-safe functions, so the
// paths are copied into static arrays and removed with unlink.
#include "tempguard.h"

#include <csignal>
#include <cstring>

#include "system.h"

namespace {
// One slot: a path and whether it is in use. The handler reads a slot
// only once inuse is set, which happens after the path is in place.
struct slot {
  char path[4096];
  volatile std::sig_atomic_t inuse;
};
} // namespace

static slot slots[8];
static bool installed = false;

extern "C" void ontermination(int sig) {
  for (slot &s : slots)
    if (s.inuse) removenow(s.path);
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

bool guardtemp(const std::string &path) {
  if (!installed) install();
  if (path.size() >= sizeof slots[0].path) return false;
  for (slot &s : slots) {
    if (s.inuse) continue;
    std::memcpy(s.path, path.c_str(), path.size() + 1);
    s.inuse = 1;
    return true;
  }
  return false;
}

void unguardtemp(const std::string &path) {
  for (slot &s : slots)
    if (s.inuse && path == s.path) s.inuse = 0;
}
