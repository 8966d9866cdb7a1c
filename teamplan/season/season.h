// A season's folder as every command meets it: found, locked, its two data
// files opened once each through the disk and read by teampick's rules.
// check, grid, best, fewest and page read through here; import replaces
// the pair through replacepair.h under the same folder's lock.
#ifndef TEAMPLAN_SEASON_H
#define TEAMPLAN_SEASON_H

#include <ostream>
#include <string>
#include <vector>

#include "disk.h"
#include "league/finding.h"
#include "league/league.h"
#include "output.h"

// The folder a command names and the league size it asks for.
struct seasonfolder {
  std::string dir = "."; // where the data files are
  std::string shown;     // the folder as named, "" when not given
  int teams = 0;         // --teams, 0: as many as teams.dat names
};

// A season as read.
struct season {
  league lg;
  std::vector<finding> found; // where teampick's reading differs
  std::string size;           // check's line on a league not of 30 teams
  std::string stopped; // what an import stopped while it replaced the pair
                       // left (its journal), "" when none did
  bool mixed = false;  // and whether the pair may be mixed
  readfiles reads;     // the files read, to keep outputs off them
};

// True when dir is a folder; else writes "teamplan: cannot read DIR:
// REASON" to err and returns false.
bool findfolder(disk &d, const std::string &dir, std::ostream &err);

// For check: reads the season as teampick would, a league that neither
// file gives a size from 2 to 1000 taken as teampick's 30, with s.size
// saying when the league is not of 30 teams. A file that cannot be opened
// is a finding, as teampick reads it as missing. False after
// "teamplan: ..." on err when the folder or a file cannot be read.
bool readforcheck(disk &d, const seasonfolder &f, season &s, std::ostream &err);

// For grid, best, fewest and page: reads the season or, when a file cannot
// be opened or read or the size is outside 2..1000, writes "teamplan: ..."
// to err and returns false. Warns on err when teampick's reading of the
// files has problems (s.found holds them).
bool loadseason(disk &d, const seasonfolder &f, season &s, std::ostream &err);

// "teamplan: cannot read DIR/numbers.dat: REASON" for a failed open or read
// of a file of the folder shown as `shown`, with its line end.
std::string cantread(const std::string &shown, const readfailure &failed);

#endif
