// The progress line of teamplan best and fewest on a terminal's error
// output.
#ifndef TEAMPLAN_BESTPROGRESS_H
#define TEAMPLAN_BESTPROGRESS_H

#include <condition_variable>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "search/control.h"

// A line of the standard output that can be written before the search
// ends, as soon as `text` gives it ("" while it is not known yet): fewest's
// first line once the fewest games are proven, while the sets are still
// being counted.
struct earlyline {
  std::ostream *out = nullptr;       // where it goes (none: no such line)
  std::function<std::string()> text; // the line, "" while not known
  bool written = false;              // whether it was written (read it
                                     // once the progress line has ended)
  int error = 0; // errno of a failed write: errno is the writing
                 // thread's own, and the error is reported by another
};

// While it lives, and from a second after the stop was made on, rewrites
// one line
// on `to` (none: nothing) at most four times a second: the time taken,
// what the search has found (best's: the largest size found and the
// bound), and the nodes per second. Erases the line when it ends. With an
// early line, looks for it as often and writes it once known, erasing the
// progress line first so that the two do not share a terminal line.
// Whether a progress line is on the screen now, so that a message written
// at the end of a run that failed starts on a line of its own.
bool progressonscreen();

class progressline {
public:
  // best's line, of the search under control (whose stop is stop).
  progressline(const search::searchstop &stop,
               const search::searchcontrol &control, std::ostream *to);
  // A line whose middle part, what has been found, `state` writes; the
  // time and the nodes are the stop's.
  progressline(const search::searchstop &stop, std::ostream *to,
               std::function<std::string()> state, earlyline *early = nullptr);
  ~progressline();
  progressline(const progressline &) = delete;
  progressline &operator=(const progressline &) = delete;

private:
  void run();
  void show();
  void erase();
  void writeearly();

  const search::searchstop &stop;
  std::function<std::string()> state; // what the search has found
  std::ostream *to;
  earlyline *early; // none, or one still to write
  std::mutex lock;
  std::condition_variable wake;
  bool done = false;
  std::size_t shown = 0; // length of the line on screen
  std::thread writer;
};

#endif
