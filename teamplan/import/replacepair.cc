// The import's folder lock and its two-file replace with a backup.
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

const char lockname[] = ".teamplan-import.lock";

// The reason a lock file cannot be used: the system's, or what it is.
static std::string lockproblem(const std::string &path, int error) {
  if (error == ELOOP)
    return path + " is a symbolic link, which a lock file must not be; "
                  "remove it";
  if (error == EINVAL || error == EISDIR)
    return path + " is not a plain file, which a lock file must be; "
                  "remove it";
  return std::strerror(error);
}

bool lockdir(const std::string &dir, folderlock &lock, std::string &err) {
  lock.path = (fs::path(dir) / lockname).string();
  lock.handle = lockfolder(lock.path.c_str(), false);
  if (lock.handle < 0) {
    err = lockproblem(lock.path, errno);
    return false;
  }
  // A signal removes the lock file with the temporaries; ending the
  // process lets the lock go. Killed before this, it leaves an empty lock
  // file, which the next import takes and removes.
  guardtemp(lock.path);
  return true;
}

bool unlockdir(folderlock &lock, std::string &err) {
  if (lock.handle < 0) return true;
  // Forgotten first: once the file is gone, a waiting run may create a
  // new one at that name, which a signal here must not remove.
  unguardtemp(lock.path);
  int status = unlockfolder(lock.handle, lock.path.c_str(), false);
  lock.handle = -1;
  if (status != 0) err = std::strerror(errno);
  return status == 0;
}

bool lockforreading(const std::string &dir, folderlock &lock,
                    std::string &err) {
  lock.path = (fs::path(dir) / lockname).string();
  lock.shared = true;
  lock.handle = lockfolder(lock.path.c_str(), true);
  if (lock.handle >= 0) return true;
  if (errno == ELOOP || errno == EINVAL || errno == EISDIR) {
    err = lockproblem(lock.path, errno);
    return false;
  }
  return true;
}

void unlockreading(folderlock &lock) {
  if (lock.handle < 0) return;
  unlockfolder(lock.handle, lock.path.c_str(), true);
  lock.handle = -1;
}

folderlock::~folderlock() {
  std::string ignored;
  if (shared)
    unlockreading(*this);
  else
    unlockdir(*this, ignored);
}

void removestale(const std::string &dir, const std::string &shown,
                 std::FILE *err) {
  std::error_code ec;
  std::vector<std::string> stale;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (istempof(name, "numbers.dat") || istempof(name, "teams.dat"))
      stale.push_back(name);
  }
  std::sort(stale.begin(), stale.end());
  for (const std::string &name : stale) {
    std::string path = (fs::path(dir) / name).string();
    if (fs::remove(path, ec))
      std::fprintf(err,
                   "teamplan: removed %s%s, left behind by an "
                   "import that was stopped\n",
                   shown.c_str(), name.c_str());
  }
}

// Reports a failed write or rename of path after which nothing changed;
// returns the exit status.
static int unwritten(std::FILE *err, const char *what, const std::string &path,
                     const std::string &reason) {
  std::fprintf(err, "teamplan: cannot %s %s: %s; nothing written\n", what,
               path.c_str(), reason.c_str());
  return 1;
}

// The old numbers.dat kept aside while the pair is replaced.
struct backup {
  std::string path;   // empty: there was no old file
  bool moved = false; // renamed away (no hard links here), not linked
};

// Keeps the file at pnum as a second name (a hard link), or moved aside
// where hard links cannot be made; false with err set on failure.
static bool keepold(const std::string &pnum, backup &b, std::string &err) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(pnum, ec))) return true;
  for (int tries = 0; tries < 100; tries++) {
    b.path = tempname(pnum);
    if (fs::exists(fs::symlink_status(b.path, ec))) continue;
    fs::create_hard_link(pnum, b.path, ec);
    if (!ec) return true;
    if (ec == std::errc::file_exists) continue;
    fs::rename(pnum, b.path, ec);
    if (!ec) {
      b.moved = true;
      return true;
    }
    break;
  }
  b.path.clear();
  err = ec ? ec.message() : std::strerror(EEXIST);
  return false;
}

// Puts the old numbers.dat back (or removes the new one when there was
// none); false when that fails too.
static bool restore(const backup &b, const std::string &pnum) {
  std::error_code ec;
  if (b.path.empty()) return fs::remove(pnum, ec) && !ec;
  fs::rename(b.path, pnum, ec);
  return !ec;
}

int writepair(const std::string &dir, const std::string &numbers,
              const std::string &pnum, const std::string &teams,
              const std::string &pteam, std::FILE *err) {
  for (const std::string *p : {&pnum, &pteam})
    if (replaceable(p->c_str()) != 0)
      return unwritten(err, "replace", *p, std::strerror(errno));
  std::string tnum, tteam, reason;
  if (!writetemp(pnum, numbers, tnum, reason))
    return unwritten(err, "write", pnum, reason);
  if (!writetemp(pteam, teams, tteam, reason)) {
    droptemp(tnum);
    return unwritten(err, "write", pteam, reason);
  }
  // From here to the end of the renames a signal waits, so that a Ctrl+C
  // cannot leave one new file beside one old one.
  holdsignals(true);
  backup old;
  int status = 0;
  if (!keepold(pnum, old, reason)) {
    droptemp(tnum);
    droptemp(tteam);
    status = unwritten(err, "replace", pnum, reason);
  } else if (!movetemp(tnum, pnum, reason)) {
    if (old.moved)
      restore(old, pnum);
    else if (!old.path.empty())
      droptemp(old.path);
    droptemp(tnum);
    droptemp(tteam);
    status = unwritten(err, "replace", pnum, reason);
  } else if (!movetemp(tteam, pteam, reason)) {
    droptemp(tteam);
    if (restore(old, pnum)) {
      status = unwritten(err, "replace", pteam, reason);
    } else {
      std::fprintf(err,
                   "teamplan: cannot replace %s: %s, nor put the old "
                   "%s back; %s is new but does not match the old %s: "
                   "import again\n",
                   pteam.c_str(), reason.c_str(), pnum.c_str(), pnum.c_str(),
                   pteam.c_str());
      status = 1;
    }
  } else if (!old.path.empty()) {
    droptemp(old.path);
  }
  holdsignals(false);
  if (status != 0) return status;
  if (syncfolder(dir.c_str()) != 0) {
    std::fprintf(err,
                 "teamplan: wrote %s and %s but cannot flush the "
                 "folder to the disk: %s\n",
                 pnum.c_str(), pteam.c_str(), std::strerror(errno));
    return 1;
  }
  return 0;
}
