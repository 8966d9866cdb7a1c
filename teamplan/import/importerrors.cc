// The import's error lines.
#include "importerrors.h"

#include <climits>

#include "teamdata/terminaltext.h"

void fault(errorlog &r, const std::string &where, const std::string &message) {
  // Stops at INT_MAX, since overflowing a signed int is undefined.
  if (r.count < INT_MAX) r.count++;
  // From the 51st error in a row on, only the counts grow.
  if (r.shown >= maxshown) {
    r.hidden++;
    return;
  }
  *r.err << where << ": " << message << "\n";
  r.shown++;
}

void tellhidden(errorlog &r, const std::string &where) {
  if (r.hidden > 0)
    *r.err << where << ": and " << r.hidden
           << (r.hidden == 1 ? " more error\n" : " more errors\n");
  // A new run of lines may start; count stays, being the total over all runs.
  r.shown = 0;
  r.hidden = 0;
}

std::string fileposition(const std::string &file, int line, int column) {
  std::string s = terminalpath(file) + ":" + std::to_string(line);
  return column > 0 ? s + ":" + std::to_string(column) : s;
}
