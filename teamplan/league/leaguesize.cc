// How many teams a league's files make when no size is given.
#include <istream>

#include "datafile.h"
#include "extract.h"
#include "guardbuf.h"
#include "league.h"
#include "path.h"
#include "team.h"

int countnames(const std::string &path, int &error) {
  std::filebuf fb;
  if (!openbytes(fb, path, error)) return -1;
  guardbuf guard(&fb);
  std::istream in(&guard);
  char name[namemax + 1];
  int n = 0;
  while (n <= leaguemax && readword(in, true, name)) n++;
  error = guard.error;
  return n;
}

// How many values numbers.dat at path holds as teampick's reading sees
// them, counting at most to most; -1 when it cannot be opened. error gets
// the errno of a failed read (or EISDIR for a folder), else 0.
static long long countvalues(const std::string &path, long long most,
                             int &error) {
  std::filebuf fb;
  if (!openbytes(fb, path, error)) return -1;
  guardbuf guard(&fb);
  long long n = countwords(&guard, most);
  error = guard.error;
  return n;
}

int leaguesize(const std::string &dir, int &names, readfailure &failed) {
  int error = 0;
  names = countnames(joinpath(dir, "teams.dat"), error);
  if (error) failed = {"teams.dat", error};
  long long values =
      countvalues(joinpath(dir, "numbers.dat"), nteams * nteams + 1, error);
  if (error && !failed.file) failed = {"numbers.dat", error};
  if (names != nteams && values == nteams * nteams) return nteams;
  return names >= leaguemin && names <= leaguemax ? names : 0;
}
