// POSIX console set-up.
#include <csignal>

#include "platform.h"

void platforminit() {
  // A closed pipe must come back as a failed write, which the program
  // reports, instead of a silent kill by SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  // Output past a file size limit (ulimit -f) must fail with EFBIG, which
  // the program reports, instead of killing it with SIGXFSZ.
  std::signal(SIGXFSZ, SIG_IGN);
}

// A terminal belongs to the shell or program that started this one and
// outlives it: nothing to keep open.
void platformend() {}
