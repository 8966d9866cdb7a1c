// The names a user gives teams: --rename OLD=NEW and --names MAP.csv,
// applied to every name before anything else.
#ifndef TEAMPLAN_RENAMES_H
#define TEAMPLAN_RENAMES_H

#include <string>
#include <unordered_map>
#include <vector>

#include "encoding.h"
#include "importerrors.h"
#include "teamdata/exitstatus.h"
#include "teamname.h"

// Each name (or id) as the games write it, by its matchform, and the name
// to use (cleaned).
struct namemap {
  std::unordered_map<std::string, std::string> to;
  std::vector<std::string> given;    // the old names of --rename, in order
  std::vector<std::string> warnings; // of --rename, for the error output
};

// Why the cleaned name cannot be a team's name ("is empty", "is longer
// than...", "holds the control character...", "holds the byte \xff..."),
// or "".
std::string badname(const cleanname &name);

// Adds an --rename OLD=NEW to m, both names by the rules for names (a
// dropped character is a warning in m.warnings); returns "" or why it is
// not one.
std::string addrename(const std::string &given, namemap &m);

// Adds the rows of the names file at path (read in encoding, two
// columns: the name or id as in the games, the name to use) to m, where
// --rename has not named them; reports each bad row. Returns exitfine, or
// exitusage with why set when the file cannot be read.
exitstatus readnamemap(const std::string &path, textencoding encoding,
                       namemap &m, errorlog &nerr, std::string &why);

// The name to use for name: its new name (matched as matchform matches),
// or itself.
const std::string &renamed(const namemap &m, const std::string &name);

#endif
