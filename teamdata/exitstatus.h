// teamplan's exit statuses, which its command line, league and import
// layers return: one name for each of the four.
#ifndef TEAMDATA_EXITSTATUS_H
#define TEAMDATA_EXITSTATUS_H

#include <optional>

enum exitstatus {
  exitfine = 0,     // done, and no problems found
  exitproblems = 1, // problems found in the data (import: nothing written)
  exitusage = 2,    // a usage error, or input that cannot be read or written
  exitstopped = 3,  // a search stopped before its proof
};

// What a step of a command gives back: the status the command ends with,
// or nothing when the command goes on to its next step.
using endstatus = std::optional<exitstatus>;

// The step's result when the command goes on.
inline endstatus goon() {
  return std::nullopt;
}

#endif
