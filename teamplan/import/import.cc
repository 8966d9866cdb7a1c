// teamplan import: reads a list of games (CSV) and writes numbers.dat and
// teams.dat, or nothing at all when anything is wrong.
#include "import.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "cannot.h"
#include "datafiles.h"
#include "gamechecks.h"
#include "games.h"
#include "guardbuf.h"
#include "importerrors.h"
#include "importplan.h"
#include "openfile.h"
#include "outfolder.h"
#include "renames.h"
#include "replacepair.h"
#include "rowfilter.h"
#include "stdiobuf.h"
#include "summary.h"
#include "teamname.h"
#include "teamorder.h"

exitstatus importgames(std::streambuf *games, const std::string &file,
                       const importoptions &o, std::FILE *out, std::FILE *err,
                       std::string &usage, disk &files) {
  std::error_code ec;
  // A missing folder is made once the games read without error.
  auto st = std::filesystem::status(o.dir, ec);
  if (std::filesystem::exists(st) && !std::filesystem::is_directory(st)) {
    std::fprintf(err, "teamplan: %s is not a folder\n",
                 inquotes(o.dir).c_str());
    return exitusage;
  }
  importplan plan;
  usage = makeplan(o, plan);
  if (!usage.empty()) return exitusage;
  std::string pnum = infolder(o.dir, "numbers.dat");
  std::string pteam = infolder(o.dir, "teams.dat");
  errorlog nerr{err, 0, ""};

  std::string list, why;
  if (!o.order.empty()) {
    exitstatus status = readlist(o.order, list, why);
    if (status != exitfine) {
      std::fprintf(err, "teamplan: %s\n", cannot("read", o.order, why).c_str());
      return status;
    }
  }

  if (!o.names.empty()) {
    exitstatus status =
        readnamemap(o.names, plan.encoding, plan.names, nerr, why);
    if (status != exitfine) {
      std::fprintf(err, "teamplan: %s\n", cannot("read", o.names, why).c_str());
      return status;
    }
  }

  guardbuf in(games);
  gamelist s;
  for (const std::string &d : o.drop) s.dropped.push_back({trimname(d), {}, 0});
  endstatus end = readgames(in, file, o, plan, s, nerr);
  if (in.error) {
    std::fprintf(err, "teamplan: %s\n",
                 cannot("read", file, reasonfor(in.error)).c_str());
    return exitusage;
  }
  usage = nerr.usage;
  if (end) return *end;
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
      return exitusage;
    }
    if (!lockdir(files, o.dir, lock, why)) {
      std::fprintf(err,
                   "teamplan: cannot lock the folder %s: %s; nothing "
                   "written\n",
                   inquotes(o.dir).c_str(), why.c_str());
      return exitproblems;
    }
    removestale(files, o.dir, infolder(o.dir, ""), err);
  }
  if (!o.force)
    for (const std::string *p : {&pnum, &pteam}) {
      pathstate there;
      if (files.stat(*p, there) != 0)
        fault(nerr, "teamplan", cannot("look for", *p, reasonfor(errno)));
      else if (there != pathstate::missing)
        fault(nerr, "teamplan",
              *p + " already exists; pass --force to replace it");
    }
  if (nerr.count > 0) {
    unlockdir(lock, why);
    std::fprintf(err, "teamplan: %d error%s; nothing written\n", nerr.count,
                 nerr.count == 1 ? "" : "s");
    return exitproblems;
  }
  exitstatus status = writepair(files, o.dir, numberstext(s, order), pnum,
                                teamstext(s, order), pteam, err);
  if (!unlockdir(lock, why)) {
    std::fprintf(err, "teamplan: %scannot remove the lock file %s: %s\n",
                 status == exitfine
                     ? ("wrote " + pnum + " and " + pteam + " but ").c_str()
                     : "",
                 lock.path.c_str(), why.c_str());
    if (status == exitfine) status = exitproblems;
  }
  if (status != exitfine) return status;
  made.keep = true;
  return writesummary(s, order, file, o.dir, !made.made.empty(), pnum, pteam,
                      out, err);
}

exitstatus importfile(const importoptions &o, std::string &usage) {
  if (o.games == "-") {
    stdiobuf in(stdin);
    return importgames(&in, "(standard input)", o, stdout, stderr, usage);
  }
  std::filebuf in;
  if (int error = openforreading(in, o.games)) {
    std::fprintf(stderr, "teamplan: %s\n",
                 cannot("read", o.games, reasonfor(error)).c_str());
    return exitusage;
  }
  return importgames(&in, o.games, o, stdout, stderr, usage);
}
