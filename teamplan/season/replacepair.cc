// Replacing the pair of data files with a backup of the old numbers.dat.
#include "replacepair.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "system.h"
#include "tempguard.h"
#include "writefile.h"

namespace fs = std::filesystem;

void removestale(disk &d, const std::string &dir, const std::string &shown,
                 std::ostream &err) {
  std::vector<std::string> stale, all;
  if (d.list(dir, all) != 0) return; // nothing in the way of this run
  for (const std::string &name : all)
    if (istempof(name, "numbers.dat") || istempof(name, "teams.dat"))
      stale.push_back(name);
  std::sort(stale.begin(), stale.end());
  for (const std::string &name : stale) {
    std::string path = (fs::path(dir) / name).string();
    if (d.remove(path) == 0)
      err << "teamplan: removed " << shown << name
          << ", left behind by an import that was stopped\n";
    else
      err << "teamplan: cannot remove " << shown << name
          << ", left behind by an import that was stopped: "
          << std::strerror(errno) << "\n";
  }
}

namespace {
// One replace of the pair: the files and what has become of them.
struct replace {
  disk &d;
  std::ostream &err;
  std::string pnum, pteam; // the data files
  std::string tnum, tteam; // their new contents' temporaries
  std::string backup;      // the old numbers.dat's second name, "" if none
  bool moved = false;      // renamed there (only name), not linked
  std::string leftover;    // lines on temporaries that could not go
};
} // namespace

// Notes a temporary file that could not be removed, and why.
static void stays(replace &r, const std::string &tmp, const std::string &why) {
  r.leftover += "teamplan: the temporary file " + tmp + " is left behind (" +
                why + "); the next import removes it\n";
}

// Removes a temporary no longer wanted; one that stays is noted.
static void drop(replace &r, const std::string &tmp) {
  std::string why;
  if (!droptemp(r.d, tmp, why)) stays(r, tmp, why);
}

// Says that a step failed and the old pair is as it was; status 1.
static exitstatus unchanged(replace &r, const char *what,
                            const std::string &path,
                            const std::string &reason) {
  r.err << "teamplan: cannot " << what << " " << path << ": " << reason
        << "; nothing written\n"
        << r.leftover;
  return exitproblems;
}

// Keeps the old numbers.dat under a second name: a hard link when it is
// the user's own (so the user can remove that name again, even in a shared
// sticky folder), else or where links cannot be made renamed aside. False
// with err set when neither works.
static bool keepold(replace &r, std::string &err) {
  pathstate state;
  if (r.d.stat(r.pnum, state) != 0) {
    err = std::strerror(errno);
    return false;
  }
  if (state == pathstate::missing) return true;
  for (int tries = 0; tries < 100; tries++) {
    r.backup = tempname(r.pnum, ".old");
    if (state == pathstate::mine && r.d.link(r.pnum, r.backup) == 0)
      return true;
    if (state == pathstate::mine && errno == EEXIST) continue;
    pathstate there;
    if (r.d.stat(r.backup, there) != 0) break;
    if (there != pathstate::missing) continue;
    if (r.d.rename(r.pnum, r.backup) == 0) {
      r.moved = true;
      return true;
    }
    break;
  }
  err = std::strerror(errno);
  r.backup.clear();
  return false;
}

// After the new numbers.dat failed to go in place: the old one is still
// there unless it was renamed aside, which is then put back.
static exitstatus numbersfailed(replace &r, const std::string &reason) {
  drop(r, r.tnum);
  drop(r, r.tteam);
  if (r.moved && r.d.rename(r.backup, r.pnum) != 0) {
    const char *whynot = std::strerror(errno);
    r.err << "teamplan: cannot replace " << r.pnum << ": " << reason
          << ", nor put the old one back (" << whynot << "): " << r.pnum
          << " is missing and the old one is " << r.backup << "; rename it to "
          << r.pnum << " to get the old pair back\n"
          << r.leftover;
    return exitproblems;
  }
  std::string why;
  if (!r.moved && !r.backup.empty() && r.d.remove(r.backup) != 0)
    r.leftover += "teamplan: " + r.backup + ", a copy of the old " + r.pnum +
                  ", is left behind (" + std::strerror(errno) +
                  "); remove it\n";
  return unchanged(r, "replace", r.pnum, reason);
}

// After the new teams.dat failed to go in place, beside the new
// numbers.dat: the old numbers.dat is put back (or the new one removed
// when there was none), so the old pair stands; when that fails too the
// message says exactly what is where.
static exitstatus teamsfailed(replace &r, const std::string &reason) {
  drop(r, r.tteam);
  if (r.backup.empty() ? r.d.remove(r.pnum) == 0
                       : r.d.rename(r.backup, r.pnum) == 0)
    return unchanged(r, "replace", r.pteam, reason);
  std::string back = std::strerror(errno);
  std::string head = "teamplan: cannot replace " + r.pteam + ": " + reason +
                     ", nor put the old " + r.pnum + " back (" + back + "): ";
  if (r.backup.empty()) {
    r.err << head << r.pnum << " is new and " << r.pteam
          << " old, so they do not match; remove " << r.pnum
          << " (there was none before) or import again\n"
          << r.leftover;
  } else if (r.d.remove(r.pnum) == 0) {
    r.err << head << "the new " << r.pnum
          << " is removed, so as not to stand beside the old " << r.pteam
          << "; the old one is " << r.backup << ": rename it to " << r.pnum
          << " to get the old pair back\n"
          << r.leftover;
  } else {
    r.err << head << r.pnum << " is new and " << r.pteam
          << " old, so they do not match; the old " << r.pnum << " is "
          << r.backup << ": rename it to " << r.pnum
          << " to get the old pair back, or import again\n"
          << r.leftover;
  }
  return exitproblems;
}

exitstatus writepair(disk &d, const std::string &dir,
                     const std::string &numbers, const std::string &pnum,
                     const std::string &teams, const std::string &pteam,
                     std::ostream &err) {
  replace r{d, err, pnum, pteam, "", "", "", false, ""};
  for (const std::string *p : {&pnum, &pteam})
    if (d.replaceable(*p) != 0)
      return unchanged(r, "replace", *p, std::strerror(errno));
  std::string reason, left;
  if (!writetemp(d, pnum, numbers, r.tnum, reason, left)) {
    if (!r.tnum.empty()) stays(r, r.tnum, left);
    return unchanged(r, "write", pnum, reason);
  }
  if (!writetemp(d, pteam, teams, r.tteam, reason, left)) {
    if (!r.tteam.empty()) stays(r, r.tteam, left);
    drop(r, r.tnum);
    return unchanged(r, "write", pteam, reason);
  }
  // From here to the end of the renames a signal waits, so that a Ctrl+C
  // cannot leave one new file beside one old one.
  holdsignals(true);
  exitstatus status = exitfine;
  if (!keepold(r, reason)) {
    drop(r, r.tnum);
    drop(r, r.tteam);
    status = unchanged(r, "replace", pnum, reason);
  } else if (!movetemp(d, r.tnum, pnum, reason)) {
    status = numbersfailed(r, reason);
  } else if (!movetemp(d, r.tteam, pteam, reason)) {
    status = teamsfailed(r, reason);
  } else if (!r.backup.empty() && d.remove(r.backup) != 0) {
    const char *why = std::strerror(errno);
    err << "teamplan: wrote " << pnum << " and " << pteam << ", but "
        << r.backup << ", the old " << pnum << ", cannot be removed: " << why
        << "; remove it\n";
    status = exitproblems;
  }
  holdsignals(false);
  if (status != exitfine) return status;
  if (d.syncfolder(dir) != 0) {
    const char *why = std::strerror(errno);
    err << "teamplan: wrote " << pnum << " and " << pteam
        << " but cannot flush the folder to the disk: " << why << "\n";
    return exitproblems;
  }
  return exitfine;
}
