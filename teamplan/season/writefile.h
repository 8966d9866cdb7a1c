// Replacing a file whole or not at all: through a temporary file beside it
// and a rename; temporary files go when a signal stops the run.
#ifndef TEAMPLAN_WRITEFILE_H
#define TEAMPLAN_WRITEFILE_H

#include <string>

#include "disk.h"

// A new name for a file beside path: path.XXXXXX followed by end, with
// six hexadecimal digits. A temporary file ends in ".tmp" (the form that
// removestale takes for its own), the old numbers.dat kept aside in ".old"
// (which no import removes unless it made it).
std::string tempname(const std::string &path, const char *end);

// Writes text to a new temporary file in the folder of path, with the
// permission bits of the file at path when there is one, flushed to the
// disk, and sets tmp to its name. On failure returns false with err set
// (the system's reason); tmp is then cleared, unless the temporary could
// not be removed either, when stays gets the reason it stays. Until movetemp or
// droptemp, a SIGINT, SIGTERM or SIGHUP removes it before the run ends.
bool writetemp(disk &d, const std::string &path, const std::string &text,
               std::string &tmp, std::string &err, std::string &stays);

// Renames tmp over path, replacing any file there; on failure returns
// false with err set and leaves tmp in place.
bool movetemp(disk &d, const std::string &tmp, const std::string &path,
              std::string &err);

// Removes a temporary file that is no longer wanted; false with err set
// (the system's reason) when it cannot.
bool droptemp(disk &d, const std::string &tmp, std::string &err);

// Whether name (no folder) is a temporary file that writetemp made for
// file (numbers.dat, teams.dat).
bool istempof(const std::string &name, const std::string &file);

#endif
