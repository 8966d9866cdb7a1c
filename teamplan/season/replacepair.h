// Replacing numbers.dat and teams.dat as a pair: under a lock on their
// folder, the old pair or the new pair and never one of each.
#ifndef TEAMPLAN_REPLACEPAIR_H
#define TEAMPLAN_REPLACEPAIR_H

#include <ostream>
#include <string>

#include "disk.h"
#include "lock.h"
#include "teamdata/exitstatus.h"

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
