// The lock on a season's folder: an import takes it exclusive while it
// replaces the pair, a reader shared while it reads both files, so that a
// reader sees the old pair or the new one and never one of each.
#ifndef TEAMPLAN_LOCK_H
#define TEAMPLAN_LOCK_H

#include <string>

#include "disk.h"

// The lock file that imports and readers of one folder take turns on.
extern const char lockname[];

// A folder held by one run.
struct folderlock {
  int handle = -1;     // from disk::lock, -1 when not held
  std::string path;    // the lock file
  bool shared = false; // a reader's
  disk *d = nullptr;   // the disk it was taken on
  folderlock() = default;
  folderlock(const folderlock &) = delete;
  folderlock &operator=(const folderlock &) = delete;
  ~folderlock(); // lets a held lock go
};

// Locks dir for an import, waiting while another run holds it; false
// with err set (the system's reason) when the lock cannot be taken.
bool lockdir(disk &d, const std::string &dir, folderlock &lock,
             std::string &err);

// Lets the folder go (and removes the lock file); nothing when not held.
// False with err set when the lock file could not be removed or closed.
bool unlockdir(folderlock &lock, std::string &err);

// Takes dir's lock shared while a reader reads both data files, so that an
// import (which takes it exclusive) waits. A folder where the lock file
// cannot be made (read only, not this user's to write) is read without it:
// no import can write there either. False with err set when the lock
// cannot be taken for any other reason, such as a lock file that is not
// a plain file.
bool lockforreading(disk &d, const std::string &dir, folderlock &lock,
                    std::string &err);

// Lets a reader's lock go.
void unlockreading(folderlock &lock);

#endif
