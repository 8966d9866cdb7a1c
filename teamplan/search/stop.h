// The one stop of a search: its time limit, Ctrl+C and its node budget,
// asked by one cheap call.
#ifndef TEAMPLAN_SEARCH_STOP_H
#define TEAMPLAN_SEARCH_STOP_H

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace search {

// One flag that a timer thread raises at the time limit, an interrupt
// (a signal handler: Ctrl+C) raises for good, and the node count raises
// once past its budget. The searches ask raised(), a relaxed load, as
// often as they like; the clock is read here alone. Several searches run
// one after another may share a stop, each with its own time limit.
class searchstop {
public:
  searchstop();
  ~searchstop();
  searchstop(const searchstop &) = delete;
  searchstop &operator=(const searchstop &) = delete;

  // Whether the search must stop now.
  bool raised() const { return flags.load(std::memory_order_relaxed) != 0; }

  // Raises it for good. Safe in a signal handler: one lock-free store.
  void interrupt() { flags.fetch_or(interrupted); }

  // A time limit of `seconds` from now (negative: none) in place of the
  // one before, whose raising is taken back; an interrupt or the budget
  // stays. 0 raises it at once.
  void limit(double seconds);

  // Raises it once more than `nodes` have been counted.
  void budget(unsigned long long nodes);

  // Counts n search nodes (for a progress line, and against the budget).
  void count(unsigned long long n) {
    unsigned long long total =
        counted.fetch_add(n, std::memory_order_relaxed) + n;
    if (total > most.load(std::memory_order_relaxed)) flags.fetch_or(spent);
    if (timerless.load(std::memory_order_relaxed)) lookattheclock();
  }

  // The search nodes counted so far.
  unsigned long long nodes() const {
    return counted.load(std::memory_order_relaxed);
  }

  // Seconds since the stop was made.
  double seconds() const;

private:
  using clock = std::chrono::steady_clock;
  static const unsigned timeup = 1, interrupted = 2, spent = 4;
  static_assert(std::atomic<unsigned>::is_always_lock_free,
                "the signal handler needs a lock-free flag");

  static clock::time_point now();
  void watch();
  void sleep();
  void lookattheclock();

  std::atomic<unsigned> flags{0};
  std::atomic<unsigned long long> counted{0};
  std::atomic<unsigned long long> most{ULLONG_MAX};
  // With no timer thread (the system would not start one), the counted
  // nodes look at the clock instead.
  std::atomic<bool> timerless{false};
  std::atomic<clock::rep> due{0}; // the deadline of timerless, in ticks
  const clock::time_point made;
  std::mutex lock; // deadline, ending, and the timer's start
  std::condition_variable wake;
  clock::time_point deadline = clock::time_point::max();
  bool ending = false;
  std::thread timer;
};

} // namespace search

#endif
