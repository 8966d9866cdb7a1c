// teamplan import: reads a list of games (CSV) and writes numbers.dat and
// teams.dat, or nothing at all when anything is wrong.
#include "import.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "columns.h"
#include "datafiles.h"
#include "encoding.h"
#include "gamechecks.h"
#include "games.h"
#include "guardbuf.h"
#include "importargs.h"
#include "importerrors.h"
#include "renames.h"
#include "replacepair.h"
#include "rowfilter.h"
#include "separator.h"
#include "stdiobuf.h"
#include "summary.h"
#include "teamname.h"
#include "teamorder.h"

// The reading that the options ask for, or why they cannot be used.
static std::string makeplan(const importoptions &o, importplan &plan) {
  if (!o.encoding.empty() && !encodingnamed(o.encoding, plan.encoding))
    return "--encoding " + inquotes(o.encoding) +
           ": expected utf-8, cp1252 (Windows-1252) or latin1 (ISO-8859-1)";
  if (!o.separator.empty()) {
    plan.separator = separatornamed(o.separator);
    if (plan.separator == 0)
      return "--sep " + inquotes(o.separator) +
             ": expected one character such as , ; | or the word tab";
  }
  for (const std::string &w : o.where) {
    rowfilter f;
    std::string wrong = parsefilter(w, f);
    if (!wrong.empty()) return wrong;
    if (o.noheader) {
      f.index = columnnumber(f.column);
      if (f.index < 0)
        return "--where " + inquotes(w) +
               ": with --no-header, columns are given by number";
    } else if (columnnumber(f.column) == -2) {
      return "--where " + inquotes(w) + ": columns are numbered from 1 up";
    }
    plan.filters.push_back(f);
  }
  for (const std::string &r : o.rename) {
    std::string wrong = addrename(r, plan.names);
    if (!wrong.empty()) return wrong;
  }
  for (const std::string &d : o.drop)
    if (trimname(d).empty()) return "--drop needs a team's name";
  return "";
}

std::string checkoptions(const importoptions &o) {
  importplan plan;
  return makeplan(o, plan);
}

int importgames(std::streambuf *games, const std::string &file,
                const importoptions &o, std::FILE *out, std::FILE *err) {
  std::error_code ec;
  auto st = std::filesystem::status(o.dir, ec);
  if (!std::filesystem::exists(st)) {
    std::fprintf(err,
                 "teamplan import: the folder %s does not exist; create it "
                 "first\n",
                 inquotes(o.dir).c_str());
    return 1;
  }
  if (!std::filesystem::is_directory(st)) {
    std::fprintf(err, "teamplan import: %s is not a folder\n",
                 inquotes(o.dir).c_str());
    return 1;
  }
  importplan plan;
  std::string wrong = makeplan(o, plan);
  if (!wrong.empty()) return importusage(err, wrong);
  std::string pnum = infolder(o.dir, "numbers.dat");
  std::string pteam = infolder(o.dir, "teams.dat");
  errorlog nerr{err};

  std::string list, why;
  if (!o.teams.empty()) {
    int status = readlist(o.teams, list, why);
    if (status != 0) {
      std::fprintf(err, "teamplan import: cannot read %s: %s\n",
                   o.teams.c_str(), why.c_str());
      return status;
    }
  }

  if (!o.names.empty()) {
    int status = readnamemap(o.names, plan.encoding, plan.names, nerr, why);
    if (status != 0) {
      std::fprintf(err, "teamplan import: cannot read %s: %s\n",
                   o.names.c_str(), why.c_str());
      return status;
    }
  }

  guardbuf in(games);
  gamelist s;
  for (const std::string &d : o.drop) s.dropped.push_back({trimname(d), {}, 0});
  int status = readgames(in, file, o, plan, s, nerr);
  if (in.error) {
    std::fprintf(err, "teamplan import: cannot read %s: %s\n", file.c_str(),
                 std::strerror(in.error));
    return 2;
  }
  if (status >= 0) return status;
  std::vector<int> order;
  // A list read only up to a wrong byte would bring errors of its own.
  if (!s.cutshort) {
    checkfilters(plan.filters, file, nerr);
    checkdrops(s, file, nerr);
    if (s.games == 0 && nerr.count == 0)
      fault(nerr, file, "no games found; a season needs at least 2 teams");
    checkclashes(s, file, nerr);
    warnsimilar(s, file, err);
    if (!o.teams.empty()) {
      listorder(list, o.teams, file, s, order, nerr);
    } else {
      order = alphabetical(s);
    }
    checkcounts(s, file, nerr);
  }

  // From the check for existing files to the last rename the folder is
  // this run's: a second import waits, then sees what this one wrote.
  folderlock lock;
  if (nerr.count == 0) {
    if (!lockdir(o.dir, lock, why)) {
      std::fprintf(err,
                   "teamplan import: cannot lock the folder %s: %s; nothing "
                   "written\n",
                   inquotes(o.dir).c_str(), why.c_str());
      return 1;
    }
    removestale(o.dir, infolder(o.dir, ""), err);
  }
  if (!o.force)
    for (const std::string *p : {&pnum, &pteam})
      if (std::filesystem::exists(std::filesystem::symlink_status(*p, ec)))
        fault(nerr, "teamplan import",
              *p + " already exists; pass --force to replace it");
  if (nerr.count > 0) {
    unlockdir(lock);
    std::fprintf(err, "teamplan import: %d error%s; nothing written\n",
                 nerr.count, nerr.count == 1 ? "" : "s");
    return 1;
  }
  status = writepair(o.dir, numberstext(s, order), pnum, teamstext(s, order),
                     pteam, err);
  unlockdir(lock);
  if (status != 0) return status;
  return writesummary(s, order, file, o.dir, pnum, pteam, out, err);
}

int runimport(int argc, char **argv) {
  importoptions o;
  int status = parseimport(argc, argv, o);
  if (status >= 0) return status;
  if (o.games == "-") {
    stdiobuf in(stdin);
    return importgames(&in, "(standard input)", o, stdout, stderr);
  }
  std::error_code ec;
  if (std::filesystem::is_directory(o.games, ec)) {
    std::fprintf(stderr, "teamplan import: cannot read %s: it is a folder\n",
                 o.games.c_str());
    return 2;
  }
  std::filebuf in;
  if (!in.open(o.games, std::ios::in | std::ios::binary)) {
    std::fprintf(stderr, "teamplan import: cannot read %s: %s\n",
                 o.games.c_str(), std::strerror(errno));
    return 2;
  }
  return importgames(&in, o.games, o, stdout, stderr);
}
