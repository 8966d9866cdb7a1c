// Checking a league as teampick reads it.
#include "check.h"

#include <algorithm>
#include <map>

#include "teamdata/path.h"
#include "teamdata/team.h"
#include "teamdata/terminaltext.h"
#include "wording.h"

// Team k's name as read (0-based).
static const std::string &nameof(const league &lg, int k) {
  return lg.name[static_cast<std::size_t>(k)].word;
}

// "line 3, column 11".
static std::string lineandcolumn(const place &p) {
  return "line " + std::to_string(p.line) + ", column " +
         std::to_string(p.column);
}

// A negative entry means "meet" as any value other than 0 does, but it is
// no count of games: fewest and grid --svg take it as 1.
static void negativeentries(const league &lg, std::vector<finding> &found) {
  // Entries are read in order, row by row: only those read can be negative.
  for (long long k = 0; k < lg.nread; k++) {
    if (lg.value[static_cast<std::size_t>(k)] >= 0) continue;
    int a = static_cast<int>(k / lg.n), b = static_cast<int>(k % lg.n);
    if (a == b) continue;
    note(found, lg.numbersfile, entryplace(lg, a, b),
         "team " + std::to_string(a + 1) + "'s entry for team " +
             std::to_string(b + 1) + " is negative (" +
             std::to_string(entry(lg, a, b)) + "): " + whoreads(lg.n) +
             " reads it as a meeting (any value other than 0 means the "
             "teams meet), and as a number of games (fewest, grid --svg) "
             "it counts as 1");
  }
}

// Pairs where one row says the teams meet and the other says they do not.
static void onesidedpairs(const league &lg, bool thirty,
                          std::vector<finding> &found) {
  for (int a = 0; a < lg.n; a++)
    for (int b = a + 1; b < lg.n; b++) {
      if (!entryread(lg, a, b) || !entryread(lg, b, a)) continue;
      bool ab = entry(lg, a, b) != 0, ba = entry(lg, b, a) != 0;
      if (ab == ba) continue;
      int p = ab ? a : b, q = ab ? b : a; // p's row says they meet
      std::string np = std::to_string(p + 1), nq = std::to_string(q + 1);
      note(found, lg.numbersfile, entryplace(lg, p, q),
           teamname(p, nameof(lg, p)) + " plays " + teamname(q, nameof(lg, q)) +
               ", but team " + nq + "'s row says they never meet (" +
               lineandcolumn(entryplace(lg, q, p)) + "): " +
               (thirty ? "teampick offers " + np + " after " + nq +
                             " is picked, but not " + nq + " after " + np
                       : std::string("teamplan counts them as meeting")));
    }
}

// When every row plays every other team (a round robin), one line says so
// for all: a note, since the file says just what teampick reads. True when
// it did.
static bool roundrobin(const league &lg, std::vector<finding> &found) {
  bool allmeet = lg.n >= 2 && entryread(lg, lg.n - 1, lg.n - 1);
  for (int a = 0; allmeet && a < lg.n; a++)
    for (int b = 0; allmeet && b < lg.n; b++)
      allmeet = a == b || entry(lg, a, b) != 0;
  if (allmeet) {
    note(found, lg.numbersfile, entryplace(lg, 0, 0),
         "every two teams meet: no two can be picked together");
    found.back().fact = true;
  }
  return allmeet;
}

// Rows that meet every other team or none, up to the last row read whole.
static void wholerows(const league &lg, bool thirty,
                      std::vector<finding> &found) {
  for (int a = 0; a < lg.n; a++) {
    if (!entryread(lg, a, lg.n - 1)) break;
    int meets = 0;
    for (int b = 0; b < lg.n; b++)
      if (b != a && entry(lg, a, b) != 0) meets++;
    std::string row = "the row of " + teamname(a, nameof(lg, a));
    if (meets == lg.n - 1)
      note(found, lg.numbersfile, entryplace(lg, a, 0),
           row + " says it plays every other team: " +
               (thirty ? "teampick offers no team once it is picked"
                       : "no set of teams that never meet holds it and "
                         "another team"));
    else if (meets == 0)
      note(found, lg.numbersfile, entryplace(lg, a, 0),
           row + " says it meets no other team: " +
               (thirty ? "teampick offers every team once it is picked"
                       : "it fits in every set, unless another team's row says "
                         "they meet"));
  }
}

// Names read twice, each after the first team that has it.
static void samenames(const league &lg, std::vector<finding> &found) {
  std::map<std::string, int> first;
  for (int k = 0; k < lg.nnames; k++) {
    auto seen = first.emplace(nameof(lg, k), k);
    if (seen.second) continue;
    int j = seen.first->second;
    note(found, lg.teamsfile, lg.namewhere[static_cast<std::size_t>(k)],
         "team " + std::to_string(k + 1) + " has the same name " +
             quote(nameof(lg, k)) + " as team " + std::to_string(j + 1) + " (" +
             lineandcolumn(lg.namewhere[static_cast<std::size_t>(j)]) +
             "): " + whoreads(lg.n) + "'s" + " lists show the two alike");
  }
}

std::vector<finding> crosscheck(const league &lg) {
  std::vector<finding> found;
  // What teampick does about a problem; other sizes are teamplan's alone.
  bool thirty = lg.n == nteams;
  negativeentries(lg, found);
  onesidedpairs(lg, thirty, found);
  if (!roundrobin(lg, found)) wholerows(lg, thirty, found);
  std::stable_sort(found.begin(), found.end(),
                   [](const finding &x, const finding &y) {
                     return x.at.offset < y.at.offset;
                   });
  samenames(lg, found);
  return found;
}

std::string sizeproblem(const std::string &shown, int teams, int names, int n) {
  if (n == nteams) return "";
  const std::string sizetext =
      "teampick reads exactly " + std::to_string(nteams) + " teams (" +
      std::to_string(nteams) + " names and " + std::to_string(nteams * nteams) +
      " values), so only teamplan can use this league as it is";
  if (teams != 0) return "--teams " + std::to_string(n) + ": " + sizetext;
  return terminalpath(joinpath(shown, "teams.dat")) + ": " +
         plural(names, "name") + ", but " + sizetext;
}

exitstatus reportcheck(const league &lg, std::vector<finding> found,
                       const std::string &size, const std::string &stopped,
                       bool mixed, std::ostream &out) {
  const int n = lg.n;
  std::vector<finding> cross = crosscheck(lg);
  found.insert(found.end(), cross.begin(), cross.end());
  for (const finding &f : found) writefinding(out, f);
  std::size_t problems = static_cast<std::size_t>(std::count_if(
      found.begin(), found.end(), [](const finding &f) { return !f.fact; }));
  if (!size.empty()) {
    out << size << '\n';
    problems++;
  }
  if (!stopped.empty()) {
    out << stopped << '\n';
    problems += mixed;
  }
  if (problems > 0) {
    out << plural(static_cast<long long>(problems), "problem") << " found\n";
    return exitproblems;
  }
  long long meet = 0, pairs = static_cast<long long>(n) * (n - 1) / 2;
  for (int a = 0; a < n; a++)
    for (int b = a + 1; b < n; b++) meet += plays(lg, a, b);
  out << "numbers.dat and teams.dat are fine: " << n << " teams, "
      << plural(meet, "pair") << (meet == 1 ? " meets, " : " meet, ")
      << (pairs - meet) << (pairs - meet == 1 ? " never meets" : " never meet")
      << '\n';
  return exitfine;
}
