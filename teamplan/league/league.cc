// The league as a whole: where its files are, reading both, each pair's
// entries and games, and who meets whom.
#include "league.h"

#include <algorithm>

#include "teamdata/path.h"

void readleague(leaguefiles &files, const std::string &shown, int n, league &lg,
                std::vector<finding> &found) {
  lg.n = n;
  std::size_t cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  lg.value.assign(cells, 0);
  lg.where.assign(cells, place());
  lg.nread = 0;
  lg.name.assign(static_cast<std::size_t>(n), teamword());
  lg.namewhere.assign(static_cast<std::size_t>(n), place());
  lg.nnames = 0;
  lg.numbersfile = joinpath(shown, "numbers.dat");
  lg.teamsfile = joinpath(shown, "teams.dat");
  lg.unreadable = readfailure();
  readnumbersfile(files.numbers, lg, found);
  if (lg.unreadable.file) return;
  readnamesfile(files.teams, lg, found);
}

// The games an entry stands for: a negative value, which teampick reads
// as meeting, is 1.
static int entrygames(short value) {
  return value > 0 ? value : value < 0;
}

int pairgames(const league &lg, int a, int b) {
  return std::max(entrygames(entry(lg, a, b)), entrygames(entry(lg, b, a)));
}

bool plays(const league &lg, int a, int b) {
  return entry(lg, a, b) != 0 || entry(lg, b, a) != 0;
}

std::vector<std::string> namewords(const league &lg) {
  std::vector<std::string> words;
  for (const teamword &w : lg.name) words.push_back(w.word);
  return words;
}
