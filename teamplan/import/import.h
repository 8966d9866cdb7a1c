// teamplan import: a season's data files from a list of games.
#ifndef TEAMPLAN_IMPORT_H
#define TEAMPLAN_IMPORT_H

#include <cstdio>
#include <streambuf>
#include <string>
#include <vector>

// What one import is asked to do.
struct importoptions {
  std::string games;      // the list of games; "-" is standard input
  std::string dir = ".";  // where the data files go
  std::string home, away; // team columns, names or numbers; empty: find
  std::string teams;      // the team order file; empty: alphabetical
  bool noheader = false;  // the first row is a game
  bool force = false;     // replace existing data files
  std::string separator;  // --sep: one character or "tab"; empty: find it
  std::string encoding;   // --encoding; empty: UTF-8
  std::vector<std::string> where;  // --where COL=VALUE or COL!=VALUE
  std::vector<std::string> rename; // --rename OLD=NEW
  std::string names;               // --names MAP.csv
  std::vector<std::string> drop;   // --drop TEAM
};

// Why the values of the options of o cannot be used (a usage error's
// message), or "" when they can.
std::string checkoptions(const importoptions &o);

// Runs `teamplan import ...` (argv[0] is "import"); returns the exit
// status: 0 files written, 1 an error in the data or the files (nothing
// written), 2 a usage error or a file that cannot be read.
int runimport(int argc, char **argv);

// Imports the games read from `games` (called `file` in messages; the
// o.games name is not opened) into o.dir as the command would: the
// summary goes to out, every message to err. Returns the exit status as
// runimport does; on any status but 0 the folder is left as it was.
int importgames(std::streambuf *games, const std::string &file,
                const importoptions &o, std::FILE *out, std::FILE *err);

#endif
