// The league as a whole: where its files are, reading both, and who
// meets whom.
#include "league.h"

#include "path.h"

leaguefiles::leaguefiles(const std::string &dir)
    : numbers(joinpath(dir, "numbers.dat")), teams(joinpath(dir, "teams.dat")) {
}

void readleague(const std::string &dir, const std::string &shown, int n,
                league &lg, std::vector<finding> &found) {
  leaguefiles files(dir);
  readleague(files, shown, n, lg, found);
}

void readleague(leaguefiles &files, const std::string &shown, int n, league &lg,
                std::vector<finding> &found) {
  lg.n = n;
  std::size_t cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  lg.value.assign(cells, 0);
  lg.where.assign(cells, place());
  lg.nread = 0;
  lg.name.assign(static_cast<std::size_t>(n), std::string());
  lg.namewhere.assign(static_cast<std::size_t>(n), place());
  lg.nnames = 0;
  lg.numbersfile = joinpath(shown, "numbers.dat");
  lg.teamsfile = joinpath(shown, "teams.dat");
  lg.unreadable = readfailure();
  readnumbersfile(files.numbers, lg, found);
  if (lg.unreadable.file) return;
  readnamesfile(files.teams, lg, found);
}

bool plays(const league &lg, int a, int b) {
  std::size_t n = static_cast<std::size_t>(lg.n);
  std::size_t x = static_cast<std::size_t>(a), y = static_cast<std::size_t>(b);
  return lg.value[x * n + y] != 0 || lg.value[y * n + x] != 0;
}
