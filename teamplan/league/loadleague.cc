// The league that grid and best work on, with a warning when check would
// find problems in it, and the messages for files that cannot be used.

#include "cannot.h"
#include "datafile.h"
#include "league.h"
#include "path.h"
#include "terminaltext.h"
#include "wording.h"

std::string cantread(const std::string &shown, const readfailure &failed) {
  return "teamplan: " +
         cannot("read", joinpath(shown, failed.file), reasonfor(failed.error)) +
         "\n";
}

bool loadleague(const std::string &dir, const std::string &shown, int teams,
                league &lg, std::ostream &err, std::vector<finding> *findings) {
  // Each file is opened once, here, and read from that open to the end.
  leaguefiles files(dir);
  for (const openeddata *f : {&files.numbers, &files.teams}) {
    const char *file = f == &files.numbers ? "numbers.dat" : "teams.dat";
    if (f->error) {
      err << cantread(shown, {file, f->error});
      return false;
    }
  }
  int n = teams, names = 0;
  if (n == 0) {
    readfailure failed;
    n = leaguesize(files, names, failed);
    if (failed.file) {
      err << cantread(shown, failed);
      return false;
    }
    if (n == 0) {
      err << "teamplan: " << terminaltext(joinpath(shown, "teams.dat")) << ": "
          << (names > leaguemax ? "more than " + plural(leaguemax, "name")
                                : plural(names, "name"))
          << ", but a league has " << leaguemin << " to " << leaguemax
          << " teams (or say how many with --teams N)\n";
      return false;
    }
  }
  std::vector<finding> found;
  readleague(files, shown, n, lg, found);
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
