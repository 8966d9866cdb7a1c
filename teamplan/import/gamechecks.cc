// Name clashes and counts too large for teampick.
#include "gamechecks.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "games.h"
#include "teamdata/nearmiss.h"
#include "teamdata/terminaltext.h"
#include "teamname.h"

// Both sides go through nameform before nearmisses compares them, but the message quotes the name
// as the games give it. Only teams with a counted place are searched: a team left out by --drop
// never enters s.teams, so it is not suggested.
std::string nearteams(const std::string &want, const gamelist &s) {
  // Kept in the order of s.teams, since the places nearmisses returns are used to index s.teams
  // below.
  std::vector<std::string> names;
  for (const teamentry &t : s.teams) names.push_back(nameform(t.name.text));
  std::vector<std::size_t> near = nearmisses(nameform(want), names);
  if (near.empty()) return "";
  std::string text = "; near misses:";
  // With 7 near misses, five are quoted and the text ends in "and 2 more".
  std::size_t shown = std::min<std::size_t>(near.size(), 5);
  for (std::size_t i = 0; i < shown; i++)
    text += (i ? ", " : " ") + inquotes(s.teams[near[i]].name.text);
  if (near.size() > shown)
    text += " and " + std::to_string(near.size() - shown) + " more";
  return text;
}

void checkrenames(const gamelist &s, const namemap &names,
                  const std::string &file, errorlog &nerr) {
  // s.teams holds names after renaming, so an old name can't be looked for there. sideteam notes
  // each old name it meets in renamedfrom, under its matchform, which is why the same form is used
  // here.
  for (const std::string &old : names.given)
    if (!s.renamedfrom.count(matchform(old)))
      fault(nerr, "teamplan",
            "--rename " + inquotes(old + "=" + renamed(names, old)) +
                ": no team called " + inquotes(old) + " plays in " +
                terminalpath(file) + nearteams(old, s));
}

void checkclashes(const gamelist &s, const std::string &file, errorlog &nerr) {
  std::unordered_map<std::string, std::size_t> seen;
  for (std::size_t i = 0; i < s.teams.size(); i++) {
    const teamentry &t = s.teams[i];
    const std::string &w = t.name.word;
    // emplace leaves an existing entry alone, so a third team with the same word is also compared
    // with the first one, not the second.
    auto got = seen.emplace(w, i);
    if (got.second) continue;
    const teamentry &first = s.teams[got.first->second];
    // Joined, the name with fewer games takes the other's.
    bool fewer = t.games <= first.games;
    // With 3 games against 8 the team of 3 is renamed; on a tie the later team takes the earlier
    // one's name.
    const std::string &from = fewer ? t.name.text : first.name.text;
    const std::string &to = fewer ? first.name.text : t.name.text;
    fault(nerr, fileposition(file, t.line, t.column),
          inquotes(t.name.text) + " and " + inquotes(first.name.text) +
              " (line " + std::to_string(first.line) + ") both become " +
              inquotes(w) +
              " in teams.dat; rename one of them, or when they are one team "
              "join them with --rename " +
              shellword(from + "=" + to));
  }
}

void checkcounts(const gamelist &s, const std::string &file, errorlog &nerr) {
  // A count of 32767 passes and 32768 is reported. The key holds the smaller place first, so the
  // team that appeared first is named first.
  for (const auto &p : s.pairs)
    if (p.second > maxgames)
      fault(
          nerr, file,
          inquotes(s.teams[static_cast<std::size_t>(p.first.first)].name.text) +
              " and " +
              inquotes(
                  s.teams[static_cast<std::size_t>(p.first.second)].name.text) +
              " meet " + std::to_string(p.second) +
              " times; teampick reads counts only up to " +
              std::to_string(maxgames));
}

void checkdrops(const gamelist &s, const std::string &file, errorlog &nerr) {
  // dropof fills names while the rows are read, so this is only meaningful after readgames.
  for (const droppedteam &d : s.dropped)
    if (d.names.empty())
      fault(nerr, "teamplan",
            "--drop " + inquotes(d.given) + ": no team of that name plays in " +
                file + nearteams(d.given, s));
}

void noteheadergame(const gamelist &s, const std::string &file,
                    std::ostream &err) {
  const std::string *cell = s.headerteam;
  // readheader leaves a cell empty when it reads as a column name, and stores the others renamed,
  // as the keys of s.index are. Equal cells are no game, since addgame refuses a team against
  // itself.
  if (s.headerline == 0 || cell[0].empty() || cell[1].empty() ||
      cell[0] == cell[1] || !s.index.count(cell[0]) || !s.index.count(cell[1]))
    return;
  err << fileposition(file, s.headerline, s.headercolumn)
      << ": note: the header row looks like a game: " << inquotes(cell[0])
      << " and " << inquotes(cell[1])
      << " play in the rows below; if it is one, pass --no-header\n";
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
  return std::to_string(n) + (n == 1 ? " game" : " games");
}

void warnsimilar(const gamelist &s, const std::string &file,
                 std::ostream &err) {
  std::vector<std::string> fold;
  std::vector<std::string> words; // before the cut
  for (const teamentry &t : s.teams) {
    fold.push_back(folded(t.name.text));
    words.push_back(oneword(t.name.text));
  }
  for (std::size_t i = 0; i < s.teams.size(); i++)
    for (std::size_t j = 0; j < s.teams.size(); j++) {
      const teamentry &a = s.teams[i], &b = s.teams[j];
      // The loops visit each pair in both orders; this keeps the one where a has no more games
      // than b, so the advice renames the rarer name.
      if (i == j || a.games > b.games) continue;
      // Names that clash in teams.dat are an error of their own.
      if (a.name.word == b.name.word) continue;
      // Names without any words all fold to "" and must not match each other. On equal games both
      // orders get this far, and i > j lets only one warn.
      bool same = fold[i] == fold[j] && !fold[i].empty() &&
                  (a.games < b.games || i > j);
      // The added "_" makes the match end at a whole word: "New" leads "New_York" but not
      // "Newark". With 4 games for a, b needs at least 12.
      bool leading =
          words[j].compare(0, words[i].size() + 1, words[i] + "_") == 0 &&
          a.games * 3 <= b.games;
      if (!same && !leading) continue;
      err << fileposition(file, a.line, a.column)
          << ": warning: " << inquotes(a.name.text) << " ("
          << gamecount(a.games) << ") and " << inquotes(b.name.text) << " ("
          << gamecount(b.games) << ", line " << b.line
          << ") may be one team; to join them, pass --rename "
          << shellword(a.name.text + "=" + b.name.text) << "\n";
    }
}
