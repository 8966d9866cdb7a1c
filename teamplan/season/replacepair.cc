// Replacing the pair of data files with a backup of the old numbers.dat.
#include "replacepair.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "journal.h"
#include "system.h"
#include "teamdata/path.h"
#include "tempguard.h"
#include "writefile.h"

namespace fs = std::filesystem;

// Whether name (no folder) is a copy of numbers.dat that an import kept.
static bool isoldcopy(const std::string &name) {
  const std::string head = "numbers.dat.";
  return name.size() == head.size() + 10 &&
         name.compare(0, head.size(), head) == 0 &&
         name.compare(name.size() - 4, 4, ".old") == 0;
}

void removestale(disk &d, const std::string &dir, const std::string &shown,
                 std::ostream &err) {
  recoverpair(d, dir, shown, err);
  std::vector<std::string> stale, all, old;
  if (d.list(dir, all) != 0) return; // nothing in the way of this run
  for (const std::string &name : all)
    if (istempof(name, "numbers.dat") || istempof(name, "teams.dat") ||
        istempof(name, journalname))
      stale.push_back(name);
    else if (isoldcopy(name))
      old.push_back(name);
  std::sort(stale.begin(), stale.end());
  std::sort(old.begin(), old.end());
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
  // Copies no journal names are the user's to keep or remove, but never
  // pile up unseen.
  for (const std::string &name : old)
    err << "teamplan: note: " << shown << name
        << " is a copy of an old numbers.dat that an import left; remove it "
           "once it is no longer needed\n";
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
  std::string dir;         // their folder
  bool journaled = false;  // the journal of this replace is written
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

// The journal's path in r's folder.
static std::string journalpath(const replace &r) {
  return joinpath(r.dir, journalname);
}

// Removes the journal once the pair is whole again; one that stays is
// noted (the next import finds the pair whole and removes it).
static void endjournal(replace &r) {
  std::string why;
  if (r.journaled && !dropjournal(r.d, r.dir, why))
    r.leftover += "teamplan: " + journalpath(r) + " is left behind (" + why +
                  "); the next import removes it\n";
  r.journaled = false;
}

// The line for a pair left mixed: the journal and the new teams.dat's
// temporary stay, so that the next import puts the old pair back.
static std::string recorded(const replace &r) {
  return "teamplan: " + journalpath(r) + " records this, with " + r.tteam +
         " (the new teams.dat): the next import into the folder puts the old "
         "pair back\n";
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

// Picks the name the old numbers.dat will be kept under (none when there
// is no numbers.dat), one that is free now, so that the journal can name
// it before it is made. False with err set when none can be had.
static bool namebackup(replace &r, pathstate &state, std::string &err) {
  if (r.d.stat(r.pnum, state) != 0) {
    err = std::strerror(errno);
    return false;
  }
  if (state == pathstate::missing) return true;
  for (int tries = 0; tries < 100; tries++) {
    r.backup = tempname(r.pnum, ".old");
    pathstate there;
    if (r.d.stat(r.backup, there) != 0) break;
    if (there == pathstate::missing) return true;
  }
  err = std::strerror(errno);
  r.backup.clear();
  return false;
}

// Keeps the old numbers.dat under the name picked: a hard link when it is
// the user's own (so the user can remove that name again, even in a shared
// sticky folder), else or where links cannot be made renamed aside. False
// with err set when neither works.
static bool keepold(replace &r, pathstate state, std::string &err) {
  if (r.backup.empty()) return true;
  if (state == pathstate::mine && r.d.link(r.pnum, r.backup) == 0) return true;
  if (state != pathstate::mine || errno != EEXIST) {
    if (r.d.rename(r.pnum, r.backup) == 0) {
      r.moved = true;
      return true;
    }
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
    endjournal(r);
    r.err << "teamplan: cannot replace " << r.pnum << ": " << reason
          << ", nor put the old one back (" << whynot << "): " << r.pnum
          << " is missing and the old one is " << r.backup << "; rename it to "
          << r.pnum << " to get the old pair back\n"
          << r.leftover;
    return exitproblems;
  }
  if (!r.moved && !r.backup.empty() && r.d.remove(r.backup) != 0)
    r.leftover += "teamplan: " + r.backup + ", a copy of the old " + r.pnum +
                  ", is left behind (" + std::strerror(errno) +
                  "); remove it\n";
  endjournal(r);
  return unchanged(r, "replace", r.pnum, reason);
}

// After the new teams.dat failed to go in place, beside the new
// numbers.dat: the old numbers.dat is put back (or the new one removed
// when there was none), so the old pair stands; when that fails too the
// message says exactly what is where.
static exitstatus teamsfailed(replace &r, const std::string &reason) {
  if (r.backup.empty() ? r.d.remove(r.pnum) == 0
                       : r.d.rename(r.backup, r.pnum) == 0) {
    endjournal(r);
    drop(r, r.tteam);
    return unchanged(r, "replace", r.pteam, reason);
  }
  std::string back = std::strerror(errno);
  // The pair is not whole: the journal and the new teams.dat's temporary
  // stay for the next import.
  unguardtemp(r.tteam);
  r.leftover = recorded(r) + r.leftover;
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

// Writes the journal of r, naming its files in the folder; false with err
// set, and left naming a temporary of it that stays.
static bool startjournal(replace &r, std::string &err, std::string &left) {
  journal j;
  auto name = [](const std::string &path) {
    return fs::path(path).filename().string();
  };
  j.backup = r.backup.empty() ? "" : name(r.backup);
  j.numbers = name(r.tnum);
  j.teams = name(r.tteam);
  return writejournal(r.d, r.dir, j, err, left);
}

exitstatus writepair(disk &d, const std::string &dir,
                     const std::string &numbers, const std::string &pnum,
                     const std::string &teams, const std::string &pteam,
                     std::ostream &err) {
  replace r{d, err, pnum, pteam, "", "", "", false, "", dir, false};
  // A journal that the start of this import could not act on stands for a
  // pair that may be mixed: this one must not write over what it records.
  pathstate jstate;
  if (d.stat(journalpath(r), jstate) != 0)
    return unchanged(r, "look for", journalpath(r), std::strerror(errno));
  if (jstate != pathstate::missing)
    return unchanged(r, "replace", pnum,
                     journalpath(r) +
                         ", left by an import that was stopped, is still "
                         "there");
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
  // cannot leave one new file beside one old one; a kill or a power cut
  // between them leaves the journal, written before the first.
  holdsignals(true);
  exitstatus status = exitfine;
  std::string jleft;
  pathstate state = pathstate::missing;
  if (!namebackup(r, state, reason)) {
    drop(r, r.tnum);
    drop(r, r.tteam);
    status = unchanged(r, "replace", pnum, reason);
  } else if (!(r.journaled = startjournal(r, reason, jleft))) {
    r.leftover += jleft;
    drop(r, r.tnum);
    drop(r, r.tteam);
    status = unchanged(r, "replace", pnum,
                       "cannot write " + journalpath(r) + " (" + reason + ")");
  } else if (!keepold(r, state, reason)) {
    endjournal(r);
    drop(r, r.tnum);
    drop(r, r.tteam);
    status = unchanged(r, "replace", pnum, reason);
  } else if (!movetemp(d, r.tnum, pnum, reason)) {
    status = numbersfailed(r, reason);
  } else if (!movetemp(d, r.tteam, pteam, reason)) {
    status = teamsfailed(r, reason);
  } else if (!r.backup.empty() && d.remove(r.backup) != 0) {
    const char *why = std::strerror(errno);
    endjournal(r);
    err << "teamplan: wrote " << pnum << " and " << pteam << ", but "
        << r.backup << ", the old " << pnum << ", cannot be removed: " << why
        << "; remove it\n"
        << r.leftover;
    status = exitproblems;
  } else {
    std::string why;
    if (!dropjournal(d, dir, why)) {
      err << "teamplan: wrote " << pnum << " and " << pteam
          << ", but cannot remove " << journalpath(r) << ": " << why
          << "; remove it\n";
      status = exitproblems;
    }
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
