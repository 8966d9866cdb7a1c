// What one import is asked to do: its options (importoptions), checked
// beyond their words (importargs.cc), and read into what the reading of the
// games needs (importplan.cc).
#ifndef TEAMPLAN_IMPORTPLAN_H
#define TEAMPLAN_IMPORTPLAN_H

#include <string>
#include <vector>

#include "games.h"

// What one import is asked to do.
struct importoptions {
  std::string games;      // the list of games; "-" is standard input
  std::string dir = ".";  // where the data files go
  std::string home, away; // team columns, names or numbers; empty: find
  std::string order;      // the team order file; empty: by name or number
  bool noheader = false;  // the first row is a game
  bool force = false;     // replace existing data files
  std::string separator;  // --sep: one character or "tab"; empty: find it
  std::string encoding;   // --encoding; empty: UTF-8
  std::vector<std::string> where;  // --where COL=VALUE or COL!=VALUE
  std::vector<std::string> rename; // --rename OLD=NEW
  std::string names;               // --names MAP.csv
  std::vector<std::string> drop;   // --drop TEAM
};

// What is wrong with o as a command line (such as --no-header without
// column numbers), "" when nothing is.
std::string importproblem(const importoptions &o);

// Fills plan from the options of o (encoding, separator, team columns,
// --where, --rename); returns "", or why they cannot be used (a usage
// error).
std::string makeplan(const importoptions &o, importplan &plan);

#endif
