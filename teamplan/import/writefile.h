// Replacing a file whole or not at all: through a temporary file beside it
// and a rename; temporary files go when a signal stops the run.
#ifndef TEAMPLAN_WRITEFILE_H
#define TEAMPLAN_WRITEFILE_H

#include <string>

// A new name for a temporary file beside path: path.XXXXXX.tmp with six
// hexadecimal digits (the form that removestale takes for its own).
std::string tempname(const std::string &path);

// Writes text to a new temporary file in the folder of path, with the
// permission bits of the file at path when there is one, flushed to the
// disk, and sets tmp to its name. On failure returns false with err set
// (the system's reason) and leaves no temporary behind. Until movetemp or
// droptemp, a SIGINT, SIGTERM or SIGHUP removes it before the run ends.
bool writetemp(const std::string &path, const std::string &text,
               std::string &tmp, std::string &err);

// Renames tmp over path, replacing any file there; on failure returns
// false with err set and leaves tmp in place.
bool movetemp(const std::string &tmp, const std::string &path,
              std::string &err);

// Removes a temporary file that is no longer wanted.
void droptemp(const std::string &tmp);

// Whether name (no folder) is a temporary file that writetemp or a backup
// made for file (numbers.dat, teams.dat) would be called.
bool istempof(const std::string &name, const std::string &file);

#endif
