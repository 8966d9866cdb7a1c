// The stop's timer: a thread that sleeps until the time limit and raises
// the flag, so that no search reads the clock.
#include "stop.h"

#include <system_error>

namespace search {

searchstop::searchstop() : made(now()) {}

searchstop::~searchstop() {
  if (!timer.joinable()) return;
  {
    std::lock_guard<std::mutex> hold(lock);
    ending = true;
  }
  wake.notify_all();
  timer.join();
}

searchstop::clock::time_point searchstop::now() {
  return clock::now();
}

double searchstop::seconds() const {
  return std::chrono::duration<double>(now() - made).count();
}

void searchstop::budget(unsigned long long nodes) {
  most.store(nodes, std::memory_order_relaxed);
  if (counted.load(std::memory_order_relaxed) > nodes) flags.fetch_or(spent);
}

void searchstop::limit(double seconds) {
  std::unique_lock<std::mutex> hold(lock);
  flags.fetch_and(~timeup);
  if (seconds < 0) {
    deadline = clock::time_point::max();
  } else {
    // Past about 290 years from now, steady_clock's nanoseconds overflow:
    // no limit at all.
    const double longest = 9e9;
    deadline = seconds < longest
                   ? now() + std::chrono::duration_cast<clock::duration>(
                                 std::chrono::duration<double>(seconds))
                   : clock::time_point::max();
    if (seconds == 0) flags.fetch_or(timeup);
  }
  due.store(deadline.time_since_epoch().count(), std::memory_order_relaxed);
  if (deadline != clock::time_point::max() && !timer.joinable() &&
      !timerless.load()) {
    // No thread for the timer (no memory for its stack): the counted
    // nodes look at the clock, the rest of a search runs to its end.
    try {
      timer = std::thread(&searchstop::watch, this);
    } catch (const std::system_error &) {
      timerless.store(true);
    }
  }
  hold.unlock();
  wake.notify_all();
}

void searchstop::watch() {
  // A lock the system refuses: the counted nodes look at the clock.
  try {
    sleep();
  } catch (const std::system_error &) {
    timerless.store(true);
  }
}

void searchstop::sleep() {
  std::unique_lock<std::mutex> hold(lock);
  while (!ending) {
    if (deadline == clock::time_point::max() || (flags.load() & timeup) != 0) {
      wake.wait(hold);
    } else if (wake.wait_until(hold, deadline) == std::cv_status::timeout &&
               now() >= deadline) {
      flags.fetch_or(timeup);
    }
  }
}

void searchstop::lookattheclock() {
  if (now().time_since_epoch().count() >= due.load(std::memory_order_relaxed))
    flags.fetch_or(timeup);
}

} // namespace search
