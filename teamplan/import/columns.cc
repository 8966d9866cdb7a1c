// Team columns: by the header's words, by name, or by number.
#include "columns.h"

#include "teamname.h"

// A header word reduced to lower-case letters and digits, so that
// "Home Team", "home_team" and "HomeTeam" compare equal.
static std::string squeeze(const std::string &s) {
  std::string k;
  for (char ch : s) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 'A' && c <= 'Z')
      k += static_cast<char>(c - 'A' + 'a');
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c >= 0x80)
      k += ch;
  }
  return k;
}

// ASCII lower case, for names given with --home and --away.
static std::string lower(const std::string &s) {
  std::string k = s;
  for (char &ch : k)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return k;
}

static const char *const homewords[] = {
    "home",     "hometeam", "homename", "hometeamname", "homeclub",
    "homeside", "host",     "hosts",    "hostteam",     "hostclub",
    "team1",    "teama",    "local",    "localteam",    "homeneutral"};

static const char *const awaywords[] = {
    "away",        "awayteam",       "awayname", "awayteamname", "awayclub",
    "awayside",    "visitor",        "visitors", "visiting",     "visitingteam",
    "visitorteam", "visitorneutral", "guest",    "guests",       "guestteam",
    "road",        "roadteam",       "team2",    "teamb"};

// Adds column i to a search result.
static void found(columnfind &f, int i) {
  if (f.index < 0)
    f.index = i;
  else if (f.second < 0)
    f.second = i;
}

columnfind teamcolumn(const std::vector<csvfield> &header, bool away) {
  columnfind f;
  for (std::size_t i = 0; i < header.size(); i++) {
    std::string k = squeeze(header[i].text);
    bool match = false;
    if (away) {
      for (const char *w : awaywords) match = match || k == w;
    } else {
      for (const char *w : homewords) match = match || k == w;
    }
    if (match) found(f, static_cast<int>(i));
  }
  return f;
}

columnfind namedcolumn(const std::vector<csvfield> &header,
                       const std::string &s) {
  columnfind f;
  std::string want = lower(trimname(s));
  for (std::size_t i = 0; i < header.size(); i++)
    if (lower(trimname(header[i].text)) == want) found(f, static_cast<int>(i));
  return f;
}

int columnnumber(const std::string &s) {
  if (s.empty()) return -1;
  long n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    if (n <= 1000000) n = n * 10 + (c - '0');
  }
  // A record holds at most a million bytes, so no column lies further.
  if (n < 1 || n > 1000000) return -2;
  return static_cast<int>(n - 1);
}

std::string listcolumns(const std::vector<csvfield> &header) {
  std::string l;
  for (std::size_t i = 0; i < header.size(); i++) {
    if (i == 8) return l + ", ...";
    if (i > 0) l += ", ";
    l += inquotes(header[i].text);
  }
  return l;
}

std::string findcolumns(const std::vector<csvfield> &header,
                        const std::string &file, const std::string &homecol,
                        const std::string &awaycol, int &home, int &away) {
  std::string cols = listcolumns(header);
  const std::string *given[2] = {&homecol, &awaycol};
  const char *side[2] = {"home", "away"};
  int *found[2] = {&home, &away};
  for (int k = 0; k < 2; k++) {
    const std::string &v = *given[k];
    std::string opt = std::string("--") + side[k];
    int n = v.empty() ? -1 : columnnumber(v);
    columnfind f;
    if (n >= 0) {
      if (static_cast<std::size_t>(n) >= header.size())
        return file + ": " + opt + " " + v +
               " is past the last column of the first row (" + cols + ")";
      f.index = n;
    } else if (!v.empty()) {
      f = namedcolumn(header, v);
      if (f.index < 0)
        return file + ": no column named " + inquotes(v) +
               " in the first row (" + cols + ")";
      if (f.second >= 0)
        return file + ": columns " + std::to_string(f.index + 1) + " and " +
               std::to_string(f.second + 1) + " are both named " + inquotes(v) +
               "; give " + opt + " as a number";
    } else {
      f = teamcolumn(header, k == 1);
      if (f.index < 0) continue;
    }
    if (f.second >= 0)
      return file + ": columns " + std::to_string(f.index + 1) + " and " +
             std::to_string(f.second + 1) + " (" +
             inquotes(header[static_cast<std::size_t>(f.index)].text) + ", " +
             inquotes(header[static_cast<std::size_t>(f.second)].text) +
             ") both fit the " + side[k] + " team; choose with " + opt + " COL";
    *found[k] = f.index;
  }
  if (home < 0 && away < 0)
    return file + ": the first row (" + cols +
           ") names no home and away columns; pass --home COL --away COL (a "
           "column name or number), and --no-header if the first row is a "
           "game";
  if (home < 0 || away < 0)
    return file + ": the first row (" + cols + ") names no " +
           (home < 0 ? "home" : "away") + " column; pass " +
           (home < 0 ? "--home" : "--away") + " COL (a column name or number)";
  if (home == away)
    return file + ": the home and away teams would both come from column " +
           std::to_string(home + 1) + " (" +
           inquotes(header[static_cast<std::size_t>(home)].text) + ")";
  return "";
}
