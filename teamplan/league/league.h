// A league of 2 to 1000 teams read from DIR/numbers.dat and DIR/teams.dat
// by teampick's own reading rules, with a note of every place where what
// teampick reads differs from what the files seem to say.
#ifndef TEAMPLAN_LEAGUE_H
#define TEAMPLAN_LEAGUE_H

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "datafile.h"
#include "finding.h"
#include "posbuf.h"
#include "teamdata/team.h"
#include "teamdata/teamword.h"

// A data file that could not be read to its end: a folder, a failing disk.
struct readfailure {
  const char *file = nullptr; // "numbers.dat" or "teams.dat"; null: none
  int error = 0;              // errno of the failed read
};

// What was read. Entries that teampick would not read stay 0, as they are
// in a fresh teampick process.
struct league {
  int n = 0;                    // number of teams
  std::vector<short> value;     // n*n schedule entries, row by row
  std::vector<place> where;     // where each read entry starts
  long long nread = 0;          // entries read, all from the start
  std::vector<teamword> name;   // n names: the file's word, and teampick's
  std::vector<place> namewhere; // where each read name starts
  int nnames = 0;               // names read, all from the start
  std::string numbersfile;      // numbers.dat as shown to the user
  std::string teamsfile;        // teams.dat as shown to the user
  readfailure unreadable;       // the first file that failed to read
};

// league.cc: the league as a whole.

// A folder's two data files, each opened once (by the season's folder).
struct leaguefiles {
  openeddata numbers; // numbers.dat
  openeddata teams;   // teams.dat
};

// Sizes lg for n teams and reads both of files into it; shown is the
// folder as the user named it ("" for the current one). A file that fails
// to read is noted in lg.unreadable; the second is then not read.
void readleague(leaguefiles &files, const std::string &shown, int n, league &lg,
                std::vector<finding> &found);

// The words teampick reads as the teams' names, team 1's first.
std::vector<std::string> namewords(const league &lg);

// The index of row a's entry for column b in lg.value and lg.where.
inline std::size_t entrycell(const league &lg, int a, int b) {
  return static_cast<std::size_t>(a) * static_cast<std::size_t>(lg.n) +
         static_cast<std::size_t>(b);
}

// Row a's schedule entry for column b (0 when it was not read). These
// three are inline: checks and the search's set-up call them for every
// pair.
inline short entry(const league &lg, int a, int b) {
  return lg.value[entrycell(lg, a, b)];
}

// Where row a's entry for column b starts in numbers.dat.
inline const place &entryplace(const league &lg, int a, int b) {
  return lg.where[entrycell(lg, a, b)];
}

// Whether row a's entry for column b was read (entries are read in order).
inline bool entryread(const league &lg, int a, int b) {
  return static_cast<long long>(entrycell(lg, a, b)) < lg.nread;
}

// The games of a and b: the larger of their two entries, a negative entry
// (which teampick reads as meeting) counting as 1.
int pairgames(const league &lg, int a, int b);

// True when either team's entry for the other is non-zero (an entry that
// was not read is 0).
bool plays(const league &lg, int a, int b);

// readnumbers.cc and readnames.cc: each file by teampick's rules.

// Reads lg.n * lg.n schedule entries from the bytes of numbers.dat in src
// into lg, adding a finding for each place teampick reads differently from
// how the file looks. A failed read ends the bytes there and is noted in
// lg.unreadable.
void readnumbersfrom(std::streambuf *src, league &lg,
                     std::vector<finding> &found);

// The same, reading values written plainly straight from the buffer only
// when quick: false reads every word the general way, which gives the
// same league and findings (as a test checks), only slower.
void readnumbersfrom(std::streambuf *src, league &lg,
                     std::vector<finding> &found, bool quick);

// readnumbersfrom on the opened numbers.dat from its start; a file that
// could not be opened is a finding, as teampick reads it as missing; a
// folder is unreadable.
void readnumbersfile(openeddata &file, league &lg, std::vector<finding> &found);

// Reads lg.n names from the bytes of teams.dat in src the same way.
void readnamesfrom(std::streambuf *src, league &lg,
                   std::vector<finding> &found);

// readnamesfrom on the opened teams.dat, in the same way.
void readnamesfile(openeddata &file, league &lg, std::vector<finding> &found);

// leaguesize.cc: how many teams the files make.

// How many names teampick's reading finds in the opened file from its
// start, counting at most to leaguemax + 1; -1 when it could not be
// opened. error gets the errno of a read that failed (the count is then of
// the names before it) or of the open of a folder, else 0.
int countnames(openeddata &file, int &error);

// The size of dir's league when none is given: as many teams as teams.dat
// holds names, except that a numbers.dat of exactly 900 values makes it
// teampick's 30 whatever teams.dat holds (the files then disagree, and
// teams.dat is the one to mend). 0 when neither gives a size from 2 to
// 1000. names gets the count of names, as countnames counts them; failed
// names a file whose reading failed (the size then means nothing).
int leaguesize(leaguefiles &files, int &names, readfailure &failed);

#endif
