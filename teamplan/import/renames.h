// The names a user gives teams: --rename OLD=NEW and --names MAP.csv,
// applied to every name before anything else.
#ifndef TEAMPLAN_RENAMES_H
#define TEAMPLAN_RENAMES_H

#include <string>
#include <unordered_map>
#include <vector>

#include "encoding.h"
#include "exitstatus.h"
#include "importerrors.h"

// Each name (or id) as the games write it, trimmed, and the name to use.
struct namemap {
  std::unordered_map<std::string, std::string> to;
  std::vector<std::string> given; // the old names of --rename, in order
};

// Why name cannot be a team's name ("is empty", "is longer than...",
// "holds the control character..."), or "".
std::string badname(const std::string &name);

// Adds an --rename OLD=NEW to m; returns "" or why it is not one.
std::string addrename(const std::string &given, namemap &m);

// Adds the rows of the names file at path (read in encoding, two
// columns: the name or id as in the games, the name to use) to m, where
// --rename has not named them; reports each bad row. Returns exitfine, or
// exitusage with why set when the file cannot be read.
exitstatus readnamemap(const std::string &path, textencoding encoding,
                       namemap &m, errorlog &nerr, std::string &why);

// The name to use for name: its new name, or itself.
const std::string &renamed(const namemap &m, const std::string &name);

#endif
