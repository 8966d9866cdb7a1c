// The summary of an import and the next command to run, quoted for the
// shell.
#include "summary.h"

#include <algorithm>
#include <cerrno>

#include "importerrors.h"
#include "teamdata/cannot.h"
#include "teamdata/path.h"
#include "teamdata/team.h"
#include "teamdata/terminaltext.h"
#include "teamdata/utf8.h"
#include "teamname.h"

std::string infolder(const std::string &dir, const char *name) {
  return joinpath(dir == "." ? "" : dir, name);
}

std::string importagain(const importoptions &o) {
  std::string c = "teamplan import " + shellword(o.games);
  if (o.dir != ".") c += " -o " + shellword(o.dir);
  struct {
    const char *option;
    const std::string &value;
  } values[] = {{"--home", o.home},     {"--away", o.away},
                {"--sep", o.separator}, {"--encoding", o.encoding},
                {"--names", o.names},   {"--order", o.order}};
  if (o.noheader) c += " --no-header";
  for (const auto &v : values)
    if (!v.value.empty())
      c += std::string(" ") + v.option + " " + shellword(v.value);
  for (const auto *list : {&o.where, &o.rename, &o.drop}) {
    const char *option = list == &o.where    ? "--where"
                         : list == &o.rename ? "--rename"
                                             : "--drop";
    for (const std::string &v : *list)
      c += std::string(" ") + option + " " + shellword(v);
  }
  // The pair this import wrote is there now.
  return c + " --force";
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
    const std::string &w = t.name.word;
    if (w == oneword(t.name.text)) continue;
    // Padded to line up in characters, not bytes.
    std::size_t shown = 0;
    for (char c : w) shown += !iscontinuation(static_cast<unsigned char>(c));
    cut += "  " + w + std::string(21 - shown, ' ') + "for " +
           inquotes(t.name.text) + "\n";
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

// This import's command for the games of value v alone: a --rename of a
// team that plays none of them, or a --drop that left none out, would
// be an error there, and is left out as it changes nothing.
static std::string again(const importoptions &o, const gamelist &s,
                         const splitvalue &v) {
  importoptions only = o;
  only.rename.clear();
  for (const std::string &r : o.rename) {
    std::size_t eq = r.find('=');
    auto t = eq == std::string::npos
                 ? s.index.end()
                 : s.index.find(cleaned(r.substr(eq + 1)).name);
    std::size_t at =
        t == s.index.end() ? 0 : static_cast<std::size_t>(t->second);
    if (t == s.index.end() || (at < v.teams.size() && v.teams[at]))
      only.rename.push_back(r);
  }
  only.drop.clear();
  for (std::size_t k = 0; k < o.drop.size(); k++)
    if (k < v.drops.size() && v.drops[k]) only.drop.push_back(o.drop[k]);
  return importagain(only);
}

// Most --where lines offered that do not reach 30 teams, and most
// teams left out in one offered command.
const std::size_t maxnear = 10, maxdrops = 20;

// How a season of n teams, not 30, gets to the 30 teampick reads, as
// commands to paste (again: this import's own, with --force): the
// columns whose few values split the games, by --where, those that give
// 30 teams first; over 30, leaving out the teams with the fewest games by
// --drop; under 30, what teampick would show.
static std::string waysto30(const gamelist &s, std::size_t n,
                            const importoptions &o) {
  const std::size_t want = static_cast<std::size_t>(nteams);
  if (n < want)
    return "With " + std::to_string(n) + " teams teampick would list teams " +
           std::to_string(n + 1) + " to " + std::to_string(want) +
           " with empty names and read numbers.dat's " + std::to_string(n) +
           " x " + std::to_string(n) + " values as rows of " +
           std::to_string(want) +
           ", so its lists would not be this season's.\n";
  std::string text;
  struct way {
    std::string option, counts;
    bool thirty;
  };
  std::vector<way> ways;
  for (const splitcolumn &c : s.splits) {
    // Values seen only in games a --drop left out split nothing.
    std::size_t played = 0;
    for (const splitvalue &v : c.values) played += v.rows > 0;
    if (c.many || played < 2) continue;
    for (const splitvalue &v : c.values)
      if (v.rows > 0)
        ways.push_back(
            {again(o, s, v) + " --where " + shellword(c.name + "=" + v.value),
             counted(v.rows, "game", "games") + ", " +
                 counted(v.nteams, "team", "teams"),
             v.nteams == want});
  }
  std::stable_partition(ways.begin(), ways.end(),
                        [](const way &w) { return w.thirty; });
  std::size_t shown = 0, hidden = 0;
  for (const way &w : ways) {
    if (!w.thirty && shown >= maxnear) {
      hidden++;
      continue;
    }
    shown++;
    text += "  " + w.counts + ":\n    " + w.option + "\n";
  }
  if (hidden > 0)
    text += "  and " + counted(hidden, "more value", "more values") + "\n";
  if (!text.empty())
    text = "To reach " + std::to_string(want) +
           " teams, keep the games of one value of a column:\n" + text;
  // The teams with the fewest games, fewest first, then by name.
  std::vector<std::size_t> byplay;
  for (std::size_t k = 0; k < s.teams.size(); k++) byplay.push_back(k);
  std::stable_sort(byplay.begin(), byplay.end(),
                   [&](std::size_t a, std::size_t b) {
                     if (s.teams[a].games != s.teams[b].games)
                       return s.teams[a].games < s.teams[b].games;
                     return s.teams[a].name.text < s.teams[b].name.text;
                   });
  std::size_t over = n - want;
  unsigned long fewest = s.teams[byplay[0]].games,
                most = s.teams[byplay[over - 1]].games;
  text += std::string(text.empty()
                          ? "To reach " + std::to_string(want) + " teams, l"
                          : "or l") +
          "eave out the " + counted(over, "team", "teams") +
          " with the fewest games (" +
          (over == 1        ? counted(fewest, "game", "games")
           : fewest == most ? counted(fewest, "game", "games") + " each"
                            : std::to_string(fewest) + " to " +
                                  counted(most, "game", "games") + " each") +
          ")";
  if (over <= maxdrops) {
    std::string drops;
    for (std::size_t i = 0; i < over; i++)
      drops += " --drop " + shellword(s.teams[byplay[i]].name.text);
    return text + ":\n    " + importagain(o) + drops + "\n";
  }
  // Too many for one line: the first few, a --drop each.
  text += ", a --drop each; the first 10:\n";
  std::vector<std::pair<std::string, std::string>> lines;
  for (std::size_t i = 0; i < 10; i++) {
    const teamentry &t = s.teams[byplay[i]];
    lines.push_back({"--drop " + shellword(t.name.text),
                     counted(t.games, "game", "games")});
  }
  return text + columns(lines) + "  and " + std::to_string(over - 10) +
         " more\n";
}

exitstatus writesummary(const gamelist &s, const std::vector<int> &order,
                        const std::string &file, const importoptions &o,
                        bool made, const std::string &pnum,
                        const std::string &pteam, std::ostream &out,
                        std::ostream &err) {
  const std::string &dir = o.dir;
  std::size_t n = order.size();
  std::size_t pairs = n * (n - 1) / 2, meet = s.pairs.size();
  std::string arg = dir == "." ? "" : " " + shellword(dir);
  std::string text =
      "Read " + std::to_string(s.games) + (s.games == 1 ? " game" : " games") +
      " between " + std::to_string(n) + " teams from " + terminalpath(file) +
      ".\n" + leftout(s) + "Pairs of teams: " + std::to_string(pairs) + "; " +
      std::to_string(meet) + " meet, " + std::to_string(pairs - meet) +
      " never meet.\n" +
      (made ? "Made the folder " + terminalpath(dir) + ".\n" : "") + "Wrote " +
      terminalpath(pnum) + " and " + terminalpath(pteam) + ".\n" +
      cutnames(s, order);
  // Whatever the games, teampick reads 30 teams: any other number gets
  // what teampick would make of these files, round robin or not.
  if (n != static_cast<std::size_t>(nteams))
    text += "Note: teampick itself reads exactly 30 teams, so with " +
            std::to_string(n) + " teams only teamplan can use these files.\n" +
            waysto30(s, n, o);
  if (meet == pairs) {
    // No two teams can be picked together: teampick would show empty
    // lists and teamplan best sets of one.
    text += "Note: every two teams meet: no two can be picked together.\n";
  } else if (n == static_cast<std::size_t>(nteams)) {
    text += "Next: check them with 'teamplan check" + arg +
            "', then run teampick in " +
            (dir == "." ? "this folder" : terminalpath(dir)) + ".\n";
  } else {
    text += "Next: check them with 'teamplan check" + arg +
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
