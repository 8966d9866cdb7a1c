// Reading the games of a list into a count of the games of each pair of
// teams, with every bad row reported.
#ifndef TEAMPLAN_GAMES_H
#define TEAMPLAN_GAMES_H

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "encoding.h"
#include "import.h"
#include "importerrors.h"
#include "renames.h"
#include "rowfilter.h"
#include "splits.h"
#include "teamdata/exitstatus.h"
#include "teamdata/guardbuf.h"
#include "teamdata/team.h"

// Most teams in a season and most bytes in one team's name as written in
// a file, before it becomes one word.
const std::size_t maxteams = static_cast<std::size_t>(leaguemax);
const std::size_t maxname = 255;

// Most games between two teams that teampick reads as a count: it keeps
// 16-bit numbers, so 65536 games would read as 0, "never meet".
const unsigned long maxgames = 32767;

// One team of the games.
struct teamentry {
  std::string name; // trimmed, as the file writes it
  std::string word; // as one word, before the 19-byte cut
  int line = 0;     // where it first appears
  int column = 0;
  unsigned long games = 0; // games it plays
};

// One --drop and the teams it left out.
struct droppedteam {
  std::string given;              // as on the command line, trimmed
  std::vector<std::string> names; // the teams it matched, as in the games
};

// What the options ask of the reading, checked and ready.
struct importplan {
  textencoding encoding = textencoding::utf8;
  char separator = 0; // 0: found from the first rows
  std::vector<rowfilter> filters;
  namemap names;
};

// The games read so far.
struct gamelist {
  std::vector<teamentry> teams;                       // in order of appearance
  std::unordered_map<std::string, int> index;         // name -> place in teams
  std::map<std::pair<int, int>, unsigned long> pairs; // games, a < b
  unsigned long games = 0;
  bool full = false;          // a team beyond maxteams was found
  bool cutshort = false;      // reading stopped at a byte of the wrong encoding
  unsigned long headers = 0;  // rows that repeat the header, skipped
  unsigned long filtered = 0; // rows that --where left out
  unsigned long dropgames = 0;      // games left out with a dropped team
  std::vector<droppedteam> dropped; // one a --drop, given before reading
  std::unordered_map<std::string, std::size_t> dropof; // name -> its --drop
  std::set<std::string> hidden; // names warned of for invisible characters
  std::unordered_set<std::string> renamedfrom; // matchforms a rename met
  std::vector<splitcolumn> splits;             // the other columns' few values
  std::string headerteam[2]; // the header's home and away cells, renamed
  int headerline = 0;        // where the header starts; 0: no header
  int headercolumn = 0;
};

// Reads every game of in (called file in messages) into s as plan says,
// reporting each bad row; returns nothing to go on, or exitusage when the
// team columns or a --where column cannot be found (a usage error, left in
// nerr.usage). Stops without a word at a read error (in.error, for the caller
// to report): the record it cut short may look wrong. Stops at a byte of the
// wrong encoding with that error reported and s.cutshort set.
endstatus readgames(guardbuf &in, const std::string &file,
                    const importoptions &o, importplan &plan, gamelist &s,
                    errorlog &nerr);

#endif
