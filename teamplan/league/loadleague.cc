// The league that grid and best work on, with a warning when check would
// find problems in it, and the messages for files that cannot be used.
#include <cerrno>
#include <cstring>

#include "datafile.h"
#include "league.h"
#include "path.h"
#include "wording.h"

std::string cantread(const std::string &shown, const readfailure &failed) {
  return "teamplan: " + joinpath(shown, failed.file) +
         ": cannot read: " + std::strerror(failed.error) + "\n";
}

bool loadleague(const std::string &dir, const std::string &shown, int teams,
                league &lg, std::ostream &err, std::vector<finding> *findings) {
  for (const char *file : {"numbers.dat", "teams.dat"}) {
    std::filebuf fb;
    int error;
    if (!openbytes(fb, joinpath(dir, file), error)) {
      if (error)
        err << cantread(shown, {file, error});
      else
        err << "teamplan: " << joinpath(shown, file) << ": " << cantopen(errno)
            << '\n';
      return false;
    }
  }
  int n = teams, names = 0;
  if (n == 0) {
    readfailure failed;
    n = leaguesize(dir, names, failed);
    if (failed.file) {
      err << cantread(shown, failed);
      return false;
    }
    if (n == 0) {
      err << "teamplan: " << joinpath(shown, "teams.dat") << ": "
          << (names > leaguemax ? "more than " + plural(leaguemax, "name")
                                : plural(names, "name"))
          << ", but a league has " << leaguemin << " to " << leaguemax
          << " teams (or say how many with --teams N)\n";
      return false;
    }
  }
  std::vector<finding> found;
  readleague(dir, shown, n, lg, found);
  if (lg.unreadable.file) {
    err << cantread(shown, lg.unreadable);
    return false;
  }
  if (findings) *findings = found;
  if (!found.empty())
    err << "teamplan: warning: the data files"
        << (shown.empty() ? "" : " in " + shown) << " have "
        << plural(static_cast<long long>(found.size()), "problem")
        << "; run 'teamplan check" << (shown.empty() ? "" : " " + shown)
        << "' for details\n";
  return true;
}
