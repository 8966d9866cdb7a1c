// Finding the team a command-line item means, and the near misses when
// none or several fit.
#include "teamref.h"

#include <algorithm>
#include <cstdlib>

#include "league/wording.h"
#include "teamdata/nearmiss.h"
#include "teamdata/terminaltext.h"

// Turns one command-line item into a 0-based team or a message saying why it fits none. findteam
// trims the item and lets isteamnumber choose the path: digits are checked against the league's
// size, anything else is compared through nameform, and near misses are sought only when no name
// is equal. team is set only on success and why only on failure, so callers go by the return
// value.
bool isteamnumber(const std::string &item) {
  if (item.empty()) return false;
  for (char c : item)
    if (c < '0' || c > '9') return false;
  return true;
}

// s without the spaces and tabs around it.
static std::string trimmed(const std::string &s) {
  std::size_t from = s.find_first_not_of(" \t");
  if (from == std::string::npos) return "";
  return s.substr(from, s.find_last_not_of(" \t") - from + 1);
}

// "team 3 (Name)", 0-based k, the name as teamplan shows names.
static std::string described(int k, const std::string &name) {
  return "team " + std::to_string(k + 1) + " (" + terminaltext(name) + ")";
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
  std::string want = nameform(item);
  std::vector<int> same;
  for (int k = 0; k < static_cast<int>(n); k++)
    if (!want.empty() && nameform(names[static_cast<std::size_t>(k)]) == want)
      same.push_back(k);
  if (same.size() == 1) {
    team = same[0];
    return true;
  }
  if (same.size() > 1) {
    why = echoed(item) + " names " + std::to_string(same.size()) + " teams:";
    for (std::size_t i = 0; i < same.size(); i++)
      why += (i ? ", " : " ") +
             described(same[i], names[static_cast<std::size_t>(same[i])]);
    why += "; give one by its number";
    return false;
  }
  // Near misses, as names are compared.
  std::vector<std::string> lowered;
  for (const std::string &name : names) lowered.push_back(nameform(name));
  std::vector<std::size_t> near = nearmisses(want, lowered);
  why = "no team is named " + echoed(item);
  if (near.empty()) return false;
  why += "; near misses:";
  std::size_t shown = std::min<std::size_t>(near.size(), 5);
  for (std::size_t i = 0; i < shown; i++)
    why +=
        (i ? ", " : " ") + described(static_cast<int>(near[i]), names[near[i]]);
  if (near.size() > shown)
    why += " and " + std::to_string(near.size() - shown) + " more";
  return false;
}
