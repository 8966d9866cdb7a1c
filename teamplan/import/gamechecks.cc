// Name clashes and counts too large for teampick.
#include "gamechecks.h"

#include <unordered_map>
#include <vector>

#include "columns.h"
#include "summary.h"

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

void checkdrops(const gamelist &s, const std::string &file, errorlog &nerr) {
  for (const droppedteam &d : s.dropped)
    if (d.names.empty())
      fault(nerr, "teamplan",
            "--drop " + inquotes(d.given) + ": no team of that name plays in " +
                file);
}

// A name as the similar-name check compares it: its words, lower case,
// run together.
static std::string folded(const std::string &name) {
  std::string k;
  for (const std::string &w : headerwords(name)) k += w;
  return k;
}

// "1 game" or "4 games".
static std::string gamecount(unsigned long n) {
  return decimal(n) + (n == 1 ? " game" : " games");
}

void warnsimilar(const gamelist &s, const std::string &file, std::FILE *err) {
  std::vector<std::string> fold;
  for (const teamentry &t : s.teams) fold.push_back(folded(t.name));
  for (std::size_t i = 0; i < s.teams.size(); i++)
    for (std::size_t j = 0; j < s.teams.size(); j++) {
      const teamentry &a = s.teams[i], &b = s.teams[j];
      if (i == j || a.games > b.games) continue;
      // Names that clash in teams.dat are an error of their own.
      if (cutword(a.word) == cutword(b.word)) continue;
      bool same = fold[i] == fold[j] && !fold[i].empty() &&
                  (a.games < b.games || i > j);
      bool leading = b.word.compare(0, a.word.size() + 1, a.word + "_") == 0 &&
                     a.games * 3 <= b.games;
      if (!same && !leading) continue;
      std::fprintf(err,
                   "%s: warning: %s (%s) and %s (%s, line %d) may be one team; "
                   "to join them, pass --rename %s\n",
                   fileposition(file, a.line, a.column).c_str(),
                   inquotes(a.name).c_str(), gamecount(a.games).c_str(),
                   inquotes(b.name).c_str(), gamecount(b.games).c_str(), b.line,
                   shellword(a.name + "=" + b.name).c_str());
    }
}
