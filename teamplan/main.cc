// teamplan: checks a season's data files the way teampick reads them,
// draws the season, finds the largest sets of teams that never meet, and
// makes the data files from a list of games.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "best.h"
#include "check.h"
#include "fewest.h"
#include "grid.h"
#include "gridsvg.h"
#include "help.h"
#include "import.h"
#include "league.h"
#include "system.h"
#include "teamref.h"

#ifndef TEAMPLAN_VERSION
#define TEAMPLAN_VERSION "unknown"
#endif

namespace {
// What the command line asks for.
struct options {
  std::string command;           // check, grid, best or fewest
  std::string dir = ".";         // where the data files are
  std::string shown;             // the folder as named, "" when not given
  int teams = 0;                 // --teams, 0 when not given
  std::vector<std::string> with; // --with teams, by number or name
  std::size_t limit = 20;        // --limit
  bool count = false;            // --count
  bool svg = false;              // grid --svg
  long k = 0;                    // fewest: teams in a set, 0 when not given
};
} // namespace

// The one place that asks whether standard output is a terminal.
static bool colourwanted() {
  const char *no = std::getenv("NO_COLOR");
  if (no && *no) return false;
  const char *term = std::getenv("TERM");
  if (term && std::strcmp(term, "dumb") == 0) return false;
  return outputisterminal();
}

// Writes a usage error and the hint to --help; returns 2.
static int usage(const std::string &command, const std::string &message) {
  std::cerr << "teamplan: " << message << "\nTry 'teamplan "
            << (command.empty() ? "" : command + " ")
            << "--help' for more information.\n";
  return 2;
}

// Reads a plain decimal number from lo to hi, nothing else around it.
static bool number(const std::string &s, long lo, long hi, long &v) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  v = std::strtol(s.c_str(), nullptr, 10);
  return v >= lo && v <= hi;
}

// Adds the teams of a --with list "T,T,..."; false when malformed (an
// empty item, or a number outside 1..leaguemax). Names are found once the
// league is read.
static bool teamlist(const std::string &s, std::vector<std::string> &with) {
  std::size_t from = 0;
  for (;;) {
    std::size_t comma = s.find(',', from);
    std::string item = s.substr(
        from, comma == std::string::npos ? std::string::npos : comma - from);
    long v;
    if (item.empty() || (isteamnumber(item) && !number(item, 1, leaguemax, v)))
      return false;
    with.push_back(item);
    if (comma == std::string::npos) return true;
    from = comma + 1;
  }
}

// Parses the arguments after the command into o; returns -1 when the
// command can run, else the exit status (help shown, or a usage error).
static int parse(int argc, char **argv, options &o) {
  const std::string &cmd = o.command;
  bool dirgiven = false, flags = true;
  for (int i = 2; i < argc; i++) {
    std::string arg = argv[i];
    if (arg == "--") break;
    if (arg == "-h" || arg == "--help") {
      std::cout << helpfor(cmd.c_str());
      return 0;
    }
  }
  for (int i = 2; i < argc; i++) {
    std::string arg = argv[i];
    if (flags && arg == "--") {
      flags = false;
      continue;
    }
    if (flags && arg.size() > 1 && arg[0] == '-') {
      std::string name = arg, value;
      bool inline_ = false;
      std::size_t eq = arg.find('=');
      if (arg.compare(0, 2, "--") == 0 && eq != std::string::npos) {
        name = arg.substr(0, eq);
        value = arg.substr(eq + 1);
        inline_ = true;
      }
      bool known =
          name == "--teams" ||
          ((cmd == "best" || cmd == "fewest") &&
           (name == "--with" || name == "--limit" || name == "--count")) ||
          (cmd == "grid" && (name == "--svg" || name == "--with"));
      if (!known) return usage(cmd, "unknown option '" + name + "' for " + cmd);
      if (name == "--count") {
        if (inline_) return usage(cmd, "--count takes no value");
        o.count = true;
        continue;
      }
      if (name == "--svg") {
        if (inline_) return usage(cmd, "--svg takes no value");
        o.svg = true;
        continue;
      }
      if (!inline_) {
        if (i + 1 >= argc) return usage(cmd, name + " needs a value");
        value = argv[++i];
      }
      long v;
      if (name == "--teams") {
        if (!number(value, leaguemin, leaguemax, v))
          return usage(cmd, "--teams needs a number from 2 to 1000, not '" +
                                value + "'");
        o.teams = static_cast<int>(v);
      } else if (name == "--limit") {
        if (!number(value, 0, 1000000, v))
          return usage(cmd, "--limit needs a number from 0 to 1000000, not '" +
                                value + "'");
        o.limit = static_cast<std::size_t>(v);
      } else if (!teamlist(value, o.with)) {
        return usage(cmd, "--with needs team numbers separated by commas, "
                          "such as 3,7,12, not '" +
                              value + "'");
      }
      continue;
    }
    if (cmd == "fewest" && o.k == 0) {
      if (!number(arg, 1, leaguemax, o.k))
        return usage(cmd, "K needs a number from 1 to 1000, not '" + arg + "'");
      continue;
    }
    if (dirgiven) return usage(cmd, "too many folders: '" + arg + "'");
    dirgiven = true;
    o.dir = o.shown = arg;
  }
  if (cmd == "fewest" && o.k == 0)
    return usage(cmd, "fewest needs K, how many teams a set holds");
  if (cmd == "grid" && !o.with.empty() && !o.svg)
    return usage(cmd, "--with draws only with --svg");
  if (o.dir.empty()) return usage(cmd, "the folder name is empty");
  return -1;
}

// Flushes standard output; a failed write turns the status into 2.
static int finish(int status) {
  std::cout.flush();
  if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::cerr << "teamplan: cannot write the output";
    if (errno) std::cerr << ": " << std::strerror(errno);
    std::cerr << '\n';
    return 2;
  }
  return status;
}

// Runs the command o names; returns the exit status.
static int run(const options &o) {
  std::error_code ec;
  if (!std::filesystem::is_directory(o.dir, ec)) {
    std::string why = ec ? ec.message() : "not a folder";
    if (!ec && !std::filesystem::exists(o.dir, ec)) why = std::strerror(ENOENT);
    std::cerr << "teamplan: " << o.dir << ": " << why << '\n';
    return 2;
  }
  if (o.command == "check") return runcheck(o.dir, o.shown, o.teams, std::cout);
  league lg;
  if (!loadleague(o.dir, o.shown, o.teams, lg, std::cerr)) return 2;
  if (o.command == "grid" && !o.svg) {
    writegrid(lg, std::cout, colourwanted());
    return 0;
  }
  std::vector<int> with;
  for (const std::string &item : o.with) {
    int k = 0;
    std::string why;
    if (!findteam(item, lg.name, k, why))
      return usage(o.command, "--with: " + why);
    bool again = false;
    for (int w : with) again = again || w == k;
    if (!again) with.push_back(k);
  }
  if (o.command == "grid") {
    writegridsvg(lg, with, std::cout);
    return 0;
  }
  if (o.command == "fewest") {
    std::string misfit = fewestmisfit(lg, o.k, with);
    if (!misfit.empty()) return usage(o.command, misfit);
    return runfewest(lg, static_cast<int>(o.k), with, o.limit, o.count,
                     std::cout);
  }
  return runbest(lg, with, o.limit, o.count, std::cout);
}

int main(int argc, char **argv) {
  if (argc < 2)
    return usage("", "missing command (check, grid, best, fewest or import)");
  std::string first = argv[1];
  if (first == "-h" || first == "--help") {
    std::cout << helpmain;
    return finish(0);
  }
  if (first == "--version") {
    std::cout << "teamplan " TEAMPLAN_VERSION "\n";
    return finish(0);
  }
  if (first.size() > 1 && first[0] == '-')
    return usage("", "unknown option '" + first + "'");
  if (first == "import") return runimport(argc - 1, argv + 1);
  if (!helpfor(first.c_str()))
    return usage("", "unknown command '" + first + "'");
  options o;
  o.command = first;
  int status = parse(argc, argv, o);
  if (status < 0) status = run(o);
  return finish(status);
}
