// A file a command writes beside the season it read (grid's picture,
// page's HTML): never one of the files read, and replaced whole or not
// at all through a temporary file and a rename.
#ifndef TEAMPLAN_OUTPUT_H
#define TEAMPLAN_OUTPUT_H

#include <ostream>
#include <string>
#include <vector>

#include "disk.h"
#include "teamdata/exitstatus.h"

// What a command read, so that what it writes never lands on it.
struct readfiles {
  std::string dir;                // the season's folder
  std::string shown;              // as the user named it, "" for "."
  std::vector<fileid> ids;        // each file read
  std::vector<std::string> paths; // and its path as shown
};

// Writes text to file through d: refused (status 2, said on err) when
// file is one of the files read (the same file by device and inode, or by
// its path the folder's numbers.dat, teams.dat, their lock or journal); else to
// a temporary file in file's folder, renamed over file once written whole, so
// that on any failure the old file stays as it was (status 2, said on err). A
// device or FIFO (/dev/stdout, say) is written to as it is. Returns exitfine
// when written.
exitstatus writeoutput(disk &d, const readfiles &read, const std::string &file,
                       const std::string &text, std::ostream &err);

#endif
