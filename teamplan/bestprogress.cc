// The progress line: a thread that wakes four times a second and rewrites
// the line in place with a carriage return, padding over what was longer.
#include "bestprogress.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <new>
#include <string>
#include <system_error>
#include <utility>

// Set by the one progress line alive while its line is written and not
// erased.
static std::atomic<bool> onscreen{false};

bool progressonscreen() {
  return onscreen.load();
}

progressline::progressline(const search::searchstop &s,
                           const search::searchcontrol &c, std::ostream *out)
    : progressline(s, out, [&c] {
        int upper = c.upper.load(std::memory_order_relaxed);
        return "largest found " +
               std::to_string(c.found.load(std::memory_order_relaxed)) +
               ", no set over " +
               (upper > 0 ? std::to_string(upper) : std::string("?"));
      }) {}

progressline::progressline(const search::searchstop &s, std::ostream *out,
                           std::function<std::string()> found, earlyline *line)
    : stop(s), state(std::move(found)), to(out),
      early(line && line->out ? line : nullptr) {
  if (!to && !early) return;
  // No thread for it (no memory for its stack): no progress line, and the
  // early line comes at the end with the rest.
  try {
    writer = std::thread(&progressline::run, this);
  } catch (const std::system_error &) {
    to = nullptr;
    early = nullptr;
  }
}

progressline::~progressline() {
  if (!writer.joinable()) return;
  {
    std::lock_guard<std::mutex> hold(lock);
    done = true;
  }
  wake.notify_all();
  writer.join();
  erase();
}

void progressline::erase() {
  if (!shown) return;
  *to << '\r' << std::string(shown, ' ') << '\r';
  to->flush();
  shown = 0;
  onscreen = false;
}

void progressline::writeearly() {
  std::string line = early->text();
  if (line.empty()) return;
  erase(); // the progress line comes back at the next update
  errno = 0;
  *early->out << line;
  early->out->flush();
  if (!*early->out) early->error = errno;
  early->written = true;
  early = nullptr;
}

void progressline::run() {
  // No memory for a line: no more lines (an early line still to write is
  // then written at the end with the rest).
  try {
    show();
  } catch (const std::bad_alloc &) {
  }
}

void progressline::show() {
  double last = 0;
  unsigned long long lastnodes = 0;
  std::unique_lock<std::mutex> hold(lock);
  for (;;) {
    if (wake.wait_for(hold, std::chrono::milliseconds(250),
                      [this] { return done; }))
      return;
    if (early) writeearly();
    if (!to) continue;
    double elapsed = stop.seconds();
    if (elapsed < 1) continue;
    unsigned long long nodes = stop.nodes();
    double span = elapsed - last;
    double rate = span > 0 ? static_cast<double>(nodes - lastnodes) / span : 0;
    last = elapsed;
    lastnodes = nodes;
    char time[40], speed[40];
    std::snprintf(time, sizeof time, "%.1f s", elapsed);
    std::snprintf(speed, sizeof speed, "%.0f nodes/s", rate);
    std::string line =
        "searching: " + std::string(time) + ", " + state() + ", " + speed;
    std::size_t length = line.size();
    if (length < shown) line += std::string(shown - length, ' ');
    *to << '\r' << line;
    to->flush();
    shown = std::max(shown, length);
    onscreen = true;
  }
}
