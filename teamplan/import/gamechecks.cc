// Name clashes and counts too large for teampick.
#include "gamechecks.h"

#include <unordered_map>

#include "teamname.h"

void checkclashes(const gamelist &s, const std::string &file, errorlog &nerr) {
  std::unordered_map<std::string, std::size_t> seen;
  for (std::size_t i = 0; i < s.teams.size(); i++) {
    const teamentry &t = s.teams[i];
    std::string w = cutword(t.word);
    auto got = seen.emplace(w, i);
    if (got.second) continue;
    const teamentry &first = s.teams[got.first->second];
    fault(nerr, fileposition(file, t.line, t.column),
          inquotes(t.name) + " and " + inquotes(first.name) + " (line " +
              std::to_string(first.line) + ") both become " + inquotes(w) +
              " in teams.dat; rename one of them");
  }
}

void checkcounts(const gamelist &s, const std::string &file, errorlog &nerr) {
  for (const auto &p : s.pairs)
    if (p.second > maxgames)
      fault(
          nerr, file,
          inquotes(s.teams[static_cast<std::size_t>(p.first.first)].name) +
              " and " +
              inquotes(s.teams[static_cast<std::size_t>(p.first.second)].name) +
              " meet " + decimal(p.second) +
              " times; teampick reads counts only up to " + decimal(maxgames));
}
