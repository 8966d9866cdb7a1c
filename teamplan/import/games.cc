// The rows of a list of games: the header, each game's two teams and the
// checks on each row.
#include "games.h"

#include <algorithm>
#include <cstdio>

#include "columns.h"
#include "csv.h"
#include "teamname.h"

// True for a row that holds nothing: a blank line or a row of commas,
// which spreadsheets write below the last game.
static bool blankrow(const std::vector<csvfield> &row) {
  for (const csvfield &f : row)
    if (!trimname(f.text).empty()) return false;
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
            inquotes(t) + " is team " + decimal(maxteams + 1) +
                " of the games; teamplan handles at most " + decimal(maxteams) +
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
                    int home, int away, gamelist &s, errorlog &nerr) {
  std::size_t have = row.size();
  std::size_t h = static_cast<std::size_t>(home);
  std::size_t a = static_cast<std::size_t>(away);
  if (have <= std::max(h, a)) {
    std::string where;
    if (have <= std::min(h, a))
      where = "the teams are in columns " + decimal(h + 1) + " and " +
              decimal(a + 1);
    else if (have <= h)
      where = "the home team is in column " + decimal(h + 1);
    else
      where = "the away team is in column " + decimal(a + 1);
    fault(nerr, fileposition(file, row[0].line, row[0].column),
          "the row has " + decimal(have) +
              (have == 1 ? " column" : " columns") + ", but " + where);
    return;
  }
  const csvfield *f[2] = {&row[h], &row[a]};
  const char *side[2] = {"home", "away"};
  std::string t[2];
  bool ok = true;
  for (int k = 0; k < 2; k++) {
    t[k] = trimname(f[k]->text);
    std::string where = fileposition(file, f[k]->line, f[k]->column);
    int b = badbyte(t[k]);
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(b & 0xff));
    if (t[k].empty())
      fault(nerr, where, std::string("empty ") + side[k] + " team");
    else if (t[k].size() > maxname)
      fault(nerr, where,
            std::string(side[k]) + " team name longer than " +
                decimal(maxname) + " bytes");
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
    fault(nerr, fileposition(file, f[1]->line, f[1]->column),
          "home and away are the same team, " + inquotes(t[0]));
    return;
  }
  int x = teamof(s, t[0], *f[0], file, nerr);
  int y = x < 0 ? -1 : teamof(s, t[1], *f[1], file, nerr);
  if (x < 0 || y < 0) return;
  s.pairs[{std::min(x, y), std::max(x, y)}]++;
  s.games++;
}

int readgames(guardbuf &in, const std::string &file, const importoptions &o,
              gamelist &s, errorlog &nerr) {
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
      fault(nerr, fileposition(file, e.line, e.column), e.message);
      // Without its header row the columns are unknown: stop here.
      if (header) return -1;
      continue;
    }
    if (blankrow(row)) continue;
    if (header) {
      std::string wrong = findcolumns(row, file, o.home, o.away, home, away);
      if (!wrong.empty()) {
        nerr.usage = wrong;
        return 2;
      }
      header = false;
      continue;
    }
    addgame(row, file, home, away, s, nerr);
  }
}
