// Reading a team list and ordering the teams by it.
#include "gamechecks.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <utility>

#include "teamdata/cannot.h"
#include "teamdata/guardbuf.h"
#include "teamdata/nearmiss.h"
#include "teamdata/terminaltext.h"
#include "teamname.h"

// Largest team list read, in bytes: far more than 1000 names need.
static const std::size_t maxlist = 1024 * 1024;

exitstatus readlist(disk &files, const std::string &path, std::string &text,
                    std::string &err) {
  std::unique_ptr<std::streambuf> f;
  fileid id;
  if (files.openread(path, f, id) != 0) {
    err = reasonfor(errno);
    return exitusage;
  }
  guardbuf in(f.get());
  text.clear();
  for (int c; (c = in.sbumpc()) != EOF;) {
    text += static_cast<char>(c);
    if (text.size() > maxlist) {
      err = "larger than " + std::to_string(maxlist) +
            " bytes, too large for a team list";
      return exitproblems;
    }
  }
  if (in.error) {
    err = reasonfor(in.error);
    return exitusage;
  }
  return exitfine;
}

// The team of each word by its matchform, as the games give it and as
// teams.dat writes it after the cut, so that a teams.dat import wrote reads
// back as the order; -1 for a team left out with --drop, which a list may
// name.
static std::unordered_map<std::string, int> teamsbyword(const gamelist &s) {
  std::unordered_map<std::string, int> byword;
  for (std::size_t i = 0; i < s.teams.size(); i++)
    byword.emplace(nameform(oneword(s.teams[i].name.text)),
                   static_cast<int>(i));
  for (std::size_t i = 0; i < s.teams.size(); i++)
    byword.emplace(nameform(s.teams[i].name.word), static_cast<int>(i));
  for (const droppedteam &d : s.dropped)
    for (const std::string &name : d.names) {
      byword.emplace(matchform(name), -1);
      byword.emplace(nameform(namedword(name).word), -1);
    }
  return byword;
}

// The list's names, by the rules for names, and their lines into names;
// lines end with LF, CR LF or CR. A name the rules refuse is a fault, one
// they drop a character of a warning. False, with a fault, when it lists
// more teams than teamplan handles.
static bool listednames(const std::string &text, const std::string &list,
                        std::vector<std::pair<int, std::string>> &names,
                        errorlog &nerr) {
  std::size_t i = text.compare(0, 3, "\xef\xbb\xbf") == 0 ? 3 : 0;
  for (int line = 1; i <= text.size(); line++) {
    std::size_t j = text.find_first_of("\r\n", i);
    if (j == std::string::npos) j = text.size();
    std::string raw = text.substr(i, j - i);
    cleanname c = cleaned(raw);
    const std::string &t = c.name;
    i = j + (text.compare(j, 2, "\r\n") == 0 ? 2 : 1);
    if (!c.refused.empty()) {
      fault(nerr, fileposition(list, line),
            "name " + inquotes(trimname(raw)) + " " + c.refused);
      continue;
    }
    if (t.empty()) continue;
    if (!c.dropped.empty())
      *nerr.err << fileposition(list, line) << ": warning: name "
                << withhidden(trimname(raw)) << " holds " << c.dropped
                << ", which is dropped: it is " << inquotes(t) << "\n";
    if (names.size() == maxteams) {
      fault(nerr, fileposition(list, line),
            "more than " + std::to_string(maxteams) +
                " teams listed; teamplan handles at most " +
                std::to_string(maxteams));
      return false;
    }
    names.emplace_back(line, t);
  }
  return true;
}

// False, with a fault at where, for a name teams.dat cannot hold.
static bool holdable(const std::string &t, const std::string &where,
                     errorlog &nerr) {
  if (t.size() > maxname) {
    fault(nerr, where,
          "name longer than " + std::to_string(maxname) + " bytes");
    return false;
  }
  return true;
}

void listorder(const std::string &text, const std::string &list,
               const std::string &file, const gamelist &s,
               std::vector<int> &order, errorlog &nerr) {
  std::unordered_map<std::string, int> byword = teamsbyword(s);
  std::vector<int> listedon(s.teams.size(), 0); // the line that listed each
  std::unordered_map<std::string, std::pair<int, std::string>> seen;
  std::vector<std::pair<int, std::string>> names;
  if (!listednames(text, list, names, nerr)) return;
  for (const auto &entry : names) {
    int line = entry.first;
    const std::string &t = entry.second;
    std::string where = fileposition(list, line);
    if (!holdable(t, where, nerr)) continue;
    std::string w = matchform(t);
    auto got = seen.emplace(w, std::make_pair(line, t));
    if (!got.second) {
      const auto &first = got.first->second;
      std::string l = std::to_string(first.first);
      fault(nerr, where,
            first.second == t
                ? inquotes(t) + " is listed twice (first on line " + l + ")"
                : inquotes(t) + " and " + inquotes(first.second) + " (line " +
                      l + ") are the same team, " + inquotes(oneword(t)));
      continue;
    }
    auto team = byword.find(w);
    if (team == byword.end()) {
      fault(nerr, where,
            inquotes(t) + " is listed but plays no games in " +
                terminalpath(file) + nearteams(t, s));
      continue;
    }
    if (team->second < 0) continue;
    std::size_t k = static_cast<std::size_t>(team->second);
    if (listedon[k] > 0) {
      fault(nerr, where,
            inquotes(t) + " is listed twice (first on line " +
                std::to_string(listedon[k]) + ", written another way)");
      continue;
    }
    listedon[k] = line;
    order.push_back(team->second);
  }
  for (std::size_t k = 0; k < s.teams.size(); k++)
    if (listedon[k] == 0)
      fault(nerr, fileposition(file, s.teams[k].line, s.teams[k].column),
            inquotes(s.teams[k].name.text) +
                " plays in the games but is not in " + list);
}

// A name as text, a number and text ("Team ", "10", ""); false when it
// holds no digit or more than one run of digits.
static bool numbered(const std::string &name, std::string &before,
                     std::string &digits, std::string &after) {
  std::size_t from = name.find_first_of("0123456789");
  if (from == std::string::npos) return false;
  std::size_t to = name.find_first_not_of("0123456789", from);
  if (to == std::string::npos) to = name.size();
  if (name.find_first_of("0123456789", to) != std::string::npos) return false;
  before = name.substr(0, from);
  after = name.substr(to);
  digits = name.substr(from, to - from);
  while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
  return true;
}

std::vector<int> naturalorder(const gamelist &s) {
  std::vector<int> order;
  std::vector<std::string> cut;
  for (std::size_t k = 0; k < s.teams.size(); k++) {
    order.push_back(static_cast<int>(k));
    cut.push_back(s.teams[k].name.word);
  }
  // Numbered teams ("1", "10", "Team 2"): by their numbers, so that team 4
  // in teamplan is the team with id 4.
  std::vector<std::string> number(cut.size());
  bool bynumber = !cut.empty();
  std::string before0, after0;
  for (std::size_t k = 0; bynumber && k < cut.size(); k++) {
    std::string before, after;
    bynumber = numbered(cut[k], before, number[k], after) &&
               (k == 0 || (before == before0 && after == after0));
    if (k == 0) {
      before0 = before;
      after0 = after;
    }
  }
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    std::size_t x = static_cast<std::size_t>(a),
                y = static_cast<std::size_t>(b);
    if (bynumber && number[x] != number[y])
      return number[x].size() != number[y].size()
                 ? number[x].size() < number[y].size()
                 : number[x] < number[y];
    return cut[x] < cut[y];
  });
  return order;
}
