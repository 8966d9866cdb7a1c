// Running check, grid, best and fewest: their options read, the league
// loaded, the work handed to the league and search layers.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "best.h"
#include "bestprogress.h"
#include "cannot.h"
#include "check.h"
#include "commands.h"
#include "fewest.h"
#include "grid.h"
#include "gridsvg.h"
#include "help.h"
#include "league.h"
#include "pagerun.h"
#include "season.h"
#include "teamref.h"
#include "terminal.h"

// Reads the folder operand and --teams into a; returns nothing to go on,
// else the exit status after a usage error.
static endstatus leaguefolder(const invocation &inv, seasonfolder &a) {
  const std::string &cmd = inv.command;
  if (const std::string *v = lastvalue(inv, optionid::teams)) {
    long n;
    if (!readnumber(*v, leaguemin, leaguemax, n))
      return usage(cmd, "--teams needs a number from " + leaguesizes() +
                            ", not " + echoed(*v));
    a.teams = static_cast<int>(n);
  }
  if (inv.operands.size() > 1)
    return usage(cmd, "too many folders: " + echoed(inv.operands[1]));
  if (!inv.operands.empty()) a.dir = a.shown = inv.operands[0];
  if (a.dir.empty()) return usage(cmd, "the folder name is empty");
  return goon();
}

// Whether grid's marks are coloured: --color always or never, else (auto)
// when the output is a terminal and neither NO_COLOR nor TERM=dumb says
// otherwise; returns nothing to go on, else exitusage after a usage error.
static endstatus colouroption(const invocation &inv, bool toterminal,
                              bool &colour) {
  const std::string *v = lastvalue(inv, optionid::color);
  std::string when = v ? *v : "auto";
  if (when == "always" || when == "never") {
    colour = when == "always";
    return goon();
  }
  if (when != "auto")
    return usage(inv.command,
                 "--color needs auto, always or never, not " + echoed(when));
  const char *no = std::getenv("NO_COLOR");
  const char *term = std::getenv("TERM");
  colour =
      toterminal && !(no && *no) && !(term && std::strcmp(term, "dumb") == 0);
  return goon();
}

int checkcommand(const invocation &inv) {
  seasonfolder a;
  if (endstatus end = leaguefolder(inv, a)) return *end;
  season s;
  if (!readforcheck(realdisk(), a, s, std::cerr)) return finish(exitusage);
  return finish(reportcheck(s.lg, s.found, s.size, std::cout));
}

// Adds the teams of a --with list "T,T,..."; false when malformed (an
// empty item, or a number outside 1..leaguemax). Names are looked up once
// the league is read.
static bool teamlist(const std::string &s, std::vector<std::string> &with) {
  std::size_t from = 0;
  for (;;) {
    std::size_t comma = s.find(',', from);
    std::string item = s.substr(
        from, comma == std::string::npos ? std::string::npos : comma - from);
    long v;
    if (item.empty() ||
        (isteamnumber(item) && !readnumber(item, 1, leaguemax, v)))
      return false;
    with.push_back(item);
    if (comma == std::string::npos) return true;
    from = comma + 1;
  }
}

// Reads every --with list into items; returns nothing to go on, else
// exitusage after a usage error.
static endstatus withlists(const invocation &inv,
                           std::vector<std::string> &items) {
  for (const std::string &v : allvalues(inv, optionid::with))
    if (!teamlist(v, items))
      return usage(inv.command,
                   "--with needs team numbers separated by commas, such "
                   "as 3,7,12, not " +
                       echoed(v));
  return goon();
}

// The teams of lg that the --with items name, 0-based, each once, in the
// order first given; returns nothing to go on, else exitusage after a
// usage error.
static endstatus withteams(const invocation &inv, const league &lg,
                           const std::vector<std::string> &items,
                           std::vector<int> &with) {
  for (const std::string &item : items) {
    int k = 0;
    std::string why;
    if (!findteam(item, lg.name, k, why))
      return usage(inv.command, "--with: " + why);
    bool again = false;
    for (int w : with) again = again || w == k;
    if (!again) with.push_back(k);
  }
  return goon();
}

// Reads --limit (default 20); returns nothing to go on, else exitusage
// after a usage error.
static endstatus limitoption(const invocation &inv, std::size_t &limit) {
  limit = 20;
  if (const std::string *v = lastvalue(inv, optionid::limit)) {
    long n;
    if (!readnumber(*v, 0, 1000000, n))
      return usage(inv.command,
                   "--limit needs a number from 0 to 1000000, not " +
                       echoed(*v));
    limit = static_cast<std::size_t>(n);
  }
  return goon();
}

// Reads a number of seconds such as 10 or 2.5 (at most 10^9): digits,
// with at most one dot that has digits after it.
static bool readseconds(const std::string &s, double &v) {
  std::size_t dot = s.find('.');
  std::string whole = s.substr(0, dot);
  std::string part = dot == std::string::npos ? "" : s.substr(dot + 1);
  if (whole.empty() && part.empty()) return false;
  if (whole.size() > 10 || part.size() > 9) return false;
  for (char c : whole + part)
    if (c < '0' || c > '9') return false;
  if (dot != std::string::npos && part.empty()) return false;
  v = std::strtod(s.c_str(), nullptr);
  return v <= 1e9;
}

// Reads --time (default -1: no limit); returns nothing to go on, else
// exitusage after a usage error.
static endstatus timeoption(const invocation &inv, double &seconds) {
  seconds = -1;
  if (const std::string *v = lastvalue(inv, optionid::time))
    if (!readseconds(*v, seconds))
      return usage(inv.command, "--time needs a number of seconds such as 10 "
                                "or 2.5, not " +
                                    echoed(*v));
  return goon();
}

// Reads the folder operand of `folder` and --teams, loads the season and
// finds the teams of the --with items in it; returns nothing to go on,
// else the exit status.
static endstatus loadwith(const invocation &inv, const invocation &folder,
                          const std::vector<std::string> &items, season &s,
                          std::vector<int> &with) {
  seasonfolder a;
  if (endstatus end = leaguefolder(folder, a)) return *end;
  if (!loadseason(realdisk(), a, s, std::cerr)) return exitusage;
  return withteams(inv, s.lg, items, with);
}

// Reads what best and fewest share: the --with lists, --limit, --count,
// --time and --quiet; returns nothing to go on, else exitusage after a
// usage error.
static endstatus searcharguments(const invocation &inv,
                                 std::vector<std::string> &items,
                                 searchoptions &o) {
  if (endstatus end = withlists(inv, items)) return *end;
  if (endstatus end = limitoption(inv, o.limit)) return *end;
  if (endstatus end = timeoption(inv, o.seconds)) return *end;
  o.countonly = given(inv, optionid::count);
  o.progress = !given(inv, optionid::quiet) && erroristerminal();
  return goon();
}

// Writes what draw writes to `file` (standard output when empty), never
// over a file of the season read and whole or not at all; returns the
// exit status: exitfine, or exitusage when it cannot be written.
static int writeto(const std::string &file, const readfiles &read,
                   const std::function<void(std::ostream &)> &draw) {
  if (file.empty()) {
    draw(std::cout);
    return finish(exitfine);
  }
  std::ostringstream out;
  draw(out);
  return writeoutput(realdisk(), read, file, out.str(), std::cerr);
}

int gridcommand(const invocation &inv) {
  std::vector<std::string> items;
  if (endstatus end = withlists(inv, items)) return *end;
  bool svg = given(inv, optionid::svg);
  if (!items.empty() && !svg)
    return usage(inv.command, "--with draws only with --svg");
  const std::string *output = lastvalue(inv, optionid::output);
  std::string file = output ? *output : "";
  if (output && file.empty())
    return usage(inv.command, "-o needs a file name, not an empty string");
  if (file == "-") file.clear(); // standard output
  // A picture of 100 KB of XML is no use on a terminal.
  if (svg && file.empty() && outputisterminal())
    return usage(inv.command,
                 "the SVG picture is not written to a terminal: give -o "
                 "FILE, as in teamplan grid --svg -o season.svg");
  bool colour = false;
  if (endstatus end =
          colouroption(inv, file.empty() && outputisterminal(), colour))
    return *end;
  season s;
  std::vector<int> with;
  if (endstatus end = loadwith(inv, inv, items, s, with)) return *end;
  return writeto(file, s.reads, [&](std::ostream &out) {
    if (svg)
      writegridsvg(s.lg, with, out);
    else
      writegrid(s.lg, out, colour);
  });
}

int bestcommand(const invocation &inv) {
  std::vector<std::string> items;
  searchoptions options;
  if (endstatus end = searcharguments(inv, items, options)) return *end;
  options.one = given(inv, optionid::one);
  if (options.one && (options.countonly || given(inv, optionid::limit)))
    return usage(inv.command, std::string("--one does not go with --") +
                                  (options.countonly ? "count" : "limit"));
  season s;
  std::vector<int> with;
  if (endstatus end = loadwith(inv, inv, items, s, with)) return *end;
  return finish(runbest(s.lg, with, options, std::cout, std::cerr));
}

int fewestcommand(const invocation &inv) {
  const std::string &cmd = inv.command;
  if (inv.operands.empty())
    return usage(cmd, "fewest needs K, how many teams a set holds");
  long k;
  if (!readnumber(inv.operands[0], 1, leaguemax, k))
    return usage(cmd, "K needs a number from 1 to " +
                          std::to_string(leaguemax) + ", not " +
                          echoed(inv.operands[0]));
  std::vector<std::string> items;
  searchoptions options;
  if (endstatus end = searcharguments(inv, items, options)) return *end;
  // The folder is the operand after K.
  invocation rest = inv;
  rest.operands.erase(rest.operands.begin());
  season s;
  std::vector<int> with;
  if (endstatus end = loadwith(inv, rest, items, s, with)) return *end;
  std::string misfit = fewestmisfit(s.lg, k, with);
  if (!misfit.empty()) return usage(cmd, misfit);
  return finish(runfewest(s.lg, static_cast<int>(k), with, options, std::cout,
                          std::cerr));
}

int pagecommand(const invocation &inv) {
  std::vector<std::string> items;
  if (endstatus end = withlists(inv, items)) return *end;
  pagerequest request;
  if (endstatus end = timeoption(inv, request.seconds)) return *end;
  if (request.seconds < 0) request.seconds = 5;
  if (const std::string *v = lastvalue(inv, optionid::output))
    request.output = *v;
  if (given(inv, optionid::output) && request.output.empty())
    return usage(inv.command, "-o needs a file name");
  if (request.output == "-") request.output.clear(); // standard output
  if (request.output.empty() && outputisterminal())
    return usage(inv.command, "the page is HTML for a browser, not for a "
                              "terminal: write it to a file with -o FILE");
  seasonfolder a;
  if (endstatus end = leaguefolder(inv, a)) return *end;
  season s;
  if (!loadseason(realdisk(), a, s, std::cerr)) return exitusage;
  request.findings = s.found;
  std::vector<finding> cross = crosscheck(s.lg);
  request.findings.insert(request.findings.end(), cross.begin(), cross.end());
  if (endstatus end = withteams(inv, s.lg, items, request.with)) return *end;
  request.folder = a.shown;
  request.read = s.reads;
  request.title = seasonname(a.dir);
  if (const std::string *v = lastvalue(inv, optionid::title))
    request.title = *v;
  return finish(runpage(s.lg, request, std::cout, std::cerr));
}
