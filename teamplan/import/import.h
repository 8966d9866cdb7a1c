// teamplan import: a season's data files from a list of games.
#ifndef TEAMPLAN_IMPORT_H
#define TEAMPLAN_IMPORT_H

#include <cstdio>
#include <streambuf>
#include <string>

// What one import is asked to do.
struct importoptions {
  std::string games;      // the list of games; "-" is standard input
  std::string dir = ".";  // where the data files go
  std::string home, away; // team columns, names or numbers; empty: find
  std::string teams;      // the team order file; empty: alphabetical
  bool noheader = false;  // the first row is a game
  bool force = false;     // replace existing data files
};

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
