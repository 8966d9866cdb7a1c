// How many teams a league's files make when no size is given.
#include <cerrno>
#include <istream>

#include "datafile.h"
#include "league.h"
#include "teamdata/extract.h"
#include "teamdata/guardbuf.h"
#include "teamdata/path.h"
#include "teamdata/team.h"

int countnames(openeddata &file, int &error) {
  error = file.error == EISDIR ? EISDIR : 0;
  if (file.error) return -1;
  guardbuf guard(file.fromstart());
  std::istream in(&guard);
  char name[namemax + 1];
  int n = 0;
  while (n <= leaguemax && readword(in, true, name)) n++;
  error = guard.error;
  return n;
}

// How many values the opened numbers.dat holds as teampick's reading sees
// them, counting at most to most; -1 when it could not be opened. error
// gets the errno of a failed read (or EISDIR for a folder), else 0.
static long long countvalues(openeddata &file, long long most, int &error) {
  error = file.error == EISDIR ? EISDIR : 0;
  if (file.error) return -1;
  guardbuf guard(file.fromstart());
  long long n = countwords(&guard, most);
  error = guard.error;
  return n;
}

int leaguesize(leaguefiles &files, int &names, readfailure &failed) {
  int error = 0;
  names = countnames(files.teams, error);
  if (error) failed = {"teams.dat", error};
  long long values = countvalues(files.numbers, nteams * nteams + 1, error);
  if (error && !failed.file) failed = {"numbers.dat", error};
  if (names != nteams && values == nteams * nteams) return nteams;
  return names >= leaguemin && names <= leaguemax ? names : 0;
}
