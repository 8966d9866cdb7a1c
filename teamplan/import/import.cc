// teamplan import: reads a list of games (CSV) and writes numbers.dat and
// teams.dat, or nothing at all when anything is wrong.
#include "import.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "csv.h"
#include "datafiles.h"
#include "gamechecks.h"
#include "games.h"
#include "importerrors.h"
#include "importplan.h"
#include "season/replacepair.h"
#include "summary.h"
#include "teamdata/cannot.h"
#include "teamdata/guardbuf.h"
#include "teamdata/terminaltext.h"
#include "teamname.h"

// Reads the files beside the games: the team order list into list and
// the names map into plan; returns nothing to go on, else the status after
// saying which file cannot be read.
static endstatus readaside(disk &files, const importoptions &o,
                           importplan &plan, errorlog &nerr,
                           std::string &list) {
  for (const std::string &w : plan.names.warnings)
    *nerr.err << "teamplan: warning: " << w << "\n";
  std::string why;
  if (!o.order.empty()) {
    exitstatus status = readlist(files, o.order, list, why);
    if (status != exitfine) {
      *nerr.err << "teamplan: " << cannot("read", o.order, why) << "\n";
      return status;
    }
  }
  if (!o.names.empty()) {
    exitstatus status =
        readnamemap(files, o.names, plan.encoding, plan.names, nerr, why);
    if (status != exitfine) {
      *nerr.err << "teamplan: " << cannot("read", o.names, why) << "\n";
      return status;
    }
  }
  return goon();
}

// Checks the games read into s (filters, drops, renames, clashes, counts)
// and puts the teams in their order, from list or the natural one.
static void checkgames(const importoptions &o, const std::string &file,
                       importplan &plan, const std::string &list, gamelist &s,
                       std::vector<int> &order, errorlog &nerr) {
  checkfilters(plan.filters, file, nerr);
  checkdrops(s, file, nerr);
  checkrenames(s, plan.names, file, nerr);
  if (s.games == 0 && nerr.count == 0)
    fault(nerr, file,
          "no games found; a season needs at least " +
              std::to_string(leaguemin) + " teams");
  checkclashes(s, file, nerr);
  noteheadergame(s, file, *nerr.err);
  warnsimilar(s, file, *nerr.err);
  if (!o.order.empty()) {
    listorder(list, o.order, file, s, order, nerr);
  } else {
    order = naturalorder(s);
  }
  checkcounts(s, file, nerr);
}

// Makes the output folder (taken back by made unless kept), takes its lock
// and removes what an interrupted import left; returns nothing to go on,
// else the status after saying why nothing is written.
static endstatus takefolder(disk &files, const std::string &dir,
                            madefolders &made, folderlock &lock,
                            std::ostream &err) {
  std::string why;
  if (!makefolders(dir, made, why)) {
    err << "teamplan: cannot make the folder " << inquotes(dir) << ": " << why
        << "; nothing written\n";
    return exitusage;
  }
  if (!lockdir(files, dir, lock, why)) {
    err << "teamplan: cannot lock the folder " << inquotes(dir) << ": " << why
        << "; nothing written\n";
    return exitproblems;
  }
  removestale(files, dir, infolder(dir, ""), err);
  return goon();
}

// Counts an error for each data file that is already there (without
// --force, nothing is replaced) or cannot be looked for.
static void checkexisting(disk &files, const std::string &pnum,
                          const std::string &pteam, errorlog &nerr) {
  for (const std::string *p : {&pnum, &pteam}) {
    pathstate there;
    if (files.stat(*p, there) != 0)
      fault(nerr, "teamplan", cannot("look for", *p, reasonfor(errno)));
    else if (there != pathstate::missing)
      fault(nerr, "teamplan",
            terminalpath(*p) + " already exists; pass --force to replace it");
  }
}

// Replaces the pair under the lock, then lets the lock go; a lock file
// that stays is an error even after the pair was written.
static exitstatus
writeunderlock(disk &files, const std::string &dir, const gamelist &s,
               const std::vector<int> &order, const std::string &pnum,
               const std::string &pteam, folderlock &lock, std::ostream &err) {
  exitstatus status = writepair(files, dir, numberstext(s, order), pnum,
                                teamstext(s, order), pteam, err);
  std::string why;
  if (!unlockdir(lock, why)) {
    err << "teamplan: "
        << (status == exitfine ? "wrote " + terminalpath(pnum) + " and " +
                                     terminalpath(pteam) + " but "
                               : "")
        << "cannot remove the lock file " << terminalpath(lock.path) << ": "
        << why << "\n";
    if (status == exitfine) status = exitproblems;
  }
  return status;
}

// Refuses an input file that is one of the pair written (the same file,
// by any name), which the write would lose: the games, the names map, or
// an order list that is the numbers.dat. The teams.dat given back as the
// order list is read whole before anything is written, and the new
// teams.dat is that list put right, so it may be.
static endstatus refuseoverinput(disk &files, const importoptions &o,
                                 const std::string &pnum,
                                 const std::string &pteam, std::ostream &err) {
  fileid num, team;
  if (files.identify(pnum, num) != 0) num = fileid();
  if (files.identify(pteam, team) != 0) team = fileid();
  const struct {
    const std::string &path;
    bool teamsgivenback; // may be the teams.dat written
  } inputs[] = {{o.games, false}, {o.names, false}, {o.order, true}};
  for (const auto &in : inputs) {
    if (in.path.empty()) continue;
    bool standard = &in.path == &o.games && in.path == "-";
    fileid id;
    if (files.identify(standard ? "/dev/stdin" : in.path, id) != 0) continue;
    const std::string *out = id == num                          ? &pnum
                             : id == team && !in.teamsgivenback ? &pteam
                                                                : nullptr;
    if (!out) continue;
    std::string shown = standard ? "standard input" : terminalpath(in.path);
    err << "teamplan: "
        << cannot("write", *out,
                  !standard && in.path == *out
                      ? "it is one of the files this import reads"
                      : "it is " + shown +
                            ", one of the files this import reads")
        << "; nothing written\n";
    return exitusage;
  }
  return goon();
}

exitstatus importgames(std::streambuf *games, const std::string &file,
                       const importoptions &o, std::ostream &out,
                       std::ostream &err, std::string &usage, disk &files) {
  // A missing folder is made once the games read without error.
  if (lookat(files, o.dir) == pathlook::other) {
    err << "teamplan: " << inquotes(o.dir) << " is not a folder\n";
    return exitusage;
  }
  importplan plan;
  usage = makeplan(o, plan);
  if (!usage.empty()) return exitusage;
  std::string pnum = infolder(o.dir, "numbers.dat");
  std::string pteam = infolder(o.dir, "teams.dat");
  if (endstatus end = refuseoverinput(files, o, pnum, pteam, err)) return *end;
  errorlog nerr{&err, 0, "", 0, 0};
  std::string list;
  if (endstatus end = readaside(files, o, plan, nerr, list)) return *end;

  guardbuf in(games);
  gamelist s;
  for (const std::string &d : o.drop)
    s.dropped.push_back({cleaned(d).name, {}});
  endstatus afterread = readgames(in, file, plan, s, nerr);
  if (in.error) {
    err << "teamplan: " << cannot("read", file, reasonfor(in.error)) << "\n";
    return exitusage;
  }
  tellhidden(nerr, file);
  usage = nerr.usage;
  if (afterread) return *afterread;
  std::vector<int> order;
  // A list read only up to a wrong byte would bring errors of its own.
  if (!s.cutshort) checkgames(o, file, plan, list, s, order, nerr);

  // From the check for existing files to the last rename the folder is
  // this run's: a second import waits, then sees what this one wrote.
  folderlock lock;
  madefolders made(files, err);
  if (nerr.count == 0)
    if (endstatus end = takefolder(files, o.dir, made, lock, err)) return *end;
  if (!o.force) checkexisting(files, pnum, pteam, nerr);
  if (nerr.count > 0) {
    tellhidden(nerr, file);
    std::string why;
    unlockdir(lock, why);
    err << "teamplan: " << nerr.count
        << (nerr.count == 1 ? " error" : " errors") << "; nothing written\n";
    return exitproblems;
  }
  exitstatus status =
      writeunderlock(files, o.dir, s, order, pnum, pteam, lock, err);
  if (status != exitfine) return status;
  made.keep = true;
  return writesummary(s, order, file, o, !made.made.empty(), pnum, pteam, out,
                      err);
}

exitstatus importfile(const importoptions &o, std::ostream &out,
                      std::ostream &err, std::string &usage, disk &files) {
  if (o.games == "-") {
    stdiobuf in(stdin);
    return importgames(&in, "(standard input)", o, out, err, usage, files);
  }
  std::unique_ptr<std::streambuf> in;
  fileid id;
  if (files.openread(o.games, in, id) != 0) {
    err << "teamplan: " << cannot("read", o.games, reasonfor(errno)) << "\n";
    return exitusage;
  }
  return importgames(in.get(), o.games, o, out, err, usage, files);
}
