// Replacing numbers.dat and teams.dat as a pair: under a lock on their
// folder, the old pair or the new pair and never one of each.
#ifndef TEAMPLAN_REPLACEPAIR_H
#define TEAMPLAN_REPLACEPAIR_H

#include <ostream>
#include <string>

#include "disk.h"
#include "exitstatus.h"

// The lock file that imports into one folder take turns on.
extern const char lockname[];

// A folder held by one import.
struct folderlock {
  int handle = -1;     // from lockfolder, -1 when not held
  std::string path;    // the lock file
  bool shared = false; // a reader's
  disk *d = nullptr;   // an import's, through lockdir
  ~folderlock();       // lets a held lock go
};

// Locks dir for this run, waiting while another import holds it; false
// with err set (the system's reason) when the lock cannot be taken.
bool lockdir(disk &d, const std::string &dir, folderlock &lock,
             std::string &err);

// Lets the folder go (and removes the lock file); nothing when not held.
// False with err set when the lock file could not be removed or closed.
bool unlockdir(folderlock &lock, std::string &err);

// Takes dir's lock shared while a reader reads both data files, so that an
// import (which takes it exclusive) waits and the reader sees the old pair
// or the new one. A folder where the lock file cannot be made (read only)
// is read without it: no import can write there either. False with err
// set when the lock file is not a plain file.
bool lockforreading(const std::string &dir, folderlock &lock, std::string &err);

// Lets a reader's lock go.
void unlockreading(folderlock &lock);

// Removes the temporary files of numbers.dat and teams.dat that an import
// stopped by a kill or a power cut left in dir, naming each on err. Call
// with the lock held, when no live import has temporaries there.
void removestale(disk &d, const std::string &dir, const std::string &shown,
                 std::ostream &err);

// Writes both files through d, or leaves the old ones as they were:
// checks that both can be replaced, writes temporaries, keeps the old
// numbers.dat under a second name (path.XXXXXX.old) until the new
// teams.dat is in place and puts it back if that fails. Messages go to
// err; returns the exit status: 0, or 1 with a message that ends in
// "nothing written" when the old pair stands, else says exactly what is
// on disk and how to get the old pair back.
exitstatus writepair(disk &d, const std::string &dir,
                     const std::string &numbers, const std::string &pnum,
                     const std::string &teams, const std::string &pteam,
                     std::ostream &err);

#endif
