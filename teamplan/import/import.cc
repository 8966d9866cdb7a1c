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

#include "datafiles.h"
#include "gamechecks.h"
#include "games.h"
#include "guardbuf.h"
#include "importerrors.h"
#include "importplan.h"
#include "outfolder.h"
#include "renames.h"
#include "replacepair.h"
#include "rowfilter.h"
#include "stdiobuf.h"
#include "summary.h"
#include "teamname.h"
#include "teamorder.h"

int importgames(std::streambuf *games, const std::string &file,
                const importoptions &o, std::FILE *out, std::FILE *err,
                std::string &usage) {
  std::error_code ec;
  // A missing folder is made once the games read without error.
  auto st = std::filesystem::status(o.dir, ec);
  if (std::filesystem::exists(st) && !std::filesystem::is_directory(st)) {
    std::fprintf(err, "teamplan: %s is not a folder\n",
                 inquotes(o.dir).c_str());
    return 2;
  }
  importplan plan;
  usage = makeplan(o, plan);
  if (!usage.empty()) return 2;
  std::string pnum = infolder(o.dir, "numbers.dat");
  std::string pteam = infolder(o.dir, "teams.dat");
  errorlog nerr{err, 0, ""};

  std::string list, why;
  if (!o.order.empty()) {
    int status = readlist(o.order, list, why);
    if (status != 0) {
      std::fprintf(err, "teamplan: cannot read %s: %s\n", o.order.c_str(),
                   why.c_str());
      return status;
    }
  }

  if (!o.names.empty()) {
    int status = readnamemap(o.names, plan.encoding, plan.names, nerr, why);
    if (status != 0) {
      std::fprintf(err, "teamplan: cannot read %s: %s\n", o.names.c_str(),
                   why.c_str());
      return status;
    }
  }

  guardbuf in(games);
  gamelist s;
  for (const std::string &d : o.drop) s.dropped.push_back({trimname(d), {}, 0});
  int status = readgames(in, file, o, plan, s, nerr);
  if (in.error) {
    std::fprintf(err, "teamplan: cannot read %s: %s\n", file.c_str(),
                 std::strerror(in.error));
    return 2;
  }
  usage = nerr.usage;
  if (status >= 0) return status;
  std::vector<int> order;
  // A list read only up to a wrong byte would bring errors of its own.
  if (!s.cutshort) {
    checkfilters(plan.filters, file, nerr);
    checkdrops(s, file, nerr);
    checkrenames(s, plan.names, file, nerr);
    if (s.games == 0 && nerr.count == 0)
      fault(nerr, file,
            "no games found; a season needs at least " +
                std::to_string(leaguemin) + " teams");
    checkclashes(s, file, nerr);
    noteheadergame(s, file, err);
    warnsimilar(s, file, err);
    if (!o.order.empty()) {
      listorder(list, o.order, file, s, order, nerr);
    } else {
      order = naturalorder(s);
    }
    checkcounts(s, file, nerr);
  }

  // From the check for existing files to the last rename the folder is
  // this run's: a second import waits, then sees what this one wrote.
  folderlock lock;
  madefolders made;
  if (nerr.count == 0) {
    if (!makefolders(o.dir, made, why)) {
      std::fprintf(err,
                   "teamplan: cannot make the folder %s: %s; nothing "
                   "written\n",
                   inquotes(o.dir).c_str(), why.c_str());
      return 2;
    }
    if (!lockdir(o.dir, lock, why)) {
      std::fprintf(err,
                   "teamplan: cannot lock the folder %s: %s; nothing "
                   "written\n",
                   inquotes(o.dir).c_str(), why.c_str());
      return 1;
    }
    removestale(o.dir, infolder(o.dir, ""), err);
  }
  if (!o.force)
    for (const std::string *p : {&pnum, &pteam})
      if (std::filesystem::exists(std::filesystem::symlink_status(*p, ec)))
        fault(nerr, "teamplan",
              *p + " already exists; pass --force to replace it");
  if (nerr.count > 0) {
    unlockdir(lock);
    std::fprintf(err, "teamplan: %d error%s; nothing written\n", nerr.count,
                 nerr.count == 1 ? "" : "s");
    return 1;
  }
  status = writepair(o.dir, numberstext(s, order), pnum, teamstext(s, order),
                     pteam, err);
  unlockdir(lock);
  if (status != 0) return status;
  made.keep = true;
  return writesummary(s, order, file, o.dir, !made.made.empty(), pnum, pteam,
                      out, err);
}

int importfile(const importoptions &o, std::string &usage) {
  if (o.games == "-") {
    stdiobuf in(stdin);
    return importgames(&in, "(standard input)", o, stdout, stderr, usage);
  }
  std::error_code ec;
  if (std::filesystem::is_directory(o.games, ec)) {
    std::fprintf(stderr, "teamplan: cannot read %s: it is a folder\n",
                 o.games.c_str());
    return 2;
  }
  std::filebuf in;
  if (!in.open(o.games, std::ios::in | std::ios::binary)) {
    std::fprintf(stderr, "teamplan: cannot read %s: %s\n", o.games.c_str(),
                 std::strerror(errno));
    return 2;
  }
  return importgames(&in, o.games, o, stdout, stderr, usage);
}
