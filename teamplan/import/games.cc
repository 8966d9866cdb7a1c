// The rows of a list of games: the header, each game's two teams and the
// checks on each row.
#include "games.h"

#include <algorithm>
#include <cstdio>

#include "csv.h"
#include "teamdata/nearmiss.h"
#include "teamname.h"

// True for a row that holds nothing: a blank line or a row of commas,
// which spreadsheets write below the last game.
static bool blankrow(const std::vector<csvfield> &row) {
  for (const csvfield &f : row)
    if (!trimname(f.text).empty()) return false;
  return true;
}

// Whether row holds the same values as the header (trimmed): the header
// again, as in files joined with cat.
static bool sameasheader(const std::vector<csvfield> &row,
                         const std::vector<std::string> &header) {
  if (row.size() != header.size()) return false;
  for (std::size_t i = 0; i < row.size(); i++)
    if (trimname(row[i].text) != header[i]) return false;
  return true;
}

// The place of team t in the list, added on first sight; -1 when the
// list already has maxteams teams.
static int teamof(gamelist &s, const std::string &t, const csvfield &f,
                  const std::string &file, errorlog &nerr) {
  auto it = s.index.find(t);
  if (it != s.index.end()) return it->second;
  if (s.teams.size() >= maxteams) {
    if (!s.full)
      fault(nerr, fileposition(file, f.line, f.column),
            inquotes(t) + " is team " + std::to_string(maxteams + 1) +
                " of the games; teamplan handles at most " +
                std::to_string(maxteams) + " teams");
    s.full = true;
    return -1;
  }
  int i = static_cast<int>(s.teams.size());
  s.teams.push_back({namedword(t), f.line, f.column, 0});
  s.index.emplace(t, i);
  return i;
}

// The --drop (its place in s.dropped) that leaves team t out, or -1. A
// name is matched (matchform) as the games write it or as teams.dat would.
static int dropof(gamelist &s, const std::string &t) {
  if (s.dropped.empty() || s.index.count(t)) return -1;
  auto it = s.dropof.find(t);
  if (it != s.dropof.end()) return static_cast<int>(it->second);
  // As the games write it, or as teams.dat does after the cut.
  std::string key = matchform(t), cut = nameform(namedword(t).word);
  for (std::size_t k = 0; k < s.dropped.size(); k++) {
    std::string d = matchform(s.dropped[k].given);
    if (d != key && d != cut) continue;
    s.dropped[k].names.push_back(t);
    s.dropof.emplace(t, k);
    return static_cast<int>(k);
  }
  return -1;
}

// Whether the row reaches both team columns; reports it when not.
static bool hascolumns(const std::vector<csvfield> &row,
                       const std::string &file, std::size_t h, std::size_t a,
                       errorlog &nerr) {
  std::size_t have = row.size();
  if (have > std::max(h, a)) return true;
  std::string where;
  if (have <= std::min(h, a))
    where = "the teams are in columns " + std::to_string(h + 1) + " and " +
            std::to_string(a + 1);
  else if (have <= h)
    where = "the home team is in column " + std::to_string(h + 1);
  else
    where = "the away team is in column " + std::to_string(a + 1);
  fault(nerr, fileposition(file, row[0].line, row[0].column),
        "the row has " + std::to_string(have) +
            (have == 1 ? " column" : " columns") + ", but " + where);
  return false;
}

// The team of cell f on `side` ("home" or "away") into t, without the
// characters a terminal hides (warned of once a name) and renamed; false
// after reporting a name that teams.dat cannot hold.
static bool sideteam(const csvfield &f, const char *side,
                     const std::string &file, const importplan &plan,
                     gamelist &s, std::string &t, errorlog &nerr) {
  std::string shown = trimname(f.text);
  cleanname c = cleaned(shown);
  const std::string &given = c.name;
  std::string where = fileposition(file, f.line, f.column);
  // Said once a name as the games write it.
  if (!c.dropped.empty() && c.refused.empty() && s.hidden.insert(shown).second)
    *nerr.err << where << ": warning: the " << side << " team "
              << withhidden(shown) << " holds " << c.dropped
              << ", which is dropped: it is the team " << inquotes(given)
              << "\n";
  t = given.empty() ? given : renamed(plan.names, given);
  if (!plan.names.given.empty() && plan.names.to.count(matchform(given)))
    s.renamedfrom.insert(matchform(given));
  std::string refused = c.refused.empty() ? cleaned(t).refused : c.refused;
  if (t.empty())
    fault(nerr, where, std::string("empty ") + side + " team");
  else if (t.size() > maxname)
    fault(nerr, where,
          std::string(side) + " team name longer than " +
              std::to_string(maxname) + " bytes");
  else if (!refused.empty())
    fault(nerr, where,
          std::string(side) + " team " +
              inquotes(c.refused.empty() ? t : shown) + " " + refused);
  else
    return true;
  return false;
}

// Whether a --drop leaves the game of teams x and y out; counts it in
// s.dropgames and sets dx and dy to the drops that took each (or -1).
static bool dropgame(gamelist &s, const std::string &x, const std::string &y,
                     int &dx, int &dy) {
  // Both are looked up: each lookup notes the names a --drop matched.
  dx = dropof(s, x);
  dy = dropof(s, y);
  if (dx < 0 && dy < 0) return false;
  s.dropgames++;
  return true;
}

// Counts the game in one row, or reports what is wrong with it; header is
// the header row's cells (none without one).
static void addgame(const std::vector<csvfield> &row, const std::string &file,
                    int home, int away, const importplan &plan, gamelist &s,
                    const std::vector<std::string> &header, errorlog &nerr) {
  std::size_t h = static_cast<std::size_t>(home);
  std::size_t a = static_cast<std::size_t>(away);
  if (!hascolumns(row, file, h, a, nerr)) return;
  const csvfield *f[2] = {&row[h], &row[a]};
  std::string t[2];
  bool homeok = sideteam(*f[0], "home", file, plan, s, t[0], nerr);
  bool awayok = sideteam(*f[1], "away", file, plan, s, t[1], nerr);
  if (!homeok || !awayok) return;
  if (t[0] == t[1]) {
    fault(nerr, fileposition(file, f[1]->line, f[1]->column),
          "home and away are the same team, " + inquotes(t[0]));
    return;
  }
  int dx, dy;
  if (dropgame(s, t[0], t[1], dx, dy)) {
    notedrops(s.splits, header, row, h, a, dx, dy);
    return;
  }
  int x = teamof(s, t[0], *f[0], file, nerr);
  int y = x < 0 ? -1 : teamof(s, t[1], *f[1], file, nerr);
  if (x < 0 || y < 0) return;
  s.pairs[{std::min(x, y), std::max(x, y)}]++;
  s.teams[static_cast<std::size_t>(x)].games++;
  s.teams[static_cast<std::size_t>(y)].games++;
  s.games++;
  notesplits(s.splits, header, row, h, a, x, y);
}

// Whether a cell reads as a header's name for a team column (team_home,
// Away Team...) rather than as a team.
static bool headerlike(const std::string &cell, bool away) {
  std::vector<std::string> words = headerwords(cell);
  return teamfit(words, away) >= 3 || (words.size() == 1 && words[0] == "team");
}

// Finds the team and --where columns in the header row; keeps its cells
// in names and the team columns' names that read as teams in s. Returns
// the usage error when a column is not found, else "".
static std::string readheader(const std::vector<csvfield> &row,
                              const std::string &file, char separator,
                              importplan &plan, gamelist &s, int &home,
                              int &away, std::vector<std::string> &names) {
  std::string wrong =
      findcolumns(row, file, separator, plan.home, plan.away, home, away);
  for (std::size_t k = 0; wrong.empty() && k < plan.filters.size(); k++) {
    rowfilter &f = plan.filters[k];
    wrong = findcolumn(row, file, "--where", f.column, f.index);
    if (!wrong.empty()) break;
    const csvfield &cell = row[static_cast<std::size_t>(f.index)];
    f.header = trimname(cell.text);
    f.line = cell.line;
    f.place = cell.column;
  }
  if (!wrong.empty()) return wrong;
  for (const csvfield &cell : row) names.push_back(trimname(cell.text));
  for (int k = 0; k < 2; k++) {
    const std::string &cell =
        names[static_cast<std::size_t>(k == 0 ? home : away)];
    if (!headerlike(cell, k == 1))
      s.headerteam[k] = cell.empty() ? cell : renamed(plan.names, cell);
  }
  s.headerline = row[0].line;
  s.headercolumn = row[0].column;
  return "";
}

// With --no-header, notes a first row whose team cells read as a header's.
static void notefirstrow(const std::vector<csvfield> &row,
                         const std::string &file, int home, int away,
                         errorlog &nerr) {
  std::size_t h = static_cast<std::size_t>(home);
  std::size_t a = static_cast<std::size_t>(away);
  if (h < row.size() && a < row.size() && headerlike(row[h].text, false) &&
      headerlike(row[a].text, true))
    *nerr.err << fileposition(file, row[0].line, row[0].column)
              << ": note: the first row looks like a header ("
              << inquotes(trimname(row[h].text)) << ", "
              << inquotes(trimname(row[a].text))
              << "), read as a game because of --no-header\n";
}

// UTF-16 without its mark reads as UTF-8 with a zero beside each letter:
// no column would be found, so says what it is and cuts the list short.
static bool unmarkedutf16(textbuf &text, const std::string &file, gamelist &s,
                          errorlog &nerr) {
  std::string wide = utf16look(text);
  if (text.readas() != textencoding::utf8 || wide.empty()) return false;
  fault(nerr, fileposition(file, 1, 1),
        "the file looks like UTF-16 without a byte-order mark (a zero "
        "byte beside each letter); pass --encoding " +
            wide);
  s.cutshort = true;
  return true;
}

endstatus readgames(guardbuf &in, const std::string &file, importplan &plan,
                    gamelist &s, errorlog &nerr) {
  textbuf text(&in, plan.encoding);
  bool ended = false;
  std::string sample = takesample(&text, ended);
  if (unmarkedutf16(text, file, s, nerr)) return goon();
  char separator =
      plan.separator != 0 ? plan.separator : findseparator(sample, ended);
  replaybuf again(std::move(sample), &text);
  csvreader r;
  r.in = &again;
  r.separator = separator;
  std::vector<csvfield> row;
  csverror e;
  int home = plan.noheader ? columnnumber(plan.home) : -1;
  int away = plan.noheader ? columnnumber(plan.away) : -1;
  bool header = !plan.noheader, first = true;
  std::vector<std::string> names; // the header row, trimmed
  for (;;) {
    csvresult got = readrecord(r, row, e);
    if (in.error) return goon();
    // The data ends at a byte of the wrong encoding: the record that runs
    // into it is cut short (unless it ended just before) and is not used.
    bool cut = text.bad && again.sgetc() == EOF &&
               !(r.column == 1 && r.line == text.badline);
    if (got == csvend || cut) {
      if (text.bad) {
        fault(nerr, fileposition(file, text.badline, text.badcolumn),
              encodingmessage(text, plan.encoding));
        s.cutshort = true;
      }
      return goon();
    }
    if (got == csvbad) {
      fault(nerr, fileposition(file, e.line, e.column), e.message);
      // Bytes that are not text end the list: what came before may be
      // cut anywhere.
      if (r.stopped) s.cutshort = true;
      // Without its header row the columns are unknown: stop here.
      // (The fault that stopped the reading is told on the next call.)
      if (header || (r.stopped && r.told)) return goon();
      continue;
    }
    if (blankrow(row)) continue;
    if (header) {
      nerr.usage = readheader(row, file, separator, plan, s, home, away, names);
      if (!nerr.usage.empty()) return exitusage;
      header = false;
      continue;
    }
    if (first && plan.noheader) notefirstrow(row, file, home, away, nerr);
    first = false;
    if (!plan.noheader && sameasheader(row, names)) {
      s.headers++;
      continue;
    }
    if (!keeprow(plan.filters, row)) {
      s.filtered++;
      continue;
    }
    addgame(row, file, home, away, plan, s, names, nerr);
  }
}
