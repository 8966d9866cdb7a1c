// Running check, grid and best: their options read, the league loaded,
// the work handed to the league and search layers.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "best.h"
#include "check.h"
#include "commands.h"
#include "grid.h"
#include "league.h"
#include "system.h"

namespace {
// What every league command is given: the folder and the league size.
struct leaguearguments {
  std::string dir = "."; // where the data files are
  std::string shown;     // the folder as named, "" when not given
  int teams = 0;         // --teams, 0 when not given
};
} // namespace

// Reads the folder operand and --teams into a; returns -1 to go on, else
// the exit status after a usage error or a folder that cannot be read.
static int leaguefolder(const invocation &inv, leaguearguments &a) {
  const std::string &cmd = inv.command;
  if (const std::string *v = lastvalue(inv, "teams")) {
    long n;
    if (!readnumber(*v, leaguemin, leaguemax, n))
      return usage(cmd,
                   "--teams needs a number from 2 to 1000, not '" + *v + "'");
    a.teams = static_cast<int>(n);
  }
  if (inv.operands.size() > 1)
    return usage(cmd, "too many folders: '" + inv.operands[1] + "'");
  if (!inv.operands.empty()) a.dir = a.shown = inv.operands[0];
  if (a.dir.empty()) return usage(cmd, "the folder name is empty");
  std::error_code ec;
  if (!std::filesystem::is_directory(a.dir, ec)) {
    std::string why = ec ? ec.message() : "not a folder";
    if (!ec && !std::filesystem::exists(a.dir, ec)) why = std::strerror(ENOENT);
    std::cerr << "teamplan: " << a.dir << ": " << why << '\n';
    return 2;
  }
  return -1;
}

// Whether grid's marks are coloured: standard output is a terminal and
// neither NO_COLOR nor TERM=dumb says otherwise.
static bool colourwanted() {
  const char *no = std::getenv("NO_COLOR");
  if (no && *no) return false;
  const char *term = std::getenv("TERM");
  if (term && std::strcmp(term, "dumb") == 0) return false;
  return outputisterminal();
}

int checkcommand(const invocation &inv) {
  leaguearguments a;
  int status = leaguefolder(inv, a);
  if (status >= 0) return status;
  return finish(runcheck(a.dir, a.shown, a.teams, std::cout, std::cerr));
}

int gridcommand(const invocation &inv) {
  leaguearguments a;
  int status = leaguefolder(inv, a);
  if (status >= 0) return status;
  league lg;
  if (!loadleague(a.dir, a.shown, a.teams, lg, std::cerr)) return 2;
  writegrid(lg, std::cout, colourwanted());
  return finish(0);
}

// Adds the team numbers of a --with list "T,T,..."; false when malformed.
static bool teamlist(const std::string &s, std::vector<long> &with) {
  std::size_t from = 0;
  for (;;) {
    std::size_t comma = s.find(',', from);
    std::string item = s.substr(
        from, comma == std::string::npos ? std::string::npos : comma - from);
    long v;
    if (!readnumber(item, 1, leaguemax, v)) return false;
    with.push_back(v);
    if (comma == std::string::npos) return true;
    from = comma + 1;
  }
}

int bestcommand(const invocation &inv) {
  const std::string &cmd = inv.command;
  std::vector<long> numbers;
  for (const std::string &v : allvalues(inv, "with"))
    if (!teamlist(v, numbers))
      return usage(cmd, "--with needs team numbers separated by commas, such "
                        "as 3,7,12, not '" +
                            v + "'");
  std::size_t limit = 20;
  if (const std::string *v = lastvalue(inv, "limit")) {
    long n;
    if (!readnumber(*v, 0, 1000000, n))
      return usage(cmd, "--limit needs a number from 0 to 1000000, not '" + *v +
                            "'");
    limit = static_cast<std::size_t>(n);
  }
  leaguearguments a;
  int status = leaguefolder(inv, a);
  if (status >= 0) return status;
  league lg;
  if (!loadleague(a.dir, a.shown, a.teams, lg, std::cerr)) return 2;
  std::vector<int> with;
  for (long t : numbers) {
    if (t > lg.n)
      return usage(cmd, "--with: there is no team " + std::to_string(t) +
                            " in a league of " + std::to_string(lg.n) +
                            " teams");
    int k = static_cast<int>(t - 1);
    bool again = false;
    for (int w : with) again = again || w == k;
    if (!again) with.push_back(k);
  }
  return finish(runbest(lg, with, limit, given(inv, "count"), std::cout));
}
