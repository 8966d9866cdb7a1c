// The games of a list as import counts them: the team columns and other
// columns named on the command line (columns.cc), the rows that count
// (rowfilter.cc), the few values of the other columns (splits.cc), and the
// count of the games of each pair with every bad row reported (games.cc).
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

#include "csv.h"
#include "importerrors.h"
#include "teamdata/exitstatus.h"
#include "teamdata/guardbuf.h"
#include "teamdata/team.h"
#include "teamdata/teamword.h"
#include "teamname.h"

// columns.cc: finding the team columns of a list of games, and other columns
// named on the command line.

// A header's words, lower case: split at spaces and punctuation, where a
// lower-case letter meets a capital and where letters meet digits, so
// that HomeTeam, team_home, home_team_id and Home/Neutral each give their
// words.
std::vector<std::string> headerwords(const std::string &s);

// How well a header of these words names the home team (away false) or
// the away team: 0 not at all (no side word, or both sides' words), 1 a
// count about the team (score, goals, pts, odds, elo, rank, rating...),
// 2 the side with other words, 3 the team by a code (id, abbr...), 4 the
// team itself (home, home team, team 1, Visitor/Neutral...).
int teamfit(const std::vector<std::string> &words, bool away);

// Whether a header names a count about a team or a game's result (a
// score, points, a result, odds...) by the words teamfit knows as such:
// its few values split the games by how they ended, not by what they are.
bool statcolumn(const std::string &header);

// The header columns (0-based) that best fit the home or the away team,
// leaving out counts about a team; empty when none fits.
std::vector<int> teamcolumns(const std::vector<csvfield> &header, bool away);

// The header columns whose name is s: ignoring case and surrounding
// spaces, or failing that as the team columns' words are compared (case,
// spaces and punctuation ignored).
std::vector<int> namedcolumns(const std::vector<csvfield> &header,
                              const std::string &s);

// A column given on the command line as a 1-based number: its 0-based
// index; -1 when s is not a number (so a name); -2 when it is 0 or
// larger than any file could have.
int columnnumber(const std::string &s);

// The header's fields for a message: 'Date', 'Home', 'Away' (at most 8).
std::string listcolumns(const std::vector<csvfield> &header);

// Finds the column (0-based) that an option (such as "--where") gives as
// a header name or a 1-based number; returns "", or why it cannot be
// found, with file named in it.
std::string findcolumn(const std::vector<csvfield> &header,
                       const std::string &file, const std::string &option,
                       const std::string &given, int &column);

// Finds the team columns (0-based) of a list of games from its header
// row, split at separator: by homecol and awaycol, each a header name or
// a 1-based number (empty: by the header's words). Returns "", or why
// they cannot be found (for a usage error) with file named in it.
std::string findcolumns(const std::vector<csvfield> &header,
                        const std::string &file, char separator,
                        const std::string &homecol, const std::string &awaycol,
                        int &home, int &away);

// rowfilter.cc: choosing the rows of a list of games that count: --where
// COL=VALUE and
// --where COL!=VALUE.

// One --where and what it met.
struct rowfilter {
  std::string given;       // as on the command line, for messages
  std::string column;      // the column's header name or 1-based number
  std::string pattern;     // the value, trimmed; * and ? are wildcards
  bool negate = false;     // COL!=VALUE: the rows whose value does not match
  int index = -1;          // 0-based column, once the header is read
  std::string header;      // the column's header name ("" without a header)
  int line = 0, place = 0; // where that header name is, for messages
  unsigned long met = 0;   // rows that met it
  // The first values the column held, with how many rows held each, and
  // how many rows held another value.
  std::vector<std::pair<std::string, unsigned long>> values;
  unsigned long others = 0;
};

// Reads COL=VALUE or COL!=VALUE into f; returns "" or why it is not one.
std::string parsefilter(const std::string &given, rowfilter &f);

// Whether text matches pattern, where * matches any run of characters
// and ? any one character (UTF-8 characters, not bytes).
bool wildcard(const std::string &pattern, const std::string &text);

// Whether row meets every filter; counts for each what it met and which
// value the row held.
bool keeprow(std::vector<rowfilter> &filters, const std::vector<csvfield> &row);

// Reports each filter that no row met, naming the values its column holds.
void checkfilters(const std::vector<rowfilter> &filters,
                  const std::string &file, errorlog &nerr);

// splits.cc: the columns whose few values split the games (a season, a
// tournament, a kind of game): counted while reading, for the summary's ways to
// reach the 30 teams teampick reads.

// One value of a column: the games whose row holds it, and their teams.
struct splitvalue {
  std::string value;
  unsigned long rows = 0;
  std::vector<bool> teams; // by the team's place in the games' list
  std::size_t nteams = 0;
  std::vector<bool> drops; // the --drop entries (by place) that left out a
                           // game of this value
};

// One column other than the teams', with its values while they are few.
struct splitcolumn {
  std::string name;  // as --where takes it: the header name, or a number
  bool many = false; // too many values, values no --where line can hold, or
                     // a score or result (no split of the games)
  std::vector<splitvalue> values;
};

// Most values a column may have to be offered as a split.
const std::size_t maxsplits = 8;

// Notes the values of a counted game's row in columns (made on first use,
// named by header when there is one, else by number), leaving out the
// team columns home and away; x and y are the game's teams.
void notesplits(std::vector<splitcolumn> &columns,
                const std::vector<std::string> &header,
                const std::vector<csvfield> &row, std::size_t home,
                std::size_t away, int x, int y);

// Notes for the values of a row whose game a --drop left out which drops
// did (dx and dy, each a --drop's place or -1), so that a --where line
// offered for a value keeps only the drops that apply to its games.
void notedrops(std::vector<splitcolumn> &columns,
               const std::vector<std::string> &header,
               const std::vector<csvfield> &row, std::size_t home,
               std::size_t away, int dx, int dy);

// games.cc: reading the games of a list into a count of the games of each pair
// of teams, with every bad row reported.

// Most teams in a season.
const std::size_t maxteams = static_cast<std::size_t>(leaguemax);

// Most games between two teams that teampick reads as a count: it keeps
// 16-bit numbers, so 65536 games would read as 0, "never meet".
const unsigned long maxgames = 32767;

// One team of the games.
struct teamentry {
  teamword name; // text: trimmed, as the file writes it; word: as teams.dat
                 // holds it (namedword)
  int line = 0;  // where it first appears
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
  char separator = 0;     // 0: found from the first rows
  std::string home, away; // team columns, names or numbers; empty: find
  bool noheader = false;  // the first row is a game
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
endstatus readgames(guardbuf &in, const std::string &file, importplan &plan,
                    gamelist &s, errorlog &nerr);

#endif
