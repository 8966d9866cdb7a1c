// Parsing import's options by hand: --name VALUE, --name=VALUE, -o VALUE
// and -oVALUE, each at most once, and the help.
#include "importargs.h"

#include <cstdio>
#include <string>
#include <vector>

#include "columns.h"
#include "importerrors.h"
#include "teamname.h"

static const char helptext[] =
    "Usage: teamplan import GAMES.csv [-o DIR] [--home COL --away COL]\n"
    "                       [--no-header] [--teams NAMES.txt] [--force]\n"
    "\n"
    "Turns a list of games into the season's data files DIR/numbers.dat\n"
    "(how often each two teams meet) and DIR/teams.dat (one name a line).\n"
    "\n"
    "  GAMES.csv          one game a row, as a spreadsheet or a league's\n"
    "                     website exports it (comma-separated, quotes,\n"
    "                     UTF-8); - reads standard input\n"
    "  -o, --output DIR   the folder to write to, which must exist\n"
    "                     (default: the current folder)\n"
    "  --home COL         the home team's column: its header name or its\n"
    "                     number, counting from 1\n"
    "  --away COL         the away team's column, the same way\n"
    "  --no-header        the first row is a game, not column names;\n"
    "                     --home and --away then give column numbers\n"
    "  --teams NAMES.txt  the order of the teams, one name a line, each\n"
    "                     team of the games exactly once (default:\n"
    "                     alphabetical)\n"
    "  --force            replace numbers.dat and teams.dat if they exist\n"
    "  -h, --help         show this help\n"
    "\n"
    "Without --home and --away the header row must name the two columns:\n"
    "home, home team, host, team 1, team a ... and away, away team,\n"
    "visitor, visiting, guest, road, team 2, team b ... (any case; spaces\n"
    "and punctuation ignored). Other columns are ignored, and so are blank\n"
    "rows. A file of date,home,away rows without a header:\n"
    "  teamplan import games.csv --no-header --home 2 --away 3\n"
    "\n"
    "Names become one word: spaces turn into _, and names longer than 19\n"
    "bytes are cut there (never inside a UTF-8 character); two teams whose\n"
    "names become the same word are an error. A season has 2 to 1000\n"
    "teams; teampick itself reads exactly 30.\n"
    "\n"
    "Every error is reported as FILE:LINE:COLUMN: message, and nothing is\n"
    "written when there is any. The files are written through temporary\n"
    "files and renamed into place, so they are never left half-written.\n"
    "\n"
    "Exit status: 0 files written, 1 an error in the data or the files,\n"
    "2 a usage error or a file that cannot be read.\n";

int parseimport(int argc, char **argv, importoptions &o) {
  struct valueopt {
    const char *shortname, *longname, *what;
    std::string *value;
    bool given;
    std::vector<std::string> *many; // a repeatable option's values
  } opts[] = {
      {"-o", "--output", "a folder", &o.dir, false, nullptr},
      {nullptr, "--home", "a column name or number", &o.home, false, nullptr},
      {nullptr, "--away", "a column name or number", &o.away, false, nullptr},
      {nullptr, "--teams", "a file of names", &o.teams, false, nullptr},
      {nullptr, "--sep", "a character", &o.separator, false, nullptr},
      {nullptr, "--encoding", "an encoding", &o.encoding, false, nullptr},
      {nullptr, "--names", "a file of names", &o.names, false, nullptr},
      {nullptr, "--where", "COL=VALUE", nullptr, false, &o.where},
      {nullptr, "--rename", "OLD=NEW", nullptr, false, &o.rename},
      {nullptr, "--drop", "a team's name", nullptr, false, &o.drop}};
  bool endopts = false;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (endopts || a == "-" || a.empty() || a[0] != '-') {
      if (a.empty()) return importusage(stderr, "the games file name is empty");
      if (!o.games.empty())
        return importusage(stderr, "one games file expected, got " +
                                       inquotes(o.games) + " and " +
                                       inquotes(a));
      o.games = a;
      continue;
    }
    if (a == "--") {
      endopts = true;
      continue;
    }
    if (a == "-h" || a == "--help") {
      std::fputs(helptext, stdout);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    if (a == "--no-header" || a == "--force") {
      bool &flag = a == "--force" ? o.force : o.noheader;
      if (flag) return importusage(stderr, a + " given twice");
      flag = true;
      continue;
    }
    // --name VALUE, --name=VALUE, -o VALUE or -oVALUE.
    std::string name = a, value;
    bool attached = false;
    std::size_t eq = a.find('=');
    if (a.compare(0, 2, "--") == 0 && eq != std::string::npos) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
      attached = true;
    } else if (a.size() > 2 && a[1] != '-') {
      name = a.substr(0, 2);
      value = a.substr(2);
      attached = true;
    }
    valueopt *opt = nullptr;
    for (valueopt &v : opts)
      if (name == v.longname || (v.shortname && name == v.shortname)) opt = &v;
    if (!opt) return importusage(stderr, "unknown option " + inquotes(a));
    if (!attached) {
      if (i + 1 >= argc)
        return importusage(stderr,
                           std::string(opt->longname) + " needs " + opt->what);
      value = argv[++i];
    }
    if (opt->given)
      return importusage(stderr, std::string(opt->longname) + " given twice");
    if (value.empty())
      return importusage(stderr, std::string(opt->longname) + " needs " +
                                     opt->what + ", not an empty string");
    if (opt->many) {
      opt->many->push_back(value);
      continue;
    }
    opt->given = true;
    *opt->value = value;
  }
  if (o.games.empty()) return importusage(stderr, "no games file given");
  const std::string *sides[2] = {&o.home, &o.away};
  const char *names[2] = {"--home", "--away"};
  for (int k = 0; k < 2; k++) {
    const std::string &v = *sides[k];
    if (!v.empty() && columnnumber(v) == -2)
      return importusage(stderr, std::string(names[k]) + " " + v +
                                     ": columns are numbered from 1 up");
    if (o.noheader && v.empty())
      return importusage(stderr,
                         "--no-header needs --home and --away column numbers "
                         "(for date,home,away rows: --home 2 --away 3)");
    if (o.noheader && columnnumber(v) < 0)
      return importusage(stderr,
                         std::string(names[k]) + " " + inquotes(v) +
                             ": with --no-header, columns are given by number");
  }
  if (!o.home.empty() && columnnumber(o.home) >= 0 &&
      columnnumber(o.home) == columnnumber(o.away))
    return importusage(stderr, "--home and --away give the same column (" +
                                   o.home + ")");
  std::string wrong = checkoptions(o);
  if (!wrong.empty()) return importusage(stderr, wrong);
  return -1;
}
