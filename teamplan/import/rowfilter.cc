// --where: matching a column's value with wildcards, and saying which
// values a column holds when a filter meets no row.
#include "games.h"

#include "teamdata/utf8.h"
#include "teamname.h"

std::string parsefilter(const std::string &given, rowfilter &f) {
  f.given = given;
  std::size_t eq = given.find('=');
  if (eq == std::string::npos)
    return "--where " + inquotes(given) +
           ": expected COL=VALUE or COL!=VALUE (such as season=2023)";
  f.negate = eq > 0 && given[eq - 1] == '!';
  f.column = trimname(given.substr(0, f.negate ? eq - 1 : eq));
  f.pattern = trimname(given.substr(eq + 1));
  if (f.column.empty())
    return "--where " + inquotes(given) +
           ": no column before the '='; expected COL=VALUE";
  return "";
}

// The length of the UTF-8 character that starts at s[i] (1 for a stray
// byte), so that ? takes a character.
static std::size_t charlength(const std::string &s, std::size_t i) {
  std::size_t n = 1;
  while (i + n < s.size() &&
         iscontinuation(static_cast<unsigned char>(s[i + n])))
    n++;
  return n;
}

bool wildcard(const std::string &pattern, const std::string &text) {
  std::size_t p = 0, t = 0;
  // Where the last * was and the text it had taken so far: on a mismatch
  // it takes one more character.
  std::size_t star = std::string::npos, taken = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = ++p;
      taken = t;
    } else if (p < pattern.size() && pattern[p] == '?') {
      p++;
      t += charlength(text, t);
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      p++;
      t++;
    } else if (star != std::string::npos) {
      p = star;
      taken += charlength(text, taken);
      t = taken;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') p++;
  return p == pattern.size();
}

// How many different values a filter keeps for its message.
static const std::size_t shownvalues = 6;

bool keeprow(std::vector<rowfilter> &filters,
             const std::vector<csvfield> &row) {
  bool keep = true;
  for (rowfilter &f : filters) {
    std::size_t i = static_cast<std::size_t>(f.index);
    std::string v = i < row.size() ? trimname(row[i].text) : "";
    bool met = wildcard(f.pattern, v) != f.negate;
    if (met) f.met++;
    keep = keep && met;
    if (f.met > 0) continue; // the values are for a filter that meets none
    bool counted = false;
    for (auto &seen : f.values)
      if (seen.first == v) {
        seen.second++;
        counted = true;
      }
    if (counted) continue;
    if (f.values.size() < shownvalues)
      f.values.emplace_back(v, 1);
    else
      f.others++;
  }
  return keep;
}

// "1 row" or "3 rows".
static std::string rows(unsigned long n) {
  return std::to_string(n) + (n == 1 ? " row" : " rows");
}

void checkfilters(const std::vector<rowfilter> &filters,
                  const std::string &file, errorlog &nerr) {
  for (const rowfilter &f : filters) {
    if (f.met > 0) continue;
    std::string col =
        f.header.empty()
            ? "column " +
                  std::to_string(static_cast<unsigned long>(f.index) + 1)
            : inquotes(f.header);
    std::string held;
    unsigned long all = f.others;
    for (std::size_t k = 0; k < f.values.size(); k++) {
      held += (k > 0 ? ", " : "") + inquotes(f.values[k].first) + " (" +
              rows(f.values[k].second) + ")";
      all += f.values[k].second;
    }
    if (f.others > 0) held += " and other values (" + rows(f.others) + ")";
    std::string where = f.line > 0 ? fileposition(file, f.line, f.place) : file;
    // With no rows at all, "no games found" says it.
    if (all == 0) continue;
    if (f.negate)
      fault(nerr, where,
            "--where " + f.given + ": every row's value in " + col +
                " matches " + inquotes(f.pattern));
    else
      fault(nerr, where,
            "--where " + f.given + ": no row has " + inquotes(f.pattern) +
                " in " + col + ", which holds " + held);
  }
}
