// teamplan import: reads a list of games (CSV) and writes numbers.dat and
// teams.dat, or nothing at all when anything is wrong.
#include "import.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "columns.h"
#include "csv.h"
#include "guardbuf.h"
#include "replacepair.h"
#include "stdiobuf.h"
#include "teamname.h"

// Most teams in a season and most bytes in one team's name as written in
// a file, before it becomes one word.
static const std::size_t maxteams = 1000;
static const std::size_t maxname = 255;

// Most games between two teams that teampick reads as a count: it keeps
// 16-bit numbers, so 65536 games would read as 0, "never meet".
static const unsigned long maxgames = 32767;

// Largest team list read, in bytes: far more than 1000 names need.
static const std::size_t maxlist = 1024 * 1024;

namespace {
// One team of the games.
struct teamentry {
  std::string name; // trimmed, as the file writes it
  std::string word; // as one word, before the 19-byte cut
  int line = 0;     // where it first appears
  int column = 0;
};

// The games read so far.
struct season {
  std::vector<teamentry> teams;                       // in order of appearance
  std::unordered_map<std::string, int> index;         // name -> place in teams
  std::map<std::pair<int, int>, unsigned long> pairs; // games, a < b
  unsigned long games = 0;
  bool full = false; // a team beyond maxteams was found
};
} // namespace

static const char helptext[] =
    "Usage: teamplan import GAMES.csv [-o DIR] [--home COL --away COL]\n"
    "                       [--no-header] [--teams NAMES.txt] [--force]\n"
    "\n"
    "Turns a list of games into the season's data files DIR/numbers.dat\n"
    "(how often each two teams meet) and DIR/teams.dat (one name a line).\n"
    "\n"
    "  GAMES.csv          one game a row, as a spreadsheet or a league's\n"
    "                     website exports it (comma-separated, quotes,\n"
    "                     UTF-8); - reads standard input\n"
    "  -o, --output DIR   the folder to write to, which must exist\n"
    "                     (default: the current folder)\n"
    "  --home COL         the home team's column: its header name or its\n"
    "                     number, counting from 1\n"
    "  --away COL         the away team's column, the same way\n"
    "  --no-header        the first row is a game, not column names;\n"
    "                     --home and --away then give column numbers\n"
    "  --teams NAMES.txt  the order of the teams, one name a line, each\n"
    "                     team of the games exactly once (default:\n"
    "                     alphabetical)\n"
    "  --force            replace numbers.dat and teams.dat if they exist\n"
    "  -h, --help         show this help\n"
    "\n"
    "Without --home and --away the header row must name the two columns:\n"
    "home, home team, host, team 1, team a ... and away, away team,\n"
    "visitor, visiting, guest, road, team 2, team b ... (any case; spaces\n"
    "and punctuation ignored). Other columns are ignored, and so are blank\n"
    "rows. A file of date,home,away rows without a header:\n"
    "  teamplan import games.csv --no-header --home 2 --away 3\n"
    "\n"
    "Names become one word: spaces turn into _, and names longer than 19\n"
    "bytes are cut there (never inside a UTF-8 character); two teams whose\n"
    "names become the same word are an error. A season has 2 to 1000\n"
    "teams; teampick itself reads exactly 30.\n"
    "\n"
    "Every error is reported as FILE:LINE:COLUMN: message, and nothing is\n"
    "written when there is any. The files are written through temporary\n"
    "files and renamed into place, so they are never left half-written.\n"
    "\n"
    "Exit status: 0 files written, 1 an error in the data or the files,\n"
    "2 a usage error or a file that cannot be read.\n";

static int usage(std::FILE *err, const std::string &message) {
  std::fprintf(err, "teamplan import: %s\nTry 'teamplan import --help'.\n",
               message.c_str());
  return 2;
}

namespace {
// Where messages go and how many errors were reported.
struct report {
  std::FILE *err;
  int count = 0;
};
} // namespace

// Reports one error and counts it.
static void fault(report &nerr, const std::string &where,
                  const std::string &message) {
  std::fprintf(nerr.err, "%s: %s\n", where.c_str(), message.c_str());
  nerr.count++;
}

static std::string at(const std::string &file, int line, int column = 0) {
  std::string s = file + ":" + std::to_string(line);
  return column > 0 ? s + ":" + std::to_string(column) : s;
}

static std::string num(unsigned long long n) {
  return std::to_string(n);
}

// Reads the command line into o; returns -1 to go on or the exit status.
static int parseargs(int argc, char **argv, importoptions &o) {
  struct valueopt {
    const char *shortname, *longname, *what;
    std::string *value;
    bool given;
  } opts[] = {{"-o", "--output", "a folder", &o.dir, false},
              {nullptr, "--home", "a column name or number", &o.home, false},
              {nullptr, "--away", "a column name or number", &o.away, false},
              {nullptr, "--teams", "a file of names", &o.teams, false}};
  bool endopts = false;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (endopts || a == "-" || a.empty() || a[0] != '-') {
      if (a.empty()) return usage(stderr, "the games file name is empty");
      if (!o.games.empty())
        return usage(stderr, "one games file expected, got " +
                                 inquotes(o.games) + " and " + inquotes(a));
      o.games = a;
      continue;
    }
    if (a == "--") {
      endopts = true;
      continue;
    }
    if (a == "-h" || a == "--help") {
      std::fputs(helptext, stdout);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    if (a == "--no-header" || a == "--force") {
      bool &flag = a == "--force" ? o.force : o.noheader;
      if (flag) return usage(stderr, a + " given twice");
      flag = true;
      continue;
    }
    // --name VALUE, --name=VALUE, -o VALUE or -oVALUE.
    std::string name = a, value;
    bool attached = false;
    std::size_t eq = a.find('=');
    if (a.compare(0, 2, "--") == 0 && eq != std::string::npos) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
      attached = true;
    } else if (a.size() > 2 && a[1] != '-') {
      name = a.substr(0, 2);
      value = a.substr(2);
      attached = true;
    }
    valueopt *opt = nullptr;
    for (valueopt &v : opts)
      if (name == v.longname || (v.shortname && name == v.shortname)) opt = &v;
    if (!opt) return usage(stderr, "unknown option " + inquotes(a));
    if (!attached) {
      if (i + 1 >= argc)
        return usage(stderr,
                     std::string(opt->longname) + " needs " + opt->what);
      value = argv[++i];
    }
    if (opt->given)
      return usage(stderr, std::string(opt->longname) + " given twice");
    if (value.empty())
      return usage(stderr, std::string(opt->longname) + " needs " + opt->what +
                               ", not an empty string");
    opt->given = true;
    *opt->value = value;
  }
  if (o.games.empty()) return usage(stderr, "no games file given");
  const std::string *sides[2] = {&o.home, &o.away};
  const char *names[2] = {"--home", "--away"};
  for (int k = 0; k < 2; k++) {
    const std::string &v = *sides[k];
    if (!v.empty() && columnnumber(v) == -2)
      return usage(stderr, std::string(names[k]) + " " + v +
                               ": columns are numbered from 1 up");
    if (o.noheader && v.empty())
      return usage(stderr, "--no-header needs --home and --away column numbers "
                           "(for date,home,away rows: --home 2 --away 3)");
    if (o.noheader && columnnumber(v) < 0)
      return usage(stderr,
                   std::string(names[k]) + " " + inquotes(v) +
                       ": with --no-header, columns are given by number");
  }
  if (!o.home.empty() && columnnumber(o.home) >= 0 &&
      columnnumber(o.home) == columnnumber(o.away))
    return usage(stderr,
                 "--home and --away give the same column (" + o.home + ")");
  return -1;
}

// True for a row that holds nothing: a blank line or a row of commas,
// which spreadsheets write below the last game.
static bool blankrow(const std::vector<csvfield> &row) {
  for (const csvfield &f : row)
    if (!trimname(f.text).empty()) return false;
  return true;
}

// Finds the team columns from the header row, by the options or by the
// usual words; returns -1 to go on or 2 for a usage error.
static int findcolumns(const std::vector<csvfield> &header,
                       const std::string &file, const importoptions &o,
                       int &home, int &away, std::FILE *err) {
  std::string cols = listcolumns(header);
  const std::string *given[2] = {&o.home, &o.away};
  const char *side[2] = {"home", "away"};
  int *found[2] = {&home, &away};
  for (int k = 0; k < 2; k++) {
    const std::string &v = *given[k];
    std::string opt = std::string("--") + side[k];
    int n = v.empty() ? -1 : columnnumber(v);
    columnfind f;
    if (n >= 0) {
      if (static_cast<std::size_t>(n) >= header.size())
        return usage(err, file + ": " + opt + " " + v +
                              " is past the last column of the first row (" +
                              cols + ")");
      f.index = n;
    } else if (!v.empty()) {
      f = namedcolumn(header, v);
      if (f.index < 0)
        return usage(err, file + ": no column named " + inquotes(v) +
                              " in the first row (" + cols + ")");
      if (f.second >= 0)
        return usage(err, file + ": columns " + std::to_string(f.index + 1) +
                              " and " + std::to_string(f.second + 1) +
                              " are both named " + inquotes(v) + "; give " +
                              opt + " as a number");
    } else {
      f = teamcolumn(header, k == 1);
      if (f.index < 0) continue;
    }
    if (f.second >= 0)
      return usage(
          err, file + ": columns " + std::to_string(f.index + 1) + " and " +
                   std::to_string(f.second + 1) + " (" +
                   inquotes(header[static_cast<std::size_t>(f.index)].text) +
                   ", " +
                   inquotes(header[static_cast<std::size_t>(f.second)].text) +
                   ") both fit the " + side[k] + " team; choose with " + opt +
                   " COL");
    *found[k] = f.index;
  }
  if (home < 0 && away < 0)
    return usage(err,
                 file + ": the first row (" + cols +
                     ") names no home and away columns; pass --home COL --away "
                     "COL (a column name or number), and --no-header if the "
                     "first row is a game");
  if (home < 0 || away < 0)
    return usage(err, file + ": the first row (" + cols + ") names no " +
                          (home < 0 ? "home" : "away") + " column; pass " +
                          (home < 0 ? "--home" : "--away") +
                          " COL (a column name or number)");
  if (home == away)
    return usage(
        err, file +
                 ": the home and away teams would both come from "
                 "column " +
                 std::to_string(home + 1) + " (" +
                 inquotes(header[static_cast<std::size_t>(home)].text) + ")");
  return -1;
}

// The place of team t in the season, added on first sight; -1 when the
// season is already full.
static int teamof(season &s, const std::string &t, const csvfield &f,
                  const std::string &file, report &nerr) {
  auto it = s.index.find(t);
  if (it != s.index.end()) return it->second;
  if (s.teams.size() >= maxteams) {
    if (!s.full)
      fault(nerr, at(file, f.line, f.column),
            inquotes(t) + " is team " + num(maxteams + 1) +
                " of the games; teamplan handles at most " + num(maxteams) +
                " teams");
    s.full = true;
    return -1;
  }
  int i = static_cast<int>(s.teams.size());
  s.teams.push_back({t, oneword(t), f.line, f.column});
  s.index.emplace(t, i);
  return i;
}

// Counts the game in one row, or reports what is wrong with it.
static void addgame(const std::vector<csvfield> &row, const std::string &file,
                    int home, int away, season &s, report &nerr) {
  std::size_t have = row.size();
  std::size_t h = static_cast<std::size_t>(home);
  std::size_t a = static_cast<std::size_t>(away);
  if (have <= std::max(h, a)) {
    std::string where;
    if (have <= std::min(h, a))
      where = "the teams are in columns " + num(h + 1) + " and " + num(a + 1);
    else if (have <= h)
      where = "the home team is in column " + num(h + 1);
    else
      where = "the away team is in column " + num(a + 1);
    fault(nerr, at(file, row[0].line, row[0].column),
          "the row has " + num(have) + (have == 1 ? " column" : " columns") +
              ", but " + where);
    return;
  }
  const csvfield *f[2] = {&row[h], &row[a]};
  const char *side[2] = {"home", "away"};
  std::string t[2];
  bool ok = true;
  for (int k = 0; k < 2; k++) {
    t[k] = trimname(f[k]->text);
    std::string where = at(file, f[k]->line, f[k]->column);
    int b = badbyte(t[k]);
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(b & 0xff));
    if (t[k].empty())
      fault(nerr, where, std::string("empty ") + side[k] + " team");
    else if (t[k].size() > maxname)
      fault(nerr, where,
            std::string(side[k]) + " team name longer than " + num(maxname) +
                " bytes");
    else if (b >= 0)
      fault(nerr, where,
            std::string(side[k]) + " team " + inquotes(t[k]) +
                " holds the control character " + hex +
                ", which teams.dat cannot hold");
    else
      continue;
    ok = false;
  }
  if (!ok) return;
  if (t[0] == t[1]) {
    fault(nerr, at(file, f[1]->line, f[1]->column),
          "home and away are the same team, " + inquotes(t[0]));
    return;
  }
  int x = teamof(s, t[0], *f[0], file, nerr);
  int y = x < 0 ? -1 : teamof(s, t[1], *f[1], file, nerr);
  if (x < 0 || y < 0) return;
  s.pairs[{std::min(x, y), std::max(x, y)}]++;
  s.games++;
}

// Reads every game into s, reporting each bad row; returns -1 to go on or
// 2 when the columns cannot be found (a usage error). Stops without a word
// at a read error (in.error, for the caller to report): the record it cut
// short may look wrong.
static int readgames(guardbuf &in, const std::string &file,
                     const importoptions &o, season &s, report &nerr) {
  csvreader r;
  r.in = &in;
  std::vector<csvfield> row;
  csverror e;
  int home = o.noheader ? columnnumber(o.home) : -1;
  int away = o.noheader ? columnnumber(o.away) : -1;
  bool header = !o.noheader;
  for (;;) {
    csvresult got = readrecord(r, row, e);
    if (in.error || got == csvend) return -1;
    if (got == csvbad) {
      fault(nerr, at(file, e.line, e.column), e.message);
      // Without its header row the columns are unknown: stop here.
      if (header) return -1;
      continue;
    }
    if (blankrow(row)) continue;
    if (header) {
      int status = findcolumns(row, file, o, home, away, nerr.err);
      if (status >= 0) return status;
      header = false;
      continue;
    }
    addgame(row, file, home, away, s, nerr);
  }
}

// Reports teams whose names become the same word in teams.dat.
static void checkclashes(const season &s, const std::string &file,
                         report &nerr) {
  std::unordered_map<std::string, std::size_t> seen;
  for (std::size_t i = 0; i < s.teams.size(); i++) {
    const teamentry &t = s.teams[i];
    std::string w = cutword(t.word);
    auto got = seen.emplace(w, i);
    if (got.second) continue;
    const teamentry &first = s.teams[got.first->second];
    fault(nerr, at(file, t.line, t.column),
          inquotes(t.name) + " and " + inquotes(first.name) + " (line " +
              std::to_string(first.line) + ") both become " + inquotes(w) +
              " in teams.dat; rename one of them");
  }
}

// Reads a whole small file into text; 0, or with err set 1 when it is too
// large or 2 when it cannot be read.
static int readsmall(const std::string &path, std::string &text,
                     std::size_t limit, std::string &err) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    err = "it is a folder";
    return 2;
  }
  std::filebuf f;
  if (!f.open(path, std::ios::in | std::ios::binary)) {
    err = std::strerror(errno);
    return 2;
  }
  guardbuf in(&f);
  text.clear();
  for (int c; (c = in.sbumpc()) != EOF;) {
    text += static_cast<char>(c);
    if (text.size() > limit) {
      err = "larger than " + num(limit) + " bytes, too large for a team list";
      return 1;
    }
  }
  if (in.error) {
    err = std::strerror(in.error);
    return 2;
  }
  return 0;
}

// Puts the teams in the order of the list file (one name a line), checking
// that it names each team of the games exactly once.
static void listorder(const std::string &text, const std::string &list,
                      const std::string &file, const season &s,
                      std::vector<int> &order, report &nerr) {
  std::unordered_map<std::string, int> byword; // team of each word
  for (std::size_t i = 0; i < s.teams.size(); i++)
    byword.emplace(s.teams[i].word, static_cast<int>(i));
  std::vector<bool> listed(s.teams.size(), false);
  std::unordered_map<std::string, std::pair<int, std::string>> seen;
  // The names and their lines; lines end with LF, CR LF or CR.
  std::vector<std::pair<int, std::string>> names;
  std::size_t i = text.compare(0, 3, "\xef\xbb\xbf") == 0 ? 3 : 0;
  for (int line = 1; i <= text.size(); line++) {
    std::size_t j = text.find_first_of("\r\n", i);
    if (j == std::string::npos) j = text.size();
    std::string t = trimname(text.substr(i, j - i));
    i = j + (text.compare(j, 2, "\r\n") == 0 ? 2 : 1);
    if (t.empty()) continue;
    if (names.size() == maxteams) {
      fault(nerr, at(list, line),
            "more than " + num(maxteams) +
                " teams listed; teamplan handles at most " + num(maxteams));
      return;
    }
    names.emplace_back(line, t);
  }
  for (const auto &entry : names) {
    int line = entry.first;
    const std::string &t = entry.second;
    std::string where = at(list, line);
    int b = badbyte(t);
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(b & 0xff));
    if (t.size() > maxname) {
      fault(nerr, where, "name longer than " + num(maxname) + " bytes");
      continue;
    }
    if (b >= 0) {
      fault(nerr, where,
            "name " + inquotes(t) + " holds the control character " + hex +
                ", which teams.dat cannot hold");
      continue;
    }
    std::string w = oneword(t);
    auto got = seen.emplace(w, std::make_pair(line, t));
    if (!got.second) {
      const auto &first = got.first->second;
      std::string l = std::to_string(first.first);
      fault(nerr, where,
            first.second == t
                ? inquotes(t) + " is listed twice (first on line " + l + ")"
                : inquotes(t) + " and " + inquotes(first.second) + " (line " +
                      l + ") are the same team, " + inquotes(w));
      continue;
    }
    auto team = byword.find(w);
    if (team == byword.end()) {
      fault(nerr, where,
            inquotes(t) + " is listed but plays no games in " + file);
      continue;
    }
    listed[static_cast<std::size_t>(team->second)] = true;
    order.push_back(team->second);
  }
  for (std::size_t k = 0; k < s.teams.size(); k++)
    if (!listed[k])
      fault(nerr, at(file, s.teams[k].line, s.teams[k].column),
            inquotes(s.teams[k].name) + " plays in the games but is not in " +
                list);
}

// Reports pairs that meet more often than numbers.dat can say.
static void checkcounts(const season &s, const std::string &file,
                        report &nerr) {
  for (const auto &p : s.pairs)
    if (p.second > maxgames)
      fault(
          nerr, file,
          inquotes(s.teams[static_cast<std::size_t>(p.first.first)].name) +
              " and " +
              inquotes(s.teams[static_cast<std::size_t>(p.first.second)].name) +
              " meet " + num(p.second) +
              " times; teampick reads counts only up to " + num(maxgames));
}

// path of a file in dir, as the user would write it.
static std::string infolder(const std::string &dir, const char *name) {
  if (dir == ".") return name;
  char last = dir.back();
  if (last == '/' || last == '\\') return dir + name;
  return dir + "/" + name;
}

// s as one word for a shell command line, quoted when it needs to be.
static std::string shellword(const std::string &s) {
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

// numbers.dat: a row of counts per team, in order, single spaces.
static std::string numberstext(const season &s, const std::vector<int> &order) {
  std::size_t n = order.size();
  std::vector<unsigned long> grid(n * n, 0);
  std::vector<std::size_t> place(n);
  for (std::size_t k = 0; k < n; k++)
    place[static_cast<std::size_t>(order[k])] = k;
  for (const auto &p : s.pairs) {
    std::size_t x = place[static_cast<std::size_t>(p.first.first)];
    std::size_t y = place[static_cast<std::size_t>(p.first.second)];
    grid[x * n + y] = grid[y * n + x] = p.second;
  }
  std::string text;
  for (std::size_t x = 0; x < n; x++)
    for (std::size_t y = 0; y < n; y++) {
      text += num(grid[x * n + y]);
      text += y + 1 < n ? ' ' : '\n';
    }
  return text;
}

// teams.dat: one name a line, in order.
static std::string teamstext(const season &s, const std::vector<int> &order) {
  std::string text;
  for (int k : order)
    text += cutword(s.teams[static_cast<std::size_t>(k)].word) + "\n";
  return text;
}

// Prints what was written and what to do next; returns the exit status.
static int summary(const season &s, std::size_t n, const std::string &file,
                   const std::string &dir, const std::string &pnum,
                   const std::string &pteam, std::FILE *out, std::FILE *err) {
  std::size_t pairs = n * (n - 1) / 2, meet = s.pairs.size();
  std::string arg = dir == "." ? "" : " " + shellword(dir);
  std::string text = "Read " + num(s.games) +
                     (s.games == 1 ? " game" : " games") + " between " +
                     num(n) + " teams from " + file + ".\n" +
                     "Pairs of teams: " + num(pairs) + "; " + num(meet) +
                     " meet, " + num(pairs - meet) + " never meet.\n" +
                     "Wrote " + pnum + " and " + pteam + ".\n";
  if (n == 30) {
    text += "Next: check them with 'teamplan check" + arg +
            "', then run teampick in " + (dir == "." ? "this folder" : dir) +
            ".\n";
  } else {
    text += "Note: teampick itself reads exactly 30 teams, so with " + num(n) +
            " teams only teamplan can use these files.\n" +
            "Next: check them with 'teamplan check" + arg +
            "', then plan with 'teamplan best" + arg + "'.\n";
  }
  std::fputs(text.c_str(), out);
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(err, "teamplan import: cannot write the summary: %s\n",
                 std::strerror(errno));
    return 1;
  }
  return 0;
}

int importgames(std::streambuf *games, const std::string &file,
                const importoptions &o, std::FILE *out, std::FILE *err) {
  std::error_code ec;
  auto st = std::filesystem::status(o.dir, ec);
  if (!std::filesystem::exists(st)) {
    std::fprintf(err,
                 "teamplan import: the folder %s does not exist; create it "
                 "first\n",
                 inquotes(o.dir).c_str());
    return 1;
  }
  if (!std::filesystem::is_directory(st)) {
    std::fprintf(err, "teamplan import: %s is not a folder\n",
                 inquotes(o.dir).c_str());
    return 1;
  }
  std::string pnum = infolder(o.dir, "numbers.dat");
  std::string pteam = infolder(o.dir, "teams.dat");
  report nerr{err};

  std::string list, why;
  if (!o.teams.empty()) {
    int status = readsmall(o.teams, list, maxlist, why);
    if (status != 0) {
      std::fprintf(err, "teamplan import: cannot read %s: %s\n",
                   o.teams.c_str(), why.c_str());
      return status;
    }
  }

  guardbuf in(games);
  season s;
  int status = readgames(in, file, o, s, nerr);
  if (in.error) {
    std::fprintf(err, "teamplan import: cannot read %s: %s\n", file.c_str(),
                 std::strerror(in.error));
    return 2;
  }
  if (status >= 0) return status;
  if (s.games == 0 && nerr.count == 0)
    fault(nerr, file, "no games found; a season needs at least 2 teams");
  checkclashes(s, file, nerr);
  std::vector<int> order;
  if (!o.teams.empty()) {
    listorder(list, o.teams, file, s, order, nerr);
  } else {
    // Alphabetical by the names as teams.dat will hold them.
    std::vector<std::string> cut;
    for (std::size_t k = 0; k < s.teams.size(); k++) {
      order.push_back(static_cast<int>(k));
      cut.push_back(cutword(s.teams[k].word));
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) {
      return cut[static_cast<std::size_t>(a)] <
             cut[static_cast<std::size_t>(b)];
    });
  }
  checkcounts(s, file, nerr);

  // From the check for existing files to the last rename the folder is
  // this run's: a second import waits, then sees what this one wrote.
  folderlock lock;
  if (nerr.count == 0) {
    if (!lockdir(o.dir, lock, why)) {
      std::fprintf(err,
                   "teamplan import: cannot lock the folder %s: %s; nothing "
                   "written\n",
                   inquotes(o.dir).c_str(), why.c_str());
      return 1;
    }
    removestale(o.dir, infolder(o.dir, ""), err);
  }
  if (!o.force)
    for (const std::string *p : {&pnum, &pteam})
      if (std::filesystem::exists(std::filesystem::symlink_status(*p, ec)))
        fault(nerr, "teamplan import",
              *p + " already exists; pass --force to replace it");
  if (nerr.count > 0) {
    unlockdir(lock);
    std::fprintf(err, "teamplan import: %d error%s; nothing written\n",
                 nerr.count, nerr.count == 1 ? "" : "s");
    return 1;
  }
  status = writepair(o.dir, numberstext(s, order), pnum, teamstext(s, order),
                     pteam, err);
  unlockdir(lock);
  if (status != 0) return status;
  return summary(s, order.size(), file, o.dir, pnum, pteam, out, err);
}

int runimport(int argc, char **argv) {
  importoptions o;
  int status = parseargs(argc, argv, o);
  if (status >= 0) return status;
  if (o.games == "-") {
    stdiobuf in(stdin);
    return importgames(&in, "(standard input)", o, stdout, stderr);
  }
  std::error_code ec;
  if (std::filesystem::is_directory(o.games, ec)) {
    std::fprintf(stderr, "teamplan import: cannot read %s: it is a folder\n",
                 o.games.c_str());
    return 2;
  }
  std::filebuf in;
  if (!in.open(o.games, std::ios::in | std::ios::binary)) {
    std::fprintf(stderr, "teamplan import: cannot read %s: %s\n",
                 o.games.c_str(), std::strerror(errno));
    return 2;
  }
  return importgames(&in, o.games, o, stdout, stderr);
}
