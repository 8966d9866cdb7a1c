// Team columns: by the header's words, by name, or by number.
#include "games.h"

#include <algorithm>
#include <initializer_list>

#include "teamdata/terminaltext.h"
#include "teamname.h"

// A header name reduced to lower-case letters and digits, so that
// "Home Team", "home_team" and "HomeTeam" compare equal.
static std::string squeeze(const std::string &s) {
  std::string k;
  for (const std::string &w : headerwords(s)) k += w;
  return k;
}

// ASCII lower case, for names given on the command line.
static std::string lower(const std::string &s) {
  std::string k = s;
  for (char &ch : k)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return k;
}

std::vector<std::string> headerwords(const std::string &s) {
  std::vector<std::string> words;
  std::string w;
  // The class of each byte: 0 space or punctuation, 1 lower case (and
  // any byte of a non-ASCII character), 2 capital, 3 digit.
  int last = 0;
  for (char ch : s) {
    unsigned char c = static_cast<unsigned char>(ch);
    int kind = c >= 'a' && c <= 'z'   ? 1
               : c >= 'A' && c <= 'Z' ? 2
               : c >= '0' && c <= '9' ? 3
               : c >= 0x80            ? 1
                                      : 0;
    bool split = kind == 0 || (last == 1 && kind == 2) ||
                 (last != 0 && (last == 3) != (kind == 3));
    if (split && !w.empty()) {
      words.push_back(w);
      w.clear();
    }
    if (kind == 2)
      w += static_cast<char>(c - 'A' + 'a');
    else if (kind != 0)
      w += ch;
    last = kind;
  }
  if (!w.empty()) words.push_back(w);
  return words;
}

using wordlist = std::initializer_list<const char *>;

// Whether w is one of list.
static bool among(const std::string &w, wordlist list) {
  for (const char *x : list)
    if (w == x) return true;
  return false;
}

// The words that mark each side.
static const wordlist homewords = {"home", "host", "hosts", "local", "locals"};
static const wordlist awaywords = {"away",  "visitor", "visitors", "visiting",
                                   "visit", "guest",   "guests",   "road"};
// Words that make a column a count about the team (its score, odds,
// shooting, attendance...) rather than the team: real files put such
// columns beside the team's, as home_team beside home_score.
static const wordlist statwords = {
    "score",   "scores",  "goals",  "goal",        "pts",     "points",
    "point",   "odds",    "elo",    "rank",        "ranking", "rating",
    "pct",     "percent", "prob",   "probability", "win",     "wins",
    "won",     "loss",    "losses", "lost",        "record",  "spread",
    "line",    "total",   "ast",    "reb",         "fg",      "ft",
    "shots",   "corners", "fouls",  "cards",       "xg",      "runs",
    "hits",    "errors",  "result", "margin",      "seed",    "spi",
    "proj",    "pred",    "rest",   "attendance",  "sog",     "pim",
    "outcome", "fthg",    "ftag",   "ftr",         "hthg",    "htag",
    "htr"};
// Words beside the side's that still name the team itself, and those
// that name it by a code.
static const wordlist plainwords = {"team", "teams", "club",    "side",
                                    "name", "names", "neutral", "full",
                                    "1",    "2",     "a",       "b"};
static const wordlist codewords = {
    "id",   "code",     "abbr", "abbrev",    "abbreviation", "short", "tricode",
    "nick", "nickname", "city", "franchise", "slug",         "key"};

// Splits w, from byte at on, into words of the side, plain and code lists
// (appended to parts); false when it does not split so.
static bool split(const std::string &w, std::size_t at,
                  std::vector<std::string> &parts) {
  if (at == w.size()) return true;
  for (wordlist list : {homewords, awaywords, plainwords, codewords})
    for (const char *known : list) {
      std::string k = known;
      if (w.compare(at, k.size(), k) != 0) continue;
      parts.push_back(k);
      if (split(w, at + k.size(), parts)) return true;
      parts.pop_back();
    }
  return false;
}

// The words with those written together in lower case taken apart:
// hometeam, awayclub, visitorteamid, teama.
static std::vector<std::string> apart(const std::vector<std::string> &words) {
  std::vector<std::string> out;
  for (const std::string &w : words) {
    // Real headers join a few short words; the bound keeps the search of
    // a long word of overlapping ones (nicknamenickname...) short.
    std::vector<std::string> parts;
    if (w.size() <= 40 && split(w, 0, parts) && parts.size() > 1)
      out.insert(out.end(), parts.begin(), parts.end());
    else
      out.push_back(w);
  }
  return out;
}

int teamfit(const std::vector<std::string> &given, bool away) {
  std::vector<std::string> words = apart(given);
  bool side = false, other = false, team = false, first = false, second = false;
  for (const std::string &w : words) {
    side = side || among(w, away ? awaywords : homewords);
    other = other || among(w, away ? homewords : awaywords);
    team = team || w == "team";
    first = first || w == "1" || w == "a";
    second = second || w == "2" || w == "b";
  }
  // Team 1 and Team 2 (or A and B) stand for home and away.
  bool numbered =
      team && !side && !other && first != second && (away ? second : first);
  // A column with both sides' words (Home/Away: H or A) names neither.
  if (other || (!side && !numbered)) return 0;
  int fit = 4;
  for (const std::string &w : words) {
    if (among(w, homewords) || among(w, awaywords) || among(w, plainwords))
      continue;
    if (among(w, statwords)) return 1;
    fit = std::min(fit, among(w, codewords) ? 3 : 2);
  }
  return fit;
}

bool statcolumn(const std::string &header) {
  for (const std::string &w : apart(headerwords(header)))
    if (among(w, statwords)) return true;
  return false;
}

std::vector<int> teamcolumns(const std::vector<csvfield> &header, bool away) {
  std::vector<int> best;
  int bestfit = 2;
  for (std::size_t i = 0; i < header.size(); i++) {
    int fit = teamfit(headerwords(header[i].text), away);
    if (fit < bestfit) continue;
    if (fit > bestfit) best.clear();
    bestfit = fit;
    best.push_back(static_cast<int>(i));
  }
  return best;
}

std::vector<int> namedcolumns(const std::vector<csvfield> &header,
                              const std::string &s) {
  std::vector<int> found;
  std::string want = lower(trimname(s));
  for (std::size_t i = 0; i < header.size(); i++)
    if (lower(trimname(header[i].text)) == want)
      found.push_back(static_cast<int>(i));
  std::string squeezed = squeeze(s);
  if (found.empty() && !squeezed.empty())
    for (std::size_t i = 0; i < header.size(); i++)
      if (squeeze(header[i].text) == squeezed)
        found.push_back(static_cast<int>(i));
  return found;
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

// Columns for a message: "columns 1 ('Home') and 3 ('Home Team')".
static std::string numbered(const std::vector<csvfield> &header,
                            const std::vector<int> &columns) {
  std::string l = "columns ";
  for (std::size_t k = 0; k < columns.size(); k++) {
    if (k == 8)
      return l + " and " + std::to_string(columns.size() - 8) + " more";
    if (k > 0) l += k + 1 == columns.size() ? " and " : ", ";
    std::size_t c = static_cast<std::size_t>(columns[k]);
    l += std::to_string(c + 1) + " (" + inquotes(header[c].text) + ")";
  }
  return l;
}

std::string findcolumn(const std::vector<csvfield> &header,
                       const std::string &file, const std::string &option,
                       const std::string &given, int &column) {
  std::string cols = listcolumns(header);
  int n = columnnumber(given);
  if (n >= 0) {
    if (static_cast<std::size_t>(n) >= header.size())
      return terminalpath(file) + ": " + option + " " + given +
             " is past the last column of the first row (" + cols + ")";
    column = n;
    return "";
  }
  std::vector<int> found = namedcolumns(header, given);
  if (found.empty())
    return terminalpath(file) + ": no column named " + inquotes(given) +
           " in the first row (" + cols + ")";
  if (found.size() > 1)
    return terminalpath(file) + ": " + numbered(header, found) +
           (found.size() == 2 ? " are both named " : " are all named ") +
           inquotes(given) + "; give " + option + " as a number";
  column = found[0];
  return "";
}

std::string findcolumns(const std::vector<csvfield> &header,
                        const std::string &file, char separator,
                        const std::string &homecol, const std::string &awaycol,
                        int &home, int &away) {
  std::string split = "the first row, split at " + separatorshown(separator) +
                      " into " + listcolumns(header) + ",";
  const std::string *given[2] = {&homecol, &awaycol};
  const char *side[2] = {"home", "away"};
  int *found[2] = {&home, &away};
  for (int k = 0; k < 2; k++) {
    const std::string &v = *given[k];
    std::string opt = std::string("--") + side[k];
    if (!v.empty()) {
      std::string wrong = findcolumn(header, file, opt, v, *found[k]);
      if (!wrong.empty()) return wrong;
      continue;
    }
    std::vector<int> fit = teamcolumns(header, k == 1);
    if (fit.size() > 1)
      return terminalpath(file) + ": " + numbered(header, fit) +
             (fit.size() == 2 ? " both" : " all") + " fit the " + side[k] +
             " team; choose one with " + opt + " COL (its name or number)";
    if (fit.size() == 1) *found[k] = fit[0];
  }
  if (home < 0 && away < 0)
    return terminalpath(file) + ": " + split +
           " names no home and away columns; pass --home COL --away COL (a "
           "column name or number), --no-header if the first row is a game, "
           "or --sep CHAR if another character splits it";
  if (home < 0 || away < 0)
    return terminalpath(file) + ": " + split + " names no " +
           (home < 0 ? "home" : "away") + " column; pass " +
           (home < 0 ? "--home" : "--away") + " COL (a column name or number)";
  if (home == away)
    return terminalpath(file) +
           ": the home and away teams would both come from column " +
           std::to_string(home + 1) + " (" +
           inquotes(header[static_cast<std::size_t>(home)].text) + ")";
  return "";
}
