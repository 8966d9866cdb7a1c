// The summary of an import and the next command to run, quoted for the
// shell.
#include "summary.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cannot.h"
#include "importerrors.h"
#include "path.h"
#include "team.h"
#include "teamname.h"
#include "utf8.h"

std::string infolder(const std::string &dir, const char *name) {
  return joinpath(dir == "." ? "" : dir, name);
}

std::string shellword(const std::string &s) {
  bool plain = true;
  for (char c : s)
    plain = plain && (std::strchr("/._-+,:@%=~", c) || (c >= '0' && c <= '9') ||
                      (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
  if (plain && !s.empty()) return s;
  std::string q = "\"";
  for (char c : s) {
    if (std::strchr("\"\\$`", c)) q += '\\';
    q += c;
  }
  return q + "\"";
}

// "1 row" or "3 rows", and the like.
static std::string counted(unsigned long long n, const char *one,
                           const char *many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The lines on the rows and teams left out.
static std::string leftout(const gamelist &s) {
  std::string text;
  if (s.filtered > 0)
    text += "Left out " + counted(s.filtered, "row", "rows") + " by --where.\n";
  if (s.headers > 0)
    text += "Skipped " + counted(s.headers, "row", "rows") +
            " repeating the header.\n";
  if (s.dropgames > 0 || !s.dropped.empty()) {
    std::string names;
    std::size_t count = 0, all = 0;
    for (const droppedteam &d : s.dropped) all += d.names.size();
    for (const droppedteam &d : s.dropped)
      for (const std::string &name : d.names) {
        count++;
        names += (count == 1     ? ""
                  : count == all ? " and "
                                 : ", ") +
                 inquotes(name);
      }
    text += "Dropped " + names + " (--drop) with " +
            counted(s.dropgames, "game", "games") + ".\n";
  }
  return text;
}

// The names cut for teams.dat, each with its full form.
static std::string cutnames(const gamelist &s, const std::vector<int> &order) {
  std::string cut;
  for (int k : order) {
    const teamentry &t = s.teams[static_cast<std::size_t>(k)];
    std::string w = cutword(t.word);
    if (w == t.word) continue;
    // Padded to line up in characters, not bytes.
    std::size_t shown = 0;
    for (char c : w) shown += !iscontinuation(static_cast<unsigned char>(c));
    cut += "  " + w + std::string(21 - shown, ' ') + "for " + inquotes(t.name) +
           "\n";
  }
  if (cut.empty()) return "";
  return "Names cut to " + std::to_string(namemax) +
         " bytes in teams.dat (teampick reads no more):\n" + cut;
}

// lines, each "  " + its first part padded to the longest + its second.
static std::string
columns(const std::vector<std::pair<std::string, std::string>> &lines) {
  std::size_t width = 0;
  for (const auto &l : lines) width = std::max(width, l.first.size());
  std::string text;
  for (const auto &l : lines)
    text += "  " + l.first + std::string(width + 2 - l.first.size(), ' ') +
            l.second + "\n";
  return text;
}

// How a season of n teams, not 30, gets to the 30 teampick reads: the
// columns whose few values split the games, as --where lines, and over
// 30 the teams with the fewest games as --drop lines; under 30, what
// teampick would show.
static std::string waysto30(const gamelist &s, std::size_t n) {
  const std::size_t want = static_cast<std::size_t>(nteams);
  if (n < want)
    return "With " + std::to_string(n) + " teams teampick would list teams " +
           std::to_string(n + 1) + " to " + std::to_string(want) +
           " with empty names and read numbers.dat's " + std::to_string(n) +
           " x " + std::to_string(n) + " values as rows of " +
           std::to_string(want) +
           ", so its lists would not be this season's.\n";
  std::string text;
  std::vector<std::pair<std::string, std::string>> lines;
  for (const splitcolumn &c : s.splits) {
    if (c.many || c.values.size() < 2) continue;
    for (const splitvalue &v : c.values)
      lines.push_back({"--where " + shellword(c.name + "=" + v.value),
                       counted(v.rows, "game", "games") + ", " +
                           counted(v.nteams, "team", "teams")});
  }
  if (!lines.empty())
    text += "To reach " + std::to_string(want) +
            " teams, keep the games of one value of a column:\n" +
            columns(lines);
  // The teams with the fewest games, fewest first, then by name.
  std::vector<std::size_t> byplay;
  for (std::size_t k = 0; k < s.teams.size(); k++) byplay.push_back(k);
  std::stable_sort(byplay.begin(), byplay.end(),
                   [&](std::size_t a, std::size_t b) {
                     if (s.teams[a].games != s.teams[b].games)
                       return s.teams[a].games < s.teams[b].games;
                     return s.teams[a].name < s.teams[b].name;
                   });
  std::size_t over = n - want, shown = std::min<std::size_t>(over, 10);
  lines.clear();
  for (std::size_t i = 0; i < shown; i++) {
    const teamentry &t = s.teams[byplay[i]];
    lines.push_back(
        {"--drop " + shellword(t.name), counted(t.games, "game", "games")});
  }
  text += std::string(text.empty()
                          ? "To reach " + std::to_string(want) + " teams, l"
                          : "or l") +
          "eave out the " + counted(over, "team", "teams") +
          " with the fewest games:\n" + columns(lines);
  if (over > shown) text += "  and " + std::to_string(over - shown) + " more\n";
  return text;
}

exitstatus writesummary(const gamelist &s, const std::vector<int> &order,
                        const std::string &file, const std::string &dir,
                        bool made, const std::string &pnum,
                        const std::string &pteam, std::ostream &out,
                        std::ostream &err) {
  std::size_t n = order.size();
  std::size_t pairs = n * (n - 1) / 2, meet = s.pairs.size();
  std::string arg = dir == "." ? "" : " " + shellword(dir);
  std::string text =
      "Read " + std::to_string(s.games) + (s.games == 1 ? " game" : " games") +
      " between " + std::to_string(n) + " teams from " + file + ".\n" +
      leftout(s) + "Pairs of teams: " + std::to_string(pairs) + "; " +
      std::to_string(meet) + " meet, " + std::to_string(pairs - meet) +
      " never meet.\n" + (made ? "Made the folder " + dir + ".\n" : "") +
      "Wrote " + pnum + " and " + pteam + ".\n" + cutnames(s, order);
  if (meet == pairs) {
    // No two teams can be picked together: teampick would show empty
    // lists and teamplan best sets of one.
    text += "Note: every two teams meet: no two can be picked together.\n";
  } else if (n == 30) {
    text += "Next: check them with 'teamplan check" + arg +
            "', then run teampick in " + (dir == "." ? "this folder" : dir) +
            ".\n";
  } else {
    text += "Note: teampick itself reads exactly 30 teams, so with " +
            std::to_string(n) + " teams only teamplan can use these files.\n" +
            waysto30(s, n) + "Next: check them with 'teamplan check" + arg +
            "', then plan with 'teamplan best" + arg + "'.\n";
  }
  // std::cout shares stdout's buffer, so the flush is stdout's fflush and a
  // failed write (a full disk, a closed stdout) leaves errno saying why.
  out << text << std::flush;
  if (!out) {
    err << "teamplan: " << cannot("write", "the summary", reasonfor(errno))
        << "\n";
    return exitproblems;
  }
  return exitfine;
}
