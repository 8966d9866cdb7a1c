// The progress line of teamplan best and fewest on a terminal's error
// output.
#ifndef TEAMPLAN_BESTPROGRESS_H
#define TEAMPLAN_BESTPROGRESS_H

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "control.h"

// While it lives, and from a second after `started` on, rewrites one line
// on `to` (none: nothing) at most four times a second: the time taken,
// what the search has found (best's: the largest size found and the
// bound), and the nodes per second. Erases the line when it ends.
class progressline {
public:
  // best's line.
  progressline(const search::searchcontrol &control,
               std::chrono::steady_clock::time_point started, std::ostream *to);
  // A line whose middle part, what has been found, `state` writes.
  progressline(const search::searchcontrol &control,
               std::chrono::steady_clock::time_point started, std::ostream *to,
               std::function<std::string()> state);
  ~progressline();
  progressline(const progressline &) = delete;
  progressline &operator=(const progressline &) = delete;

private:
  void run();

  const search::searchcontrol &control;
  std::function<std::string()> state; // what the search has found
  std::chrono::steady_clock::time_point started;
  std::ostream *to;
  std::mutex lock;
  std::condition_variable wake;
  bool done = false;
  std::size_t shown = 0; // length of the line on screen
  std::thread writer;
};

#endif
