// Replacing a file whole or not at all: through a temporary file beside it
// and a rename.
#ifndef TEAMPLAN_WRITEFILE_H
#define TEAMPLAN_WRITEFILE_H

#include <string>

// Writes text to a new temporary file in the folder of path, flushed to
// the disk, and sets tmp to its name. On failure returns false with err
// set (the system's reason) and leaves no temporary behind.
bool writetemp(const std::string &path, const std::string &text,
               std::string &tmp, std::string &err);

// Renames tmp over path, replacing any file there; on failure returns
// false with err set and leaves tmp in place.
bool movetemp(const std::string &tmp, const std::string &path,
              std::string &err);

// Removes a temporary file that is no longer wanted.
void droptemp(const std::string &tmp);

#endif
