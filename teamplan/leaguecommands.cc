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
#include "commands.h"
#include "fewest.h"
#include "help.h"
#include "league/check.h"
#include "league/grid.h"
#include "league/gridsvg.h"
#include "league/league.h"
#include "pagerun.h"
#include "season/season.h"
#include "teamdata/cannot.h"
#include "teamdata/terminaltext.h"
#include "teamref.h"
#include "terminal.h"

// Reads the folder operand and --teams into a; returns nothing to go on,
// else the exit status after a usage error.
static endstatus leaguefolder(const invocation &inv, seasonfolder &a) {
  const std::string &cmd = inv.command;
  a.teams = static_cast<int>(numbervalue(inv, optionid::teams, 0));
  if (inv.operands.size() > 1)
    return usage(cmd, "too many folders: " + echoed(inv.operands[1]));
  if (!inv.operands.empty()) a.dir = a.shown = inv.operands[0];
  if (a.dir.empty()) return usage(cmd, "the folder name is empty");
  return goon();
}

// Whether grid's marks are coloured: --color always or never, else (auto)
// when the output is a terminal and neither NO_COLOR nor TERM=dumb says
// otherwise.
static bool colours(const invocation &inv, bool toterminal) {
  std::string when = wordvalue(inv, optionid::color);
  if (when == "always" || when == "never") return when == "always";
  const char *no = std::getenv("NO_COLOR");
  const char *term = std::getenv("TERM");
  return toterminal && !(no && *no) &&
         !(term && std::strcmp(term, "dumb") == 0);
}

int checkcommand(const invocation &inv) {
  seasonfolder a;
  if (endstatus end = leaguefolder(inv, a)) return *end;
  season s;
  if (!readforcheck(realdisk(), a, s, std::cerr)) return finish(exitusage);
  return finish(
      reportcheck(s.lg, s.found, s.size, s.stopped, s.mixed, std::cout));
}

// The teams of lg that the --with items name, 0-based, each once, in the
// order first given; returns nothing to go on, else exitusage after a
// usage error.
static endstatus withteams(const invocation &inv, const league &lg,
                           const std::vector<std::string> &items,
                           std::vector<int> &with) {
  const std::vector<std::string> words = namewords(lg);
  for (const std::string &item : items) {
    int k = 0;
    std::string why;
    if (!findteam(item, words, k, why))
      return usage(inv.command, "--with: " + why);
    bool again = false;
    for (int w : with) again = again || w == k;
    if (!again) with.push_back(k);
  }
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

// Fills what best and fewest share, the --with items and o, from the
// options: --with, --limit, --count, --one, --time and --quiet; returns
// nothing to go on, else exitusage after a usage error.
static endstatus searcharguments(const invocation &inv,
                                 std::vector<std::string> &items,
                                 searchoptions &o) {
  items = teamsvalue(inv, optionid::with);
  o.limit = static_cast<std::size_t>(
      numbervalue(inv, optionid::limit, static_cast<long>(o.limit)));
  o.seconds = secondsvalue(inv, optionid::time, o.seconds);
  o.countonly = given(inv, optionid::count);
  o.one = given(inv, optionid::one);
  o.progress = !given(inv, optionid::quiet) && erroristerminal();
  if (o.one && (o.countonly || given(inv, optionid::limit)))
    return usage(inv.command, std::string("--one does not go with --") +
                                  (o.countonly ? "count" : "limit"));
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

namespace {
// What grid is asked for.
struct gridrequest {
  std::vector<std::string> items; // --with: the teams to highlight
  bool svg = false;               // a picture, not the text grid
  std::string file;               // -o, "" for standard output
  bool colour = false;            // the text grid's marks coloured
};
} // namespace

// Fills r from grid's options; returns nothing to go on, else exitusage
// after a usage error.
static endstatus gridarguments(const invocation &inv, gridrequest &r) {
  r.items = teamsvalue(inv, optionid::with);
  r.svg = given(inv, optionid::svg);
  if (!r.items.empty() && !r.svg)
    return usage(inv.command, "--with draws only with --svg");
  const std::string *output = lastvalue(inv, optionid::output);
  r.file = output ? *output : "";
  if (output && r.file.empty())
    return usage(inv.command, "-o needs a file name, not an empty string");
  if (r.file == "-") r.file.clear(); // standard output
  // A picture of 100 KB of XML is no use on a terminal.
  if (r.svg && r.file.empty() && outputisterminal())
    return usage(inv.command,
                 "the SVG picture is not written to a terminal: give -o "
                 "FILE, as in teamplan grid --svg -o season.svg");
  r.colour = colours(inv, r.file.empty() && outputisterminal());
  return goon();
}

int gridcommand(const invocation &inv) {
  gridrequest r;
  if (endstatus end = gridarguments(inv, r)) return *end;
  season s;
  std::vector<int> with;
  if (endstatus end = loadwith(inv, inv, r.items, s, with)) return *end;
  return writeto(r.file, s.reads, [&](std::ostream &out) {
    if (r.svg)
      writegridsvg(s.lg, with, out);
    else
      writegrid(s.lg, out, r.colour);
  });
}

int bestcommand(const invocation &inv) {
  std::vector<std::string> items;
  searchoptions options;
  if (endstatus end = searcharguments(inv, items, options)) return *end;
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

// Fills the --with items and what page's options give of request (its
// time and output); returns nothing to go on, else exitusage after a usage
// error.
static endstatus pagearguments(const invocation &inv,
                               std::vector<std::string> &items,
                               pagerequest &request) {
  items = teamsvalue(inv, optionid::with);
  request.seconds = secondsvalue(inv, optionid::time, request.seconds);
  if (const std::string *v = lastvalue(inv, optionid::output))
    request.output = *v;
  if (given(inv, optionid::output) && request.output.empty())
    return usage(inv.command, "-o needs a file name, not an empty string");
  if (request.output == "-") request.output.clear(); // standard output
  if (request.output.empty() && outputisterminal())
    return usage(inv.command, "the page is HTML for a browser, not for a "
                              "terminal: write it to a file with -o FILE");
  return goon();
}

int pagecommand(const invocation &inv) {
  std::vector<std::string> items;
  pagerequest request;
  if (endstatus end = pagearguments(inv, items, request)) return *end;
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
