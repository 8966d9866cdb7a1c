// Finding the team a command-line item means, and the near misses when
// none or several fit.
#include "teamref.h"

#include <algorithm>
#include <cstdlib>

#include "wording.h"

bool isteamnumber(const std::string &item) {
  if (item.empty()) return false;
  for (char c : item)
    if (c < '0' || c > '9') return false;
  return true;
}

// s as names are compared: ASCII letters in lower case, and a space as
// the '_' that stands for it in teams.dat (a name there is one word, so
// "New York" was written New_York); other bytes as they are.
static std::string lower(const std::string &s) {
  std::string l = s;
  for (char &c : l)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
    else if (c == ' ')
      c = '_';
  return l;
}

// s without the spaces and tabs around it.
static std::string trimmed(const std::string &s) {
  std::size_t from = s.find_first_not_of(" \t");
  if (from == std::string::npos) return "";
  return s.substr(from, s.find_last_not_of(" \t") - from + 1);
}

// The edit distance of a and b (insertions, deletions, changes), counted
// up to `most` + 1: names are short, so the plain table is cheap.
static std::size_t distance(const std::string &a, const std::string &b,
                            std::size_t most) {
  std::size_t gap =
      a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  if (gap > most) return most + 1;
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); j++) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); i++) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); j++) {
      std::size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1,
                         diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  return std::min(row[b.size()], most + 1);
}

// "team 3 (Name)", 0-based k, the name as teamplan shows names.
static std::string described(int k, const std::string &name) {
  return "team " + std::to_string(k + 1) + " (" + shownname(name) + ")";
}

bool findteam(const std::string &raw, const std::vector<std::string> &names,
              int &team, std::string &why) {
  std::string item = trimmed(raw);
  long n = static_cast<long>(names.size());
  if (isteamnumber(item)) {
    // At most 9 digits: the caller's check of numbers bounds the rest.
    long v = item.size() > 9 ? n + 1 : std::strtol(item.c_str(), nullptr, 10);
    if (v >= 1 && v <= n) {
      team = static_cast<int>(v - 1);
      return true;
    }
    why = "there is no team " + item + " in a league of " + std::to_string(n) +
          " teams";
    return false;
  }
  std::string want = lower(item);
  std::vector<int> same;
  for (int k = 0; k < static_cast<int>(n); k++)
    if (!want.empty() && lower(names[static_cast<std::size_t>(k)]) == want)
      same.push_back(k);
  if (same.size() == 1) {
    team = same[0];
    return true;
  }
  if (same.size() > 1) {
    why = "'" + item + "' names " + std::to_string(same.size()) + " teams:";
    for (std::size_t i = 0; i < same.size(); i++)
      why += (i ? ", " : " ") +
             described(same[i], names[static_cast<std::size_t>(same[i])]);
    why += "; give one by its number";
    return false;
  }
  // Near misses: a name within a few edits, or whose start is (a name cut
  // short with a typo in it), or one that holds the item (or the item it)
  // when the item is long enough to mean something.
  std::size_t most = std::max<std::size_t>(1, want.size() / 4);
  std::vector<std::pair<std::size_t, int>> near; // distance, team
  for (int k = 0; k < static_cast<int>(n); k++) {
    std::string name = lower(names[static_cast<std::size_t>(k)]);
    if (name.empty()) continue;
    std::size_t d = distance(want, name, most);
    if (want.size() >= 3 && name.size() > want.size())
      d = std::min(d, distance(want, name.substr(0, want.size()), most));
    bool inside = want.size() >= 3 && (name.find(want) != std::string::npos ||
                                       want.find(name) != std::string::npos);
    if (d <= most || inside) near.push_back({inside ? 0 : d, k});
  }
  std::sort(near.begin(), near.end());
  why = "no team is named '" + item + "'";
  if (near.empty()) return false;
  why += "; near misses:";
  std::size_t shown = std::min<std::size_t>(near.size(), 5);
  for (std::size_t i = 0; i < shown; i++)
    why += (i ? ", " : " ") +
           described(near[i].second,
                     names[static_cast<std::size_t>(near[i].second)]);
  if (near.size() > shown)
    why += " and " + std::to_string(near.size() - shown) + " more";
  return false;
}
